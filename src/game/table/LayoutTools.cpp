/*
 * Copies, saves and reloads the table's pieces as layout text, taken from GameLogic::balls. Load
 * finishes its checks before it touches the board or the serial counter.
 */
#include "game/table/LayoutTools.h"

#include "engine/base/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/prefs/Preferences.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/table/LayoutText.h"
#include "game/table/TableBoard.h"

std::string LayoutTools::Current() { return FormatLayout(GameLogic::balls); }

bool LayoutTools::Copy() {
  if (engine::DeviceClipboard().SetText(Current())) return true;
  engine::LogWarning("The layout could not be put on the clipboard");
  return false;
}

bool LayoutTools::Save() {
  if (engine::Prefs().SetString(kPrefsKey, Current())) return true;
  engine::LogWarning("The layout could not be saved under \"" + std::string(kPrefsKey) + "\"");
  return false;
}

std::string LayoutTools::Load(TableBoard& board, engine::Vector3 cuePos) {
  const std::string text = engine::Prefs().GetString(kPrefsKey);
  engine::LogInfo("Loading layout: " + text);
  const auto refuse = [](const std::string& reason) {
    const std::string why = "Could not load the layout: " + reason;
    engine::LogWarning(why);
    return why;
  };
  // An empty text parses as a good layout of no pieces, so a missing entry is recognised by its
  // key, not by its text.
  if (!engine::Prefs().HasKey(kPrefsKey)) return refuse("none is saved under \"" + std::string(kPrefsKey) + "\"");
  LayoutParseResult parsed = ParseLayout(text);
  if (!parsed.Ok()) return refuse(parsed.error);
  // Reset before Init, so that the pieces built there are numbered from 1.
  Ball::indexStatic = 1;
  board.Init(parsed.configs, cuePos);
  return {};
}
