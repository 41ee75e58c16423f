// Per-frame cost of the animation machinery on a busy screen: the result
// screen flies forty coins at once, each a small sequence, while a handful
// of routines wait on timers and conditions.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/ProcessReset.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace {

// Times one simulated frame of many looping tween sequences and of many waiting routines, by
// moving a local clock on a sixtieth of a second and then stepping the tween manager or the
// routine runner. The manager is process-wide, so its benchmark resets process state before and
// after, while the runner is a local object. Both report items as frames times count, giving a
// rate per sequence or routine.
constexpr float kFrame = 1.0f / 60.0f;

void BM_TweenManagerStep(benchmark::State& state) {
  engine::ResetProcessState();
  const int count = static_cast<int>(state.range(0));
  // Sized once and never grown, because the tweens below keep raw pointers to the elements.
  std::vector<engine::Vector3> positions(static_cast<std::size_t>(count));
  std::vector<float> alphas(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto* p = &positions[static_cast<std::size_t>(i)];
    auto* a = &alphas[static_cast<std::size_t>(i)];
    auto s = engine::Sequence::Create();
    s->Append(engine::To<engine::Vector3>([p] { return *p; }, [p](engine::Vector3 v) { *p = v; }, {5.0f, 3.0f, 0.0f},
                                          1.0f)
                  ->SetEase(engine::Ease::OutSine));
    s->Join(engine::To<float>([a] { return *a; }, [a](float v) { *a = v; }, 1.0f, 0.2f));
    // Starts at 0.8 and lasts 0.2, so the fade-out ends with the one-second move.
    s->Insert(0.8f, engine::To<float>([a] { return *a; }, [a](float v) { *a = v; }, 0.0f, 0.2f));
    s->SetLoops(-1);
  }
  engine::GameClock clock;
  for (auto _ : state) {
    clock.Advance(kFrame);
    engine::TweenManager::Instance().Step(clock);
  }
  benchmark::DoNotOptimize(positions.data());
  state.SetItemsProcessed(state.iterations() * count);
  engine::ResetProcessState();
}
BENCHMARK(BM_TweenManagerStep)->Arg(40)->Arg(400);

// Never returns, so the counter must outlive every resume; a 0.25 s wait spans about 15 frames.
engine::Routine Ticker(int* ticks) {
  for (;;) {
    co_await engine::Wait(0.25f);
    ++*ticks;
    co_await engine::NextFrame();
  }
}

void BM_RoutineRunnerStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::GameClock clock;
  engine::RoutineRunner runner(clock);
  int ticks = 0;
  // All start at the same clock time, so their waits fall due together.
  for (int i = 0; i < count; ++i) runner.Start(Ticker(&ticks));
  for (auto _ : state) {
    clock.Advance(kFrame);
    runner.Step(clock);
  }
  benchmark::DoNotOptimize(ticks);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineRunnerStep)->Arg(10)->Arg(1000);

}  // namespace
