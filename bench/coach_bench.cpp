// The shot coach: one candidate shot to rest (and to its settled outcome)
// on a full board, and one whole decision (refinement included) on a full and
// a sparse board.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "coach/Coach.h"
#include "coach/CoachTable.h"
#include "core/GameTypes.h"
#include "game/table/StandardLayout.h"

namespace {

CoachBoard FullBoard() {
  CoachBoard board;
  board.mode = Mode::Carrom;
  for (const BallConfig& config : StandardLayout(Mode::Carrom, false))
    if (config.type != BallType::Cue) board.pieces.push_back({config.type, config.pos.XY(), false});
  return board;
}

CoachBoard SparseBoard() {
  CoachBoard board;
  board.mode = Mode::Carrom;
  board.queen = CoachQueen::Covered;
  board.pieces = {{BallType::White, {-2.0f, 1.5f}, false}, {BallType::White, {3.1f, -1.0f}, false},
                  {BallType::Black, {0.5f, 2.8f}, false}, {BallType::Black, {-3.5f, -2.0f}, false}};
  return board;
}

// A full-power break, run until everything rests.
void BM_CandidateBreakToRest(benchmark::State& state) {
  CoachTable table(FullBoard());
  for (auto _ : state) benchmark::DoNotOptimize(table.Play(0.0f, {0.0f, 29.0f}, false).steps);
  state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CandidateBreakToRest)->Unit(benchmark::kMicrosecond);

// The same break stopped once nothing can reach a pocket any more.
void BM_CandidateBreakSettled(benchmark::State& state) {
  CoachTable table(FullBoard());
  for (auto _ : state) benchmark::DoNotOptimize(table.Play(0.0f, {0.0f, 29.0f}, true).steps);
  state.counters["candidates/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CandidateBreakSettled)->Unit(benchmark::kMicrosecond);

// The coach's own mix of shots on a full board (pots at a few powers and
// the spread), one after another as a search runs them.
void BM_CandidateMixFullBoard(benchmark::State& state) {
  CoachOptions options;
  options.budget = std::chrono::hours(1);
  options.maxCandidates = 500;
  const CoachBoard board = FullBoard();
  for (auto _ : state) benchmark::DoNotOptimize(Coach::Decide(board, options).value);
  state.counters["candidates/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 500.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CandidateMixFullBoard)->Unit(benchmark::kMillisecond);

// A whole decision, no budget cut: every candidate, then the refinement of
// the best few until it finds nothing better.
void Decision(benchmark::State& state, const CoachBoard& board) {
  CoachOptions options;
  options.budget = std::chrono::hours(1);
  int tried = 0;
  for (auto _ : state) tried = Coach::Decide(board, options).candidatesTried;
  state.counters["candidates"] = tried;
}
void BM_DecisionFullBoard(benchmark::State& state) { Decision(state, FullBoard()); }
void BM_DecisionSparseBoard(benchmark::State& state) { Decision(state, SparseBoard()); }
BENCHMARK(BM_DecisionFullBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecisionSparseBoard)->Unit(benchmark::kMillisecond);

}  // namespace
