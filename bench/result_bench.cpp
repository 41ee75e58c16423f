// The matching screen and the result screen at 1080 × 1920 through SDL's
// software renderer, as a headless run draws them: the CPU one frame costs,
// with every pixel drawn again (full:1) and with only what changed (full:0).
// The goal is at most 2 ms. Drawn whole, the result screen copies the board,
// the dimming mask and what has settled of the popup from the texture the
// renderer keeps of them; only what changed since the last frame is drawn
// over the copy.
//
//   BM_MatchingFrame  the avatar roll spinning, fees and portraits shown.
//   BM_ResultFrame    a won match's result over the board, coins landed,
//                     the opponent's answer pending.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScreen.h"
#include "ai/AI.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/SceneTree.h"
#include "engine/render/SdlRenderer.h"
#include "game/GameLogic.h"
#include "ui/Scenes.h"

namespace {

using bench_screen::CpuSeconds;
using bench_screen::kFrame;

class Screen {
 public:
  explicit Screen(const char* scene) {
    engine::ResetProcessState();
    engine::GameRandom().Seed(3);
    ShareClass::mode = Mode::Carrom;
    ShareClass::pledge = 1000;
    AILogic::AI::level = 5;
    std::string error;
    app_ = bench_screen::PhoneSizedApp(error);
    if (!app_) {
      std::fprintf(stderr, "result_bench: %s\n", error.c_str());
      std::exit(1);
    }
    RegisterScenes(app_->Tree());
    app_->Tree().LoadScene(scene);
    app_->Frame(0.0f);
  }
  ~Screen() {
    app_.reset();
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) app_->Frame(kFrame);
  }
  engine::App& App() { return *app_; }
  engine::SdlRenderer& Renderer() { return static_cast<engine::SdlRenderer&>(app_->GetRenderer()); }

 private:
  bench_screen::ErrorsOnly quiet_;  // first made, last gone
  std::unique_ptr<engine::App> app_;
};

// Full: every pixel drawn again each frame; otherwise only what changed,
// as a window draws the screen while it waits for the player.
void Measure(benchmark::State& state, Screen& screen, bool full) {
  const double start = CpuSeconds();
  for (auto _ : state) {
    if (full) screen.Renderer().Invalidate();
    screen.App().Frame(kFrame);
  }
  const double perFrame = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = perFrame * 1e3;
}

void BM_MatchingFrame(benchmark::State& state) {
  Screen screen("Match");
  screen.Run(0.5);
  Measure(state, screen, state.range(0) == 1);
}
// The roll spins for at least 2 s: 90 frames stay inside it.
BENCHMARK(BM_MatchingFrame)->ArgName("full")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(90);

void BM_ResultFrame(benchmark::State& state) {
  Screen screen("Game");
  screen.Run(0.5);
  GameLogic::onMatchDecided(true);
  screen.Run(6.0);
  Measure(state, screen, state.range(0) == 1);
}
// 4 s: the opponent's bubble appears meanwhile.
BENCHMARK(BM_ResultFrame)->ArgName("full")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(240);

}  // namespace
