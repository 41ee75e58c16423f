// The opponent's speed: planning one turn at level 99 (every generator
// open) on a full board of 19 spread pieces and on a sparse one, and whole
// headless matches between two planners (matches per second).

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "DuelCommand.h"
#include "SimTable.h"
#include "ai/AI.h"
#include "ai/decision/AIPlanner.h"
#include "engine/base/Random.h"

namespace {

// Nineteen pieces spread over the board in a jittered grid, the way a
// board looks a few turns after the break: the generators' worst case, as
// every piece is both a target and a blocker somewhere.
std::vector<BallConfig> FullBoard() {
  engine::Random random(42);
  std::vector<BallConfig> configs;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5 && configs.size() < 19; ++col) {
      const float x = -2.8f + 1.4f * static_cast<float>(col) + random.Range(-0.2f, 0.2f);
      const float y = -2.4f + 1.6f * static_cast<float>(row) + random.Range(-0.2f, 0.2f);
      const BallType type = configs.size() == 9 ? BallType::Queen
                            : configs.size() % 2 == 0 ? BallType::Black
                                                      : BallType::White;
      configs.push_back({type, engine::Vector3{x, y, 0.0f}});
    }
  }
  return configs;
}

std::vector<BallConfig> SparseBoard() {
  return {{BallType::Black, engine::Vector3{1.2f, -1.4f, 0.0f}},
          {BallType::Black, engine::Vector3{-2.0f, 0.8f, 0.0f}},
          {BallType::White, engine::Vector3{0.4f, 1.1f, 0.0f}}};
}

void PlanOn(benchmark::State& state, const std::vector<BallConfig>& configs) {
  const SimTable table(Mode::Carrom, false, 1, false, &configs);
  AILogic::AI::level = 99;
  std::size_t proposals = 0;
  for (auto _ : state) {
    const AILogic::PlanResult plan = AILogic::AIPlanner::PlanTurn(false);
    proposals = plan.paths.size();
    benchmark::DoNotOptimize(plan.force.magnitude);
  }
  state.counters["paths"] = static_cast<double>(proposals);
}

void BM_PlanFullBoard(benchmark::State& state) { PlanOn(state, FullBoard()); }
void BM_PlanSparseBoard(benchmark::State& state) { PlanOn(state, SparseBoard()); }
void BM_PlanOpeningBoard(benchmark::State& state) {
  const SimTable table(Mode::Carrom, false, 1, false);
  AILogic::AI::level = 99;
  for (auto _ : state) benchmark::DoNotOptimize(AILogic::AIPlanner::PlanTurn(false).force.magnitude);
}

// Counter "matches_per_s": whole Carrom matches, level 50 against level 50.
void BM_DuelMatch(benchmark::State& state) {
  long long seed = 1;
  for (auto _ : state) {
    std::ostringstream out;
    RunDuel({"--mode", "carrom", "--levels", "50,50", "--matches", "1", "--seed", std::to_string(seed++)}, out);
    benchmark::DoNotOptimize(out.str());
  }
  state.counters["matches_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_PlanFullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanSparseBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanOpeningBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuelMatch)->Unit(benchmark::kMillisecond)->Iterations(20);
