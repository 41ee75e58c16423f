/*
 * Drives coroutine routines through a runner by hand, one simulated frame at a time, and checks on
 * which frame each one resumes, ends or is destroyed. Start runs a routine up to its first
 * suspension; after that it moves on only when Step finds its wait fulfilled. Routines report
 * through pointers to flags, counters or a trace, which the test reads between frames. The clock
 * has to be advanced before Step, because waits are measured against the time the step sees.
 */
#include "engine/routine/RoutineRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A runner on its own clock, stepped like the main loop: advance, then step.
struct RoutineFixture : ::testing::Test {
  GameClock clock;
  RoutineRunner runner{clock};
  std::vector<std::string> trace;

  void Frame(float seconds = kFrame) {
    clock.Advance(seconds);
    runner.Step(clock);
  }
  // Frames until `done` turns true (at most `limit`), counted from 1.
  int FramesUntil(const bool& done, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      if (done) return frame;
    }
    // A routine that never finishes gives -1, which matches no expected frame, so the test fails
    // instead of hanging.
    return -1;
  }
};

Routine WaitThenSet(float seconds, bool* done) {
  co_await Wait(seconds);
  *done = true;
}

TEST_F(RoutineFixture, TimedWaitsResumeOnTheFrameTheirTimeIsReached) {
  // A wait takes seconds / (timeScale / 60) frames: 0.3 s needs 18 at scale 1, 9 at scale 2 and 36
  // at scale 0.5. A zero wait still suspends and costs one frame.
  struct Case {
    float seconds;
    float timeScale;
    int frame;
  } cases[] = {{0.3f, 1.0f, 18}, {0.25f, 1.0f, 15}, {1.25f, 1.0f, 75}, {0.0f, 1.0f, 1}, {0.3f, 2.0f, 9}, {0.3f, 0.5f, 36}};
  for (const auto& c : cases) {
    clock.Reset();
    clock.SetTimeScale(c.timeScale);
    bool done = false;
    runner.Start(WaitThenSet(c.seconds, &done));
    EXPECT_FALSE(done);
    EXPECT_EQ(FramesUntil(done), c.frame) << c.seconds << " s at scale " << c.timeScale;
  }
}

TEST_F(RoutineFixture, RealtimeWaitIgnoresTheTimeScale) {
  auto routine = [](bool* done) -> Routine {
    co_await WaitRealtime(0.3f);
    *done = true;
  };
  // At scale 0 game time stands still, so only unscaled time can end this wait, after 0.3 × 60 =
  // 18 frames.
  clock.SetTimeScale(0.0f);
  bool done = false;
  runner.Start(routine(&done));
  EXPECT_EQ(FramesUntil(done), 18);
}

TEST_F(RoutineFixture, WaitsInsideAStepCountFromThatStepsTime) {
  // 0.1 s frames: the sum of float frame times falls a hair short of 0.3.
  bool done = false;
  // The leading NextFrame puts the creation of the Wait inside a step, at time 0.1, so it is due
  // at 0.4, on frame 4. Counting from the start would end it on frame 3, and comparing without a
  // tolerance could slip to frame 5.
  auto routine = [](bool* flag) -> Routine {
    co_await NextFrame();
    co_await Wait(0.3f);
    *flag = true;
  };
  runner.Start(routine(&done));
  int frames = 0;
  while (!done && frames < 10) {
    Frame(0.1f);
    ++frames;
  }
  EXPECT_EQ(frames, 4);  // one frame to pass NextFrame, then three of 0.1 s
}

TEST_F(RoutineFixture, StartRunsToTheFirstSuspensionAndNextFrameResumesOnEachStep) {
  auto routine = [](std::vector<std::string>* out) -> Routine {
    out->push_back("a");
    co_await NextFrame();
    out->push_back("b");
    co_await NextFrame();
    out->push_back("c");
  };
  RoutineHandle handle = runner.Start(routine(&trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(handle.IsRunning());
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineFixture, WaitUntilPollsOncePerStepFromTheNextStepOn) {
  int polls = 0;
  bool open = true;
  bool done = false;
  // The gate is open from the start, so only the poll count holds the routine back. Three polls in
  // three frames, after none in Start, show one poll per step.
  auto routine = [](int* count, bool* gate, bool* flag) -> Routine {
    co_await WaitUntil([count, gate] {
      ++*count;
      return *gate && *count >= 3;
    });
    *flag = true;
  };
  runner.Start(routine(&polls, &open, &done));
  EXPECT_EQ(polls, 0);
  EXPECT_EQ(FramesUntil(done), 3);
  EXPECT_EQ(polls, 3);
}

Routine Child(std::vector<std::string>* out, const char* name) {
  out->push_back(std::string(name) + " in");
  co_await Wait(0.1f);
  out->push_back(std::string(name) + " out");
}

Routine Parent(std::vector<std::string>* out) {
  out->push_back("parent in");
  co_await Child(out, "first");
  co_await Child(out, "second");
  out->push_back("parent out");
}

TEST_F(RoutineFixture, AwaitedRoutinesRunNestedAndHandBackWhenDone) {
  RoutineHandle handle = runner.Start(Parent(&trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"parent in", "first in"}));
  // Six frames of 1/60 s end the first child; the parent goes on in that same step and starts the
  // second, whose wait counts from there.
  for (int i = 0; i < 6; ++i) Frame();  // 0.1 s
  EXPECT_EQ(trace, (std::vector<std::string>{"parent in", "first in", "first out", "second in"}));
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(trace.back(), "parent out");
  EXPECT_FALSE(handle.IsRunning());
}

struct Probe {
  int* destroyed;
  ~Probe() { ++*destroyed; }
};

// The predicate is never true, so the Probe in this coroutine's frame dies only when the frame is
// destroyed from outside.
Routine HoldProbe(int* destroyed) {
  Probe probe{destroyed};
  co_await WaitUntil([] { return false; });
}

Routine NestedHold(int* destroyed) {
  Probe probe{destroyed};
  co_await HoldProbe(destroyed);
}

TEST_F(RoutineFixture, StoppingDestroysTheWholeNestedFrameAtOnce) {
  int destroyed = 0;
  RoutineHandle handle = runner.Start(NestedHold(&destroyed));
  Frame();
  runner.Stop(handle);
  // One Probe sits in each of the two nested frames, and both are gone on return from Stop, before
  // another step.
  EXPECT_EQ(destroyed, 2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(runner.Count(), 0u);
  runner.Stop(handle);  // a second stop of a stale handle is harmless
}

TEST_F(RoutineFixture, RoutinesStopOthersAndThemselvesFromInsideAStep) {
  int destroyed = 0;
  RoutineHandle victim;
  RoutineHandle self;
  // Takes the handles by pointer because both are assigned only after this body has begun; it
  // reads them after its first NextFrame.
  auto killer = [](RoutineRunner* r, RoutineHandle* target, RoutineHandle* me, std::vector<std::string>* out) -> Routine {
    co_await NextFrame();
    r->Stop(*target);
    out->push_back("stopped victim");
    // A coroutine that is executing can't have its frame destroyed under it, so stopping itself
    // takes effect at the next suspension.
    r->Stop(*me);
    out->push_back("still runs until it suspends");
    co_await NextFrame();
    out->push_back("never");
  };
  self = runner.Start(killer(&runner, &victim, &self, &trace));
  victim = runner.Start(HoldProbe(&destroyed));
  Frame();
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(victim.IsRunning());
  EXPECT_FALSE(self.IsRunning());
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"stopped victim", "still runs until it suspends"}));
  EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineFixture, RoutineStartedDuringAStepIsSteppedFromTheNextStep) {
  auto inner = [](std::vector<std::string>* out) -> Routine {
    out->push_back("inner first");
    co_await NextFrame();
    out->push_back("inner second");
  };
  // `inner` is a capture, which lives in the closure and not in the coroutine frame, and it is
  // read after a suspension. The closure must therefore outlive the routine, as this local does.
  auto outer = [inner](RoutineRunner* r, std::vector<std::string>* out) -> Routine {
    co_await NextFrame();
    r->Start(inner(out));
    out->push_back("outer after start");
  };
  runner.Start(outer(&runner, &trace));
  Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"inner first", "outer after start"}));
  Frame();
  EXPECT_EQ(trace.back(), "inner second");
}

TEST_F(RoutineFixture, AllRoutinesOfAStepReadTheSameTime) {
  std::vector<double> seen;
  auto reader = [](const GameClock* c, std::vector<double>* out) -> Routine {
    co_await NextFrame();
    out->push_back(c->Time());
  };
  for (int i = 0; i < 3; ++i) runner.Start(reader(&clock, &seen));
  Frame();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], seen[2]);
}

TEST_F(RoutineFixture, AnExceptionIsLoggedWithTheNameAndStopsOnlyThatRoutine) {
  std::vector<std::string> errors;
  LogSink previous = SetLogSink([&](LogLevel level, const std::string& m) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  auto thrower = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("board missing");
  };
  auto nestedThrower = [thrower]() -> Routine { co_await thrower(); };
  bool done = false;
  RoutineHandle bad = runner.Start(thrower(), "EndOfShot");
  // The exception passes from the awaited routine to the one awaiting it and is logged under the
  // name given to Start.
  RoutineHandle nested = runner.Start(nestedThrower(), "TurnChange");
  runner.Start(WaitThenSet(0.05f, &done));
  Frame();
  // Restored before the ASSERT below, which can leave the test early; the sink refers to the local
  // `errors`.
  SetLogSink(previous);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_FALSE(nested.IsRunning());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("EndOfShot"), std::string::npos);
  EXPECT_NE(errors[0].find("board missing"), std::string::npos);
  EXPECT_NE(errors[1].find("TurnChange"), std::string::npos);
  // 0.05 s is three frames, and one has passed.
  EXPECT_EQ(FramesUntil(done), 2);
}

TEST(RoutineHandle, GoesStaleWhenTheRunnerIsDestroyed) {
  int destroyed = 0;
  RoutineHandle handle;
  {
    GameClock clock;
    RoutineRunner runner(clock);
    handle = runner.Start(HoldProbe(&destroyed));
    EXPECT_TRUE(handle.IsRunning());
  }
  // The handle outlives its runner and has to notice that, rather than reach into a destroyed
  // object.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(RoutineHandle().IsRunning());
}

TEST_F(RoutineFixture, StopAllFromInsideARoutineEndsEveryRoutine) {
  int destroyed = 0;
  auto stopper = [](RoutineRunner* r) -> Routine {
    co_await NextFrame();
    r->StopAll();
    co_await NextFrame();
  };
  runner.Start(HoldProbe(&destroyed));
  // Started between two others, so StopAll has to reach routines on both sides of its caller; the
  // caller itself ends at its next suspension.
  runner.Start(stopper(&runner));
  runner.Start(HoldProbe(&destroyed));
  Frame();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(runner.Count(), 0u);
  bool done = false;
  runner.Start(WaitThenSet(0.0f, &done));
  EXPECT_EQ(FramesUntil(done), 1);
}

}  // namespace
}  // namespace engine
