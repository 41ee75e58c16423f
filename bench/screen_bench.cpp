// A screen at 1080 × 1920 drawn through SDL's software renderer, as a
// headless run draws it: the CPU one frame of it costs. Each screen is a
// scene by name brought to the state under measure by a setup script (the
// script language of `carrom --script`); the goal is at most 2 ms a frame.
//
//   BM_ScreenFrame/Home_full        the home page, every pixel drawn again
//   BM_ScreenFrame/Home_idle        the home page left alone: only what moves
//   BM_ScreenFrame/GameResult_full  a won match with the result screen open
//   BM_ScreenFrame/GameResult_idle
//   BM_ScreenFrame/Store_full       the store page (its light breathes: idle
//   BM_ScreenFrame/Store_idle       frames redraw what lies under it)
//   BM_ScreenFrame/StoreOffer_full  a chest's offer over the store page
//   BM_ScreenFrame/StoreOffer_idle
//   BM_ScreenFrame/PracticeSettings_full  the settings popup over the practice
//   BM_ScreenFrame/PracticeSettings_idle  table (the back key): the dimming mask
//                                         and a popup over a whole table
//
// With a popup open, a frame drawn whole copies what lies beneath the
// dimming mask, and what has settled above it, from the texture the renderer
// keeps of them, as every frame of a motion over a popup at rest does (coins
// flying across it): the _full figures are that. The _redrawn cases draw
// the table, blend the mask and draw the popup again each time, as the first
// frame of a popup or of a resized window does.
//
//   BM_PopupMotion/kept     the settings popup opening and closing over the
//   BM_PopupMotion/redrawn  practice table, again and again: the mask fades
//                           and the popup scales in and out (0.3 s each), then
//                           rests; per frame, with and without the kept texture
//
// A screen this build does not have (its scene is not registered, or its
// setup script does not reach it) is skipped with a one-line note.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScreen.h"
#include "engine/app/App.h"
#include "engine/app/Script.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/SceneTree.h"
#include "engine/render/SdlRenderer.h"
#include "ui/Scenes.h"
#include "ui/StartUp.h"
#include "ui/popup/PopupManager.h"

namespace {

using bench_screen::CpuSeconds;
using bench_screen::kFrame;

struct Screen {
  const char* scene;
  const char* setup;  // a script played before the measure
  bool testMode = false;
};

// The home page once its opening motions have settled.
const Screen kHome{"Home", "wait 3\nexpect scene Home\n"};
// A match won at once with the test tools, and the result screen it opens.
const Screen kGameResult{"Game",
                         "wait 6\n"
                         "click Canvas/TestMode/Win\n"
                         "wait 4\n"
                         "expect popup Clear\n",
                         true};

// The store page, its light breathing; and a chest's offer over it.
const Screen kStore{"Home", "wait 3\nexpect scene Home\nclick Canvas/TabBar/Tab2\nwait 1\n"};
const Screen kStoreOffer{"Home",
                         "wait 3\nexpect scene Home\nclick Canvas/TabBar/Tab2\nwait 1\n"
                         "click Canvas/Pages/StorePage/Chests/Gold/Flag\nwait 1\nexpect popup StoreChest\n"};

// The back key on the practice table opens its settings.
const Screen kPracticeTable{"Practice", "wait 1\nexpect scene Practice\n"};
const Screen kPracticeSettings{"Practice", "wait 1\nkey back\nwait 1\nexpect popup SettingGame\n"};

// The screen, built and set up; `note` says why not when it could not be.
class ScreenRun {
 public:
  explicit ScreenRun(const Screen& screen) {
    engine::ResetProcessState();
    engine::GameRandom().Seed(5);
    std::string error;
    app_ = bench_screen::PhoneSizedApp(error);
    if (!app_) {
      note = error;
      return;
    }
    app_->SetScriptCheck("popup", [] {
      const PopupManager* popups = PopupManager::Instance();
      const Popup* front = popups != nullptr ? popups->CurrentPopup() : nullptr;
      return std::string(front != nullptr ? PopupTypeName(front->kind) : "none");
    });
    engine::SceneTree& tree = app_->Tree();
    RegisterScenes(tree);
    if (!tree.HasScene(screen.scene)) {
      note = std::string("this build has no scene \"") + screen.scene + "\" yet";
      return;
    }
    StartUpOptions options;
    options.testMode = screen.testMode;
    StartUp::Run(options);
    tree.LoadScene(screen.scene);
    const auto setup = engine::ParseScript(screen.setup);
    if (!setup.Ok()) {
      note = "the setup script: " + setup.error;
      return;
    }
    if (app_->Run(&setup.commands) != 0) note = "the setup did not reach the screen: " + app_->ScriptError();
  }
  ~ScreenRun() {
    app_.reset();
    engine::ResetProcessState();
  }

  engine::App& App() { return *app_; }
  engine::SdlRenderer& Renderer() { return static_cast<engine::SdlRenderer&>(app_->GetRenderer()); }

  std::string note;

 private:
  std::unique_ptr<engine::App> app_;
};

enum class Frames { Idle, Full, Redrawn };

void BM_ScreenFrame(benchmark::State& state, const Screen& screen, Frames frames) {
  const bool full = frames != Frames::Idle;
  ScreenRun run(screen);
  if (!run.note.empty()) {
    state.SkipWithError(run.note.c_str());
    for (auto _ : state) {
    }
    return;
  }
  run.Renderer().SetKeepsBeneath(frames != Frames::Redrawn);
  double drawn = 0.0;
  const double start = CpuSeconds();
  for (auto _ : state) {
    if (full) run.Renderer().Invalidate();
    run.App().Frame(kFrame);
    drawn += static_cast<double>(run.Renderer().LastDrawnPixels());
  }
  const double perFrame = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = perFrame * 1e3;
  state.counters["core_at_60Hz"] = perFrame * 60.0;
  // The share of the output's pixels a frame draws again.
  state.counters["drawn_share"] = drawn / static_cast<double>(state.iterations()) / (1080.0 * 1920.0);
}
BENCHMARK_CAPTURE(BM_ScreenFrame, Home_full, kHome, Frames::Full)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, Home_idle, kHome, Frames::Idle)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, Store_full, kStore, Frames::Full)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, Store_idle, kStore, Frames::Idle)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, StoreOffer_full, kStoreOffer, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, StoreOffer_idle, kStoreOffer, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, GameResult_full, kGameResult, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, GameResult_redrawn, kGameResult, Frames::Redrawn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, GameResult_idle, kGameResult, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, PracticeSettings_full, kPracticeSettings, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, PracticeSettings_redrawn, kPracticeSettings, Frames::Redrawn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, PracticeSettings_idle, kPracticeSettings, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// One iteration: the popup opens, half a second passes, it closes, half a
// second passes; 60 frames.
void BM_PopupMotion(benchmark::State& state, bool keep) {
  ScreenRun run(kPracticeTable);
  if (!run.note.empty()) {
    state.SkipWithError(run.note.c_str());
    for (auto _ : state) {
    }
    return;
  }
  run.Renderer().SetKeepsBeneath(keep);
  constexpr int kHalf = 30;
  double seconds = 0.0;
  for (auto _ : state) {
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr || popups->Show(PopupType::SettingGame) == nullptr) {
      state.SkipWithError("the practice table has no settings popup");
      break;
    }
    double start = CpuSeconds();
    for (int i = 0; i < kHalf; ++i) run.App().Frame(kFrame);
    seconds += CpuSeconds() - start;
    popups->Hide();
    start = CpuSeconds();
    for (int i = 0; i < kHalf; ++i) run.App().Frame(kFrame);
    seconds += CpuSeconds() - start;
  }
  state.counters["cpu_ms"] = seconds * 1e3 / static_cast<double>(state.iterations() * 2 * kHalf);
}
BENCHMARK_CAPTURE(BM_PopupMotion, kept, true)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_PopupMotion, redrawn, false)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
