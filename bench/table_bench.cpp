// The table's headless speed: a full-power break simulated to rest, and one
// physics step with every body of a full table moving.

#include <benchmark/benchmark.h>

#include "core/GameTypes.h"
#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "game/GameLogic.h"
#include "game/table/TableBoard.h"
#include "game/table/TableWorld.h"

namespace {

TableBoard& FreshTable() {
  engine::ResetProcessState();
  ShareClass::mode = Mode::Carrom;
  TableBoard& board = TableBoard::Create(engine::SceneTree::Instance().PersistentRoot());
  board.Init(GameConfig::CuePos);
  return board;
}

void Break(TableBoard& board) {
  Striker& cue = *GameLogic::cue;
  cue.GetNode().SetActive(true);
  cue.SetLocalPosition({0.0f, -3.5f, 0.0f});
  cue.AddForce({0.0f, 29.0f});
  (void)board;
}

// Counter "realtime_x": simulated seconds per CPU second.
void BM_BreakToRest(benchmark::State& state) {
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    TableBoard& board = FreshTable();
    Break(board);
    state.ResumeTiming();
    const double start = board.World().Time();
    while (!GameLogic::IsAllBallStatic()) board.World().Step();
    simulated += board.World().Time() - start;
  }
  state.counters["realtime_x"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["sim_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
  engine::ResetProcessState();
}
BENCHMARK(BM_BreakToRest)->Unit(benchmark::kMillisecond);

// All nineteen pieces and the striker moving (none asleep), as right after a break.
void BM_StepAllBodiesMoving(benchmark::State& state) {
  TableBoard& board = FreshTable();
  Break(board);
  for (int i = 0; i < 4; ++i) board.World().Step();
  for (auto _ : state) {
    state.PauseTiming();
    int k = 0;
    for (Ball* ball : GameLogic::balls) {
      ball->SetVelocity({k % 2 == 0 ? 3.0f : -3.0f, k % 3 == 0 ? 2.0f : -2.0f});
      ++k;
    }
    GameLogic::cue->SetVelocity({0.0f, 10.0f});
    state.ResumeTiming();
    board.World().Step();
  }
  engine::ResetProcessState();
}
BENCHMARK(BM_StepAllBodiesMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
