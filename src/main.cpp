// carrom: the game. Parses the command line, opens the player's data
// folder, seeds the random source, sets the clocks, runs the game's
// start-up and then the main loop on the start scene (or the one --scene
// names). Every error it reports is one line, "carrom: ...", and a
// malformed command line or script exits with status 2.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <optional>
#include <vector>

#include "core/ComponentSingleton.h"
#include "core/LanguageService.h"
#include "data/GameData.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Script.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/node/SceneTree.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Url.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "services/SoundManager.h"
#include "services/ads/AdManager.h"
#include "ui/QuitRequest.h"
#include "ui/Scenes.h"
#include "ui/StartUp.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UiSound.h"

namespace {

constexpr int kBadUsage = 2;

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "carrom: %s\n", message.c_str());
  return status;
}

// Reads the whole file into `out`; false with `error` saying why it cannot be read.
bool ReadFile(const std::string& path, std::string& out, std::string& error) {
  std::error_code ec;
  // A folder opens as a stream on Linux and reads as nothing at all.
  if (std::filesystem::is_directory(path, ec)) {
    error = "it is a folder, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = "reading it failed";
    return false;
  }
  out = text.str();
  return true;
}

Mode ModeOption(const std::string& name) {
  return name == "freestyle" ? Mode::Freestyle : name == "discpool" ? Mode::DiscPool : Mode::Carrom;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = engine::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.Ok()) return Fail(parsed.error + " (carrom --help lists the options)", kBadUsage);
  const engine::CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << engine::CommandLineUsage();
    return 0;
  }

  std::vector<engine::ScriptCommand> script;
  if (!options.script.empty()) {
    std::string source, why;
    if (!ReadFile(options.script, source, why))
      return Fail("cannot read the script \"" + options.script + "\": " + why, kBadUsage);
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

  // The folder's own reason is the one line to print when there is none.
  std::string noFolder;
  const engine::LogSink previousSink =
      engine::SetLogSink([&noFolder](engine::LogLevel, const std::string& message) { noFolder = message; });
  const std::string dataDir = engine::DataDirectory(options.dataDir);
  engine::SetLogSink(previousSink);
  if (dataDir.empty()) return Fail(noFolder.empty() ? "no usable data folder; try --data-dir DIR" : noFolder, 1);
  // Held until main returns (the kernel lets go of it at any exit). A second
  // copy of the game on the same folder runs read-only, saying so once.
  const engine::DataFolderLock folderLock = engine::ClaimDataFolder(dataDir);
  engine::OpenPrefs(dataDir + "prefs.json");
  GameData::SetDataDirectory(dataDir);

  const auto seed = options.seed.value_or(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  engine::GameRandom().Seed(seed);
  if (options.now) {
    // The set moment then passes at the run's speed, like the game's clock.
    auto clock = std::make_unique<engine::ManualDeviceClock>(*options.now);
    clock->SetRate(options.speed);
    engine::SetDeviceClock(std::move(clock));
  }

  engine::AppConfig config;
  config.headless = options.headless;
  config.realtime = options.realtime;
  config.windowWidth = options.windowWidth;
  config.windowHeight = options.windowHeight;
  config.timeScale = options.speed;
  // A headless run has no one in front of it: pages and the support mail it
  // asks for are named in the log instead of opening a browser or a mail
  // program on the machine.
  if (options.headless) {
    engine::SetUrlOpener([](const std::string& url) {
      engine::LogInfo("headless run: not opening " + url);
      return true;
    });
  }
  engine::App app(config);
  std::string error;
  if (!app.Init(error)) return Fail(error, 1);
  app.OnQuit([] { ComponentSingletonState::OnApplicationQuit(); });
  QuitRequest::SetHandler([&app] { app.Quit(); });
  // "expect popup KIND": the front popup of the scene's stack, by kind name.
  // "expect text KEY" passes on the key's text in the language that is on;
  // "expect text KEY | A | B" on the key's text with {0}, {1} filled by A, B.
  app.SetScriptTextTranslator([](const std::string& text) {
    const std::string separator = " | ";
    std::size_t at = text.find(separator);
    if (at == std::string::npos) return LanguageService::Find(text).value_or("");
    const std::optional<std::string> pattern = LanguageService::Find(text.substr(0, at));
    if (!pattern) return std::string();
    std::vector<std::string> args;
    while (at != std::string::npos) {
      const std::size_t from = at + separator.size();
      at = text.find(separator, from);
      args.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    }
    return LanguageService::Format(*pattern, args);
  });
  app.SetScriptCheck("popup", [] {
    const PopupManager* popups = PopupManager::Instance();
    const Popup* front = popups != nullptr ? popups->CurrentPopup() : nullptr;
    return std::string(front != nullptr ? PopupTypeName(front->kind) : "none");
  });

  // Sounds by clip name, the table's too; the player's sound setting
  // silences them all.
  SoundManager::UseAudio(app.GetAudio());
  UiSound::SetPlayer([](const std::string& name) { SoundManager::PlayUISound(name); });

  // Reward videos: none at all with --ads none; a headless or scripted run
  // "loads" its videos at once, so a script meets the same screens every
  // time, in a window or a browser's page too.
  AdOptions ads;
  ads.none = options.adsNone;
  if (options.headless || !options.script.empty()) ads.loadDelay = std::chrono::milliseconds(0);
  AdManager::Configure(ads);

  StartUpOptions startUp;
  if (!options.mode.empty()) startUp.mode = ModeOption(options.mode);
  startUp.level = options.level;
  startUp.testMode = options.testMode;
  startUp.tableFirst = scene == "Game";
  StartUp::Run(startUp);
  tree.LoadScene(scene);
  const int status = app.Run(options.script.empty() ? nullptr : &script);
  if (!app.ScriptError().empty()) Fail(options.script + ": " + app.ScriptError(), status);
  // The app (and its audio device) goes before the process-wide players do.
  SoundManager::Uninstall();
  UiSound::SetPlayer({});
  return status;
}
