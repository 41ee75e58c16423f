/*
 * Runs single tweens against a hand-driven clock and checks the frames on which they start, loop
 * and end, the values they write and the callbacks they fire. A tween reads its start value
 * through a getter when it begins and writes new values through a setter. The shared manager
 * advances the tweens and drops those that have ended or been killed, so its Count shows whether
 * something is left behind. The fixture resets the process state around each test, which keeps
 * tweens and settings out of the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/base/Log.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

// A float with a tween on it; counts what the callbacks saw.
struct Animated {
  float value = 0.0f;
  int starts = 0;
  int updates = 0;
  int steps = 0;
  int completes = 0;

  std::shared_ptr<ValueTween<float>> To(float end, float duration) {
    // The lambdas capture `this`, so an Animated must stay where it is, neither copied nor moved,
    // until its tween has ended.
    auto t = engine::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    t->OnStart([this] { ++starts; })->OnUpdate([this] { ++updates; })->OnStepComplete([this] { ++steps; });
    t->OnComplete([this] { ++completes; });
    return t;
  }
};

TEST_F(TweenTest, EndsOnTheFrameItsTimeIsReachedWithTheExactEndValue) {
  // The frames needed are duration / frame, rounded up: 0.3 / 0.25 gives 2. A zero duration still
  // takes one step.
  struct Case {
    float duration;
    float frame;
    Ease ease;
    float end;
    int frames;
  } cases[] = {{0.3f, kFrame, Ease::Linear, 1.0f, 18},
               {0.3f, 0.1f, Ease::OutBack, 0.7f, 3},  // 3 × 0.1f sums to just under 0.3f
               {0.3f, 0.25f, Ease::InOutSine, 0.3f, 2},  // the last frame overshoots the time, not the value
               {0.0f, kFrame, Ease::OutQuad, -2.0f, 1}};
  for (const auto& c : cases) {
    Animated a;
    a.value = 0.1f;
    auto tween = a.To(c.end, c.duration);
    tween->SetEase(c.ease);
    int frames = 0;
    while (a.completes == 0 && frames < 100) {
      Frame(c.frame);
      ++frames;
      if (a.completes == 0) {
        // The end value may appear only on the completing frame; OutBack passes 0.7 on the way but
        // doesn't land on it earlier.
        EXPECT_NE(a.value, c.end) << "frame " << frames;
      }
    }
    EXPECT_EQ(frames, c.frames) << c.duration << " s at " << c.frame << " s frames";
    EXPECT_EQ(a.value, c.end);
    EXPECT_FALSE(tween->IsActive());
    Frames(3, c.frame);
    EXPECT_EQ(a.completes, 1);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
  }
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadThen) {
  Animated a;
  auto tween = a.To(10.0f, 0.5f)->SetDelay(0.5f)->SetEase(Ease::Linear);
  Frames(29);
  EXPECT_EQ(a.starts, 0);
  EXPECT_EQ(a.updates, 0);
  EXPECT_FALSE(tween->IsStarted());
  a.value = 4.0f;  // moved by someone else during the delay
  Frame();
  EXPECT_EQ(a.starts, 1);
  EXPECT_FLOAT_EQ(a.value, 4.0f);  // frame 30 starts exactly on the delay's end
  Frames(15);
  // Halfway from the 4 read at the start to 10. From the 0 it had at creation it would be 5.
  EXPECT_NEAR(a.value, 7.0f, 1e-4f);
  Frames(15);
  EXPECT_EQ(a.value, 10.0f);
  EXPECT_EQ(a.starts, 1);
  EXPECT_EQ(a.completes, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    // Incremental adds the range again per loop, so its second loop runs from 1 to 2 and is at 1.5
    // halfway. Yoyo ends at 0 after an even count. A count of 0 plays once, hence the max in the
    // step check.
    LoopType type;
    int count;
    float midSecondLoop;  // at 0.15 s of two 0.1 s loops from 0 to 1
    float final;
  } cases[] = {{LoopType::Restart, 3, 0.5f, 1.0f}, {LoopType::Yoyo, 2, 0.5f, 0.0f}, {LoopType::Yoyo, 3, 0.5f, 1.0f},
               {LoopType::Incremental, 2, 1.5f, 2.0f}, {LoopType::Restart, 0, 0.0f, 1.0f}};
  for (const auto& c : cases) {
    Animated a;
    a.To(1.0f, 0.1f)->SetEase(Ease::Linear)->SetLoops(c.count, c.type);
    Frames(3, 0.05f);
    if (c.count > 1) {
      EXPECT_NEAR(a.value, c.midSecondLoop, 1e-5f) << static_cast<int>(c.type);
    }
    Frames(10, 0.05f);
    EXPECT_EQ(a.value, c.final) << static_cast<int>(c.type) << " × " << c.count;
    EXPECT_EQ(a.steps, std::max(c.count, 1));
    EXPECT_EQ(a.completes, 1);
  }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilCompletedByHand) {
  Animated a;
  auto tween = a.To(1.0f, 0.1f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Restart);
  Frames(240, 0.05f);  // 120 loops
  EXPECT_TRUE(tween->IsActive());
  EXPECT_EQ(a.steps, 120);
  EXPECT_EQ(a.completes, 0);
  // An endless tween has no finite total, yet Complete can still end it, by settling for the loop
  // it is in.
  EXPECT_TRUE(std::isinf(tween->Duration(true)));
  Frame(0.05f);  // halfway into loop 121
  tween->Complete();
  EXPECT_EQ(a.value, 1.0f);  // the end of the current loop
  EXPECT_EQ(a.completes, 1);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, SpeedAndTimeScalesChangeHowFastATweenRuns) {
  struct Case {
    // The scales multiply: 18 frames at normal speed become 9 at double speed, 12 at a manager
    // scale of 1.5, and 3.6, so 4, at five times the speed. With the time scale ignored, a stopped
    // clock changes nothing.
    float tweenSpeed;
    float clockScale;
    float managerScale;
    bool ignoreTimeScale;
    int frames;
  } cases[] = {{2.0f, 1.0f, 1.0f, false, 9}, {1.0f, 0.5f, 1.0f, false, 36}, {1.0f, 1.0f, 1.5f, false, 12},
               {1.0f, 0.0f, 1.0f, true, 18}, {5.0f, 1.0f, 1.0f, false, 4}};
  for (const auto& c : cases) {
    clock.Reset();
    clock.SetTimeScale(c.clockScale);
    // The manager is shared, so each case sets its scale anew; otherwise 1.5 would carry over to
    // the next.
    TweenManager::Instance().SetTimeScale(c.managerScale);
    Animated a;
    a.To(1.0f, 0.3f)->SetSpeed(c.tweenSpeed)->SetUpdate(c.ignoreTimeScale);
    int frames = 0;
    while (a.completes == 0 && frames < 100) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << "speed " << c.tweenSpeed << " clock " << c.clockScale << " manager "
                                << c.managerScale;
  }
}

TEST_F(TweenTest, LinkExpiryKillsWithoutCallbacks) {
  auto token = std::make_shared<int>(0);
  Animated a;
  a.To(1.0f, 0.3f)->SetLink(token);
  Frames(5);
  const float before = a.value;
  const int updates = a.updates;
  token.reset();
  Frames(30);
  EXPECT_EQ(a.value, before);
  EXPECT_EQ(a.updates, updates);
  EXPECT_EQ(a.completes, 0);
  EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, KillStopsCallbacksUnlessItCompletes) {
  Animated killed;
  Animated completed;
  auto k = killed.To(1.0f, 0.3f);
  auto c = completed.To(1.0f, 0.3f)->SetDelay(1.0f);
  Frames(3);
  k->Kill();
  // This tween is still in its delay after 3 frames, so completing it has to fire OnStart as well.
  c->Kill(true);
  EXPECT_EQ(completed.value, 1.0f);
  EXPECT_EQ(completed.starts, 1);
  EXPECT_EQ(completed.completes, 1);
  Frames(30);
  EXPECT_EQ(killed.completes, 0);
  EXPECT_LT(killed.value, 1.0f);
  EXPECT_EQ(completed.completes, 1);
  c->Kill(true);  // a dead tween stays dead
  EXPECT_EQ(completed.completes, 1);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndCreateNewOnes) {
  Animated a;
  Animated b;
  auto first = a.To(1.0f, 0.1f);
  // The callback reaches its tween through the local `first`, which is assigned before a frame can
  // call it and holds the tween through its own kill.
  first->OnUpdate([&] {
    ++a.updates;
    if (a.updates == 2) first->Kill();
  });
  auto chain = b.To(1.0f, 0.05f)->SetEase(Ease::Linear);
  chain->OnComplete([&] { b.To(3.0f, 0.05f)->SetEase(Ease::Linear); });
  Frames(3, 0.05f);
  EXPECT_EQ(a.updates, 2);
  EXPECT_FALSE(first->IsActive());
  // The follow-up made in OnComplete (frame 1) first moves on frame 2.
  EXPECT_EQ(b.value, 3.0f);
  EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, PauseHoldsItsPlaceAndPlayGoesOn) {
  Animated a;
  auto tween = a.To(1.0f, 0.2f)->SetEase(Ease::Linear);
  Frame(0.1f);
  tween->Pause();
  EXPECT_FALSE(tween->IsPlaying());
  // Half a second passes, more than the whole duration, yet the tween still has its second 0.1 s
  // to play.
  Frames(5, 0.1f);
  EXPECT_NEAR(a.value, 0.5f, 1e-6f);
  EXPECT_NEAR(tween->Elapsed(), 0.1f, 1e-6f);
  tween->Play();
  Frame(0.1f);
  EXPECT_EQ(a.value, 1.0f);
}

TEST_F(TweenTest, KillByIdAndKillAllReachOnlyActiveTopLevelTweens) {
  Animated a, b, c;
  a.To(1.0f, 1.0f)->SetId("coins");
  b.To(1.0f, 1.0f)->SetId("coins");
  c.To(1.0f, 1.0f)->SetId("chest");
  EXPECT_EQ(TweenManager::Instance().Count(), 3u);
  EXPECT_EQ(TweenManager::Instance().KillById("coins", true), 2);
  EXPECT_EQ(a.completes + b.completes, 2);
  // The first call ended both "coins" tweens, so the same id now reaches nothing and gives 0.
  EXPECT_EQ(TweenManager::Instance().KillById("coins"), 0);
  EXPECT_EQ(TweenManager::Instance().Count(), 1u);
  TweenManager::Instance().KillAll();
  EXPECT_EQ(c.completes, 0);
  EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStartValue) {
  Animated a;
  a.value = 2.0f;
  // The first loop ends at 2 + 3 = 5, and the second adds the same 3 again for 8.
  a.To(3.0f, 0.1f)->SetRelative()->SetLoops(2, LoopType::Incremental);
  Frames(5, 0.05f);
  EXPECT_EQ(a.value, 8.0f);
}

TEST_F(TweenTest, VectorsAndColoursInterpolateUnclampedAndEndExactly) {
  Vector2 v2{0.0f, 0.0f};
  Vector3 v3{1.0f, 1.0f, 1.0f};
  Color color = Color::Clear();
  To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, {0.3f, -0.7f}, 0.5f)->SetEase(Ease::OutBack);
  To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, {2.0f, 3.0f, 0.1f}, 0.5f)->SetEase(Ease::Linear);
  To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color(0.9f, 0.6f, 0.3f, 0.7f), 0.5f)
      ->SetEase(Ease::OutBack);
  // 0.3 / 0.5 = 0.6, where OutBack is about 1.1. Each component overshoots away from its start,
  // downwards for the negative y, and alpha isn't clamped on the way.
  Frames(18);  // 0.3 s of 0.5: OutBack is past its end here
  EXPECT_GT(v2.x, 0.3f);
  EXPECT_LT(v2.y, -0.7f);
  EXPECT_GT(color.a, 0.7f);
  EXPECT_NEAR(v3.y, 1.0f + 2.0f * 0.6f, 1e-4f);
  Frames(12);
  EXPECT_EQ(v2, Vector2(0.3f, -0.7f));
  EXPECT_EQ(v3, Vector3(2.0f, 3.0f, 0.1f));
  EXPECT_EQ(color, Color(0.9f, 0.6f, 0.3f, 0.7f));
}

TEST_F(TweenTest, ACallbackThatThrowsKillsOnlyItsTween) {
  std::vector<std::string> errors;
  LogSink previous = SetLogSink([&](LogLevel level, const std::string& m) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  Animated bad, good;
  bad.To(1.0f, 0.3f)->SetId("flyCoin")->OnUpdate([] { throw std::runtime_error("no coin picture"); });
  good.To(1.0f, 0.1f);
  Frames(10);
  // Put back before the ASSERT, which can return early and leave a sink that refers to the dead
  // `errors`.
  SetLogSink(previous);
  // The callback throws on its first update; a single error after ten frames shows that it wasn't
  // called again.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("flyCoin"), std::string::npos);
  EXPECT_NE(errors[0].find("no coin picture"), std::string::npos);
  EXPECT_EQ(good.value, 1.0f);
  EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, ProcessResetKillsEveryTweenWithoutCallbacks) {
  Animated a;
  a.To(1.0f, 1.0f);
  // Moves the settings away from their defaults, to show that the reset restores them as well as
  // dropping the tween.
  TweenManager::Instance().SetTimeScale(3.0f);
  TweenManager::Instance().SetDefaultEase(Ease::Linear);
  ResetProcessState();
  EXPECT_EQ(TweenManager::Instance().Count(), 0u);
  EXPECT_EQ(TweenManager::Instance().TimeScale(), 1.0f);
  EXPECT_EQ(TweenManager::Instance().DefaultEase(), Ease::OutQuad);
  Frames(100);
  EXPECT_EQ(a.value, 0.0f);
  EXPECT_EQ(a.completes, 0);
}

}  // namespace
}  // namespace engine
