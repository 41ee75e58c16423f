// The match table at 1080 × 1920 drawn through SDL's software renderer, as
// a headless run draws it: the CPU one frame costs.
//
//   BM_FullFrame  every pixel drawn again (what a frame costs while the
//                 pieces fly after the break): the goal is at most 3 ms.
//   BM_IdleFrame  the player's turn with nothing moving and no input: only
//                 the countdown ring changes. `core_at_60Hz` is the share of
//                 one core a window pacing at 60 frames a second spends on
//                 it: the goal is under 0.10.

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
#include "game/shot/GameManagerBase.h"
#include "ui/GameScene.h"
#include "ui/Scenes.h"

namespace {

using bench_screen::CpuSeconds;
using bench_screen::kFrame;

// A match at the player's opening turn: all nineteen pieces and the striker
// on the board, the opening notice and tip faded away.
class Table {
 public:
  Table() {
    engine::ResetProcessState();
    engine::GameRandom().Seed(3);
    ShareClass::mode = Mode::Carrom;
    AILogic::AI::level = 20;
    // Reading the first mover alternates it: make the scene's read the player's.
    while (GameData::PlayerFirst()) {
    }
    std::string error;
    app_ = bench_screen::PhoneSizedApp(error);
    if (!app_) {
      std::fprintf(stderr, "frame_bench: %s\n", error.c_str());
      std::exit(1);
    }
    engine::SceneTree& tree = app_->Tree();
    RegisterScenes(tree);
    tree.LoadScene(GameScene::kSceneName);
    app_->Frame(0.0f);
    for (int i = 0; i < 6 * 60; ++i) app_->Frame(kFrame);
  }
  ~Table() {
    app_.reset();
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }

  engine::App& App() { return *app_; }
  engine::SdlRenderer& Renderer() { return static_cast<engine::SdlRenderer&>(app_->GetRenderer()); }

 private:
  bench_screen::ErrorsOnly quiet_;  // first made, last gone
  std::unique_ptr<engine::App> app_;
};

void Report(benchmark::State& state, double cpuSeconds, double drawnPixels) {
  double perFrame = cpuSeconds / static_cast<double>(state.iterations());
  // The share of the output's pixels a frame draws again.
  state.counters["drawn_share"] = drawnPixels / static_cast<double>(state.iterations()) / (1080.0 * 1920.0);
  state.counters["cpu_ms"] = perFrame * 1e3;
  state.counters["core_at_60Hz"] = perFrame * 60.0;
  state.counters["pieces"] = static_cast<double>(GameLogic::balls.size());
}

void BM_FullFrame(benchmark::State& state) {
  Table table;
  double drawn = 0.0;
  double start = CpuSeconds();
  for (auto _ : state) {
    table.Renderer().Invalidate();
    table.App().Frame(kFrame);
    drawn += static_cast<double>(table.Renderer().LastDrawnPixels());
  }
  Report(state, CpuSeconds() - start, drawn);
}
// 20 s of the turn's 30 s countdown, after the 6 s of the opening.
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

void BM_IdleFrame(benchmark::State& state) {
  Table table;
  double drawn = 0.0;
  double start = CpuSeconds();
  for (auto _ : state) {
    table.App().Frame(kFrame);
    drawn += static_cast<double>(table.Renderer().LastDrawnPixels());
  }
  Report(state, CpuSeconds() - start, drawn);
  if (!GameManagerBase::canCtrl) state.SkipWithError("the table was not waiting for the player");
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
