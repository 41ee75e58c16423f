// carrom: the game. Parses the command line, opens the player's data
// folder, seeds the random source, sets the clocks, and runs the main loop
// on the start scene (or the one --scene names).

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ComponentSingleton.h"
#include "core/ShareClass.h"
#include "ai/AI.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/EffectPlayer.h"
#include "game/TableSound.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Script.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/node/SceneTree.h"
#include "engine/platform/DataDirectory.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "ui/QuitRequest.h"
#include "ui/Scenes.h"
#include "ui/popup/UiSound.h"

namespace {

constexpr int kBadUsage = 2;

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "carrom: %s\n", message.c_str());
  return status;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = engine::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.Ok()) {
    std::fprintf(stderr, "carrom: %s\n%s", parsed.error.c_str(), engine::CommandLineUsage().c_str());
    return kBadUsage;
  }
  const engine::CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << engine::CommandLineUsage();
    return 0;
  }

  std::vector<engine::ScriptCommand> script;
  if (!options.script.empty()) {
    std::string source;
    if (!ReadFile(options.script, source)) return Fail("cannot read the script \"" + options.script + "\"", kBadUsage);
    auto result = engine::ParseScript(source);
    if (!result.Ok()) return Fail(options.script + ": " + result.error, kBadUsage);
    script = std::move(result.commands);
  }

  engine::SceneTree& tree = engine::SceneTree::Instance();
  RegisterScenes(tree);
  const std::string scene = options.scene.empty() ? kStartScene : options.scene;
  if (!tree.HasScene(scene)) {
    std::string known;
    for (const auto& name : SceneNames()) known += (known.empty() ? "" : ", ") + name;
    return Fail("unknown scene \"" + scene + "\" (known: " + known + ")", kBadUsage);
  }

  const std::string dataDir = engine::DataDirectory(options.dataDir);
  if (dataDir.empty()) return Fail("no usable data folder (see the message above); try --data-dir DIR", 1);
  // Held until main returns (the kernel lets go of it at any exit). A second
  // copy of the game on the same folder runs read-only, saying so once.
  const engine::DataFolderLock folderLock = engine::ClaimDataFolder(dataDir);
  engine::OpenPrefs(dataDir + "prefs.json");
  GameData::SetDataDirectory(dataDir);

  const auto seed = options.seed.value_or(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  engine::GameRandom().Seed(seed);
  if (options.now) engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(*options.now));

  engine::AppConfig config;
  config.headless = options.headless;
  config.realtime = options.realtime;
  config.windowWidth = options.windowWidth;
  config.windowHeight = options.windowHeight;
  config.timeScale = options.speed;
  engine::App app(config);
  std::string error;
  if (!app.Init(error)) return Fail(error, 1);
  app.OnQuit([] { ComponentSingletonState::OnApplicationQuit(); });
  QuitRequest::SetHandler([&app] { app.Quit(); });

  // Sounds by clip name; the player's sound setting silences them all.
  engine::Audio& audio = app.GetAudio();
  TableSound::SetPlayer([&audio](const std::string& name, float volume) {
    if (GameData::Sound()) audio.PlayOneShot("AudioClip/" + name, volume);
  });
  UiSound::SetPlayer([&audio](const std::string& name) {
    if (GameData::Sound()) audio.Ui().Play("AudioClip/" + name);
  });

  // A table opened straight from the command line plays the nine-piece game.
  if (!options.mode.empty()) {
    ShareClass::mode = options.mode == "freestyle" ? Mode::Freestyle
                       : options.mode == "discpool" ? Mode::DiscPool
                                                    : Mode::Carrom;
    ShareClass::sixBall = false;
  }
  // Until opponent matching exists, the table's opponent is the default one at this level.
  if (options.level) AILogic::AI::level = *options.level;
  ShareClass::isTest = options.testMode;
  tree.LoadScene(scene);
  const int status = app.Run(script.empty() && options.script.empty() ? nullptr : &script);
  // The app (and its audio device) goes before the process-wide players do.
  TableSound::SetPlayer({});
  UiSound::SetPlayer({});
  return status;
}
