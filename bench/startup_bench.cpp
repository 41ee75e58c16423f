// From start to the first drawn frame of a scene, in process and on the
// wall clock, as a player meets it: the app opened (SDL, the off-screen
// renderer at 1080 × 1920, audio, fonts), the player's data folder opened,
// the game's start-up run, the scene loaded and its first frame drawn.
// Every start is a first start on a fresh, empty data folder.
//
//   BM_StartToFirstFrame/Home    the home page loaded directly: the goal is
//                                at most 300 ms
//   BM_StartToFirstFrame/Splash  the splash's own first frame (the splash
//                                then lasts about 3 s on purpose)
//   BM_StartToFirstFrame/Game    the match table opened straight away
//                                (`carrom --scene Game`)
//
// Besides the wall time: init_ms (opening the app), startup_ms (the data
// and the start-up), first_frame_ms (loading the scene and drawing it) and
// cpu_ms. A scene this build does not have is skipped with a one-line note.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchScreen.h"
#include "data/GameData.h"
#include "engine/app/App.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Preferences.h"
#include "ui/Scenes.h"
#include "ui/StartUp.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

using bench_screen::CpuSeconds;

// A fresh, empty folder for one start's data, gone with the object.
class FreshFolder {
 public:
  FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "carrom-startup-bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern + "/";
  }
  ~FreshFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void BM_StartToFirstFrame(benchmark::State& state, const char* scene) {
  {
    engine::ResetProcessState();
    engine::SceneTree probe;
    RegisterScenes(probe);
    if (!probe.HasScene(scene)) {
      state.SkipWithError((std::string("this build has no scene \"") + scene + "\" yet").c_str());
      for (auto _ : state) {
      }
      return;
    }
  }
  double init = 0.0, startUp = 0.0, firstFrame = 0.0, cpu = 0.0;
  for (auto _ : state) {
    engine::ResetProcessState();
    FreshFolder folder;
    if (folder.Path().empty()) {
      state.SkipWithError("no temporary folder for the data");
      break;
    }
    const double cpuStart = CpuSeconds();
    const Clock::time_point start = Clock::now();
    std::string error;
    auto app = bench_screen::PhoneSizedApp(error);
    if (!app) {
      state.SkipWithError(error.c_str());
      break;
    }
    const Clock::time_point opened = Clock::now();
    engine::SceneTree& tree = app->Tree();
    RegisterScenes(tree);
    const engine::DataFolderLock lock = engine::ClaimDataFolder(folder.Path());
    engine::OpenPrefs(folder.Path() + "prefs.json");
    GameData::SetDataDirectory(folder.Path());
    StartUp::Run();
    const Clock::time_point started = Clock::now();
    tree.LoadScene(scene);
    app->Frame(0.0f);
    const Clock::time_point drawn = Clock::now();
    cpu += CpuSeconds() - cpuStart;
    state.SetIterationTime(Seconds(start, drawn));
    init += Seconds(start, opened);
    startUp += Seconds(opened, started);
    firstFrame += Seconds(started, drawn);
    app.reset();
  }
  engine::ResetProcessState();
  const double n = static_cast<double>(state.iterations());
  if (n <= 0) return;
  state.counters["init_ms"] = init / n * 1e3;
  state.counters["startup_ms"] = startUp / n * 1e3;
  state.counters["first_frame_ms"] = firstFrame / n * 1e3;
  state.counters["cpu_ms"] = cpu / n * 1e3;
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, Home, "Home")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, Splash, "Splash")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK_CAPTURE(BM_StartToFirstFrame, Game, "Game")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
