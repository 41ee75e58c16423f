/*
 * Sets up what a table scene needs around its board and stops the game clock while popups are
 * open. The popup manager's open count drives SetPaused, which keeps the clock's earlier scale in
 * a process-wide record. That record and the hooks are static and outlive a scene, so ReleaseHooks
 * has to run as the scene goes.
 */
#include "ui/TableScene.h"

#include "engine/base/ProcessReset.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "game/hud/GamePanelBase.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PopupTemplates.h"

namespace table_scene {
namespace {

// The clock's scale before the pause (the run's --speed), restored after it.
struct Pause {
  bool on = false;
  float scale = 1.0f;
};
Pause& TheTablePause() {
  static Pause pause;
  return pause;
}
const bool kResetRegistered = [] {
  engine::RegisterProcessReset("ui.TablePause", [] { TheTablePause() = Pause{}; });
  return true;
}();

void SetPaused(bool paused) {
  Pause& pause = TheTablePause();
  // A second popup must not save the scale again: with a speed of 2, the first popup stores 2 and
  // sets 0, and saving once more would store 0 and leave the clock stopped.
  if (paused == pause.on) return;
  if (paused) {
    pause.scale = engine::GameTime().TimeScale();
    engine::GameTime().SetTimeScale(0.0f);
  } else {
    engine::GameTime().SetTimeScale(pause.scale);
  }
  pause.on = paused;
}

}  // namespace

engine::Node& CreateCanvas(engine::Node& root) {
  RegisterPopupTemplates();
  engine::Node& canvas = root.AddChild("Canvas");
  canvas.SetSize({1080, 1920});
  return canvas;
}

void InstallSettingsButton() { GamePanelBase::settingRequest = &ShowSettings; }

void ShowSettings() {
  if (PopupManager* manager = PopupManager::Instance()) manager->Show(PopupType::SettingGame);
}

void ReleaseHooks() {
  GamePanelBase::settingRequest = nullptr;
  GameLogic::onMatchDecided = nullptr;
  SetPaused(false);
}

void PauseWhilePopupsOpen(PopupManager& popups) {
  popups.onOpenCountChanged.AddListener([](std::size_t open) { SetPaused(open > 0); });
  // Popups opened before the listener was added count too.
  SetPaused(popups.OpenCount() > 0);
}

bool TablePaused() { return TheTablePause().on; }

}  // namespace table_scene
