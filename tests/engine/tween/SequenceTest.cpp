/*
 * Builds sequences of tweens, intervals and callbacks, steps them in 0.05 s frames and records
 * callbacks with the number of the frame they ran in. That trace is the main check: it shows when
 * an event fires and the order of events that share a frame. The tween manager steps the sequence,
 * which in turn drives the tweens nested in it, so killing, completing or looping the sequence
 * carries over to them. A sequence has to be put together before its first step.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/base/Log.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// 0.05 s frames keep the timelines below countable by hand.
constexpr float kStep = 0.05f;

struct SequenceTest : TweenFixture {
  std::vector<std::string> trace;
  int frame = 0;

  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      Frame(kStep);
    }
  }
  Tween::Callback Note(const std::string& what) {
    // Reads `frame` when the callback runs, not when it is made.
    return [this, what] { trace.push_back(std::to_string(frame) + " " + what); };
  }
  // A linear float tween that notes its start and end.
  TweenPtr Move(float& value, float end, float duration, const std::string& name) {
    // Getter and setter keep a reference to the caller's float, which has to outlive the tween's
    // last step.
    return To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        ->SetEase(Ease::Linear)
        ->OnStart(Note(name + " start"))
        ->OnComplete(Note(name + " end"));
  }
};

TEST_F(SequenceTest, PlacesTweensIntervalsAndCallbacksOnOneTimeline) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  auto s = Sequence::Create();
  s->Append(Move(a, 1.0f, 0.2f, "a"))                     // 0.1 .. 0.3 after the prepend below
      ->Join(Move(b, 1.0f, 0.1f, "b"))                    // 0.1 .. 0.2
      ->AppendInterval(0.1f)                              // 0.3 .. 0.4
      ->Append(Move(c, 1.0f, 0.2f, "c")->SetDelay(0.05f))  // 0.45 .. 0.65
      ->InsertCallback(0.05f, Note("inserted"))            // 0.15
      ->AppendCallback(Note("appended"))                   // 0.65
      ->PrependInterval(0.1f);
  s->OnStart(Note("sequence start"))->OnComplete(Note("sequence end"));
  // 0.1 + 0.2 + 0.1 + 0.05 + 0.2: the joined tween runs beside "a" and adds nothing, while the
  // delay of "c" counts.
  EXPECT_FLOAT_EQ(s->Duration(), 0.65f);
  EXPECT_EQ(TweenManager::Instance().Count(), 1u);  // the nested tweens belong to the sequence

  Step(5);  // 0.25
  EXPECT_NEAR(a, 0.75f, 1e-5f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, 0.0f);
  Step(10);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(c, 1.0f);
  // The frame is the time / 0.05: "inserted" at 0.15 falls on frame 3 and "c" starts at 0.45 on
  // frame 9. Three events share frame 13: the tween's end, then the callback placed behind it,
  // then the sequence's own end.
  EXPECT_EQ(trace, (std::vector<std::string>{"1 sequence start", "2 a start", "2 b start", "3 inserted", "4 b end",
                                             "6 a end", "9 c start", "13 c end", "13 appended", "13 sequence end"}));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, ChainedTweensStartFromWhereThePreviousOneLeftOff) {
  float x = 0.0f;
  auto s = Sequence::Create();
  // The second tween reads its start value when it begins, which gives 1. Read at creation it
  // would be 0, and x would be 1.5 at 0.15 s.
  s->Append(Move(x, 1.0f, 0.1f, "right"))->Append(Move(x, 3.0f, 0.1f, "further"));
  Step(3);  // 0.15: halfway from 1 to 3
  EXPECT_NEAR(x, 2.0f, 1e-5f);
  Step();
  EXPECT_EQ(x, 3.0f);
}

TEST_F(SequenceTest, AKilledSequenceRunsNoFurtherCallback) {
  float a = 0.0f, b = 0.0f;
  auto s = Sequence::Create();
  s->Append(Move(a, 1.0f, 0.1f, "a"))->AppendCallback(Note("between"))->Append(Move(b, 1.0f, 0.1f, "b"));
  s->OnUpdate(Note("update"))->OnComplete(Note("sequence end"));
  Step();
  s->Kill();
  Step(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"1 a start", "1 update"}));
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(SequenceTest, CompletingJumpsToTheEndFiringWhatRemains) {
  float a = 0.0f, b = 0.0f;
  auto s = Sequence::Create();
  s->Append(Move(a, 1.0f, 0.2f, "a"))->AppendCallback(Note("between"))->Append(Move(b, 2.0f, 0.2f, "b"));
  s->OnComplete(Note("sequence end"));
  Step();
  // No frame passes here, so the remaining events all fire in timeline order under frame 1.
  s->Complete();
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(trace,
            (std::vector<std::string>{"1 a start", "1 a end", "1 between", "1 b start", "1 b end", "1 sequence end"}));
}

TEST_F(SequenceTest, LoopingSequencesReplayTheirCallbacksAndRewindValues) {
  // A loop lasts two frames. On frame 2 a restarting sequence ends one loop and begins the next,
  // so its callback at time 0 fires again in that frame. A yoyo spends frames 3 and 4 going back,
  // and fires "cb" again on frame 4 as the third loop sets out.
  struct Case {
    LoopType type;
    std::vector<std::string> expected;
    float midSecondLoop;
  } cases[] = {
      {LoopType::Restart, {"1 cb", "2 a end", "2 step", "2 cb", "4 a end", "4 step"}, 0.5f},
      // Backwards passes fire nothing; the third loop plays forwards again.
      {LoopType::Yoyo, {"1 cb", "2 a end", "2 step", "4 step", "4 cb", "6 a end", "6 step"}, 0.5f},
  };
  for (const auto& c : cases) {
    trace.clear();
    frame = 0;
    float a = 0.0f;
    auto s = Sequence::Create();
    s->InsertCallback(0.0f, Note("cb"));
    s->Append(To<float>([&a] { return a; }, [&a](float v) { a = v; }, 1.0f, 0.1f)
                  ->SetEase(Ease::Linear)
                  ->OnComplete(Note("a end")));
    // An odd number of yoyo loops ends going forwards, at 1 like the restart case.
    s->SetLoops(c.type == LoopType::Yoyo ? 3 : 2, c.type)->OnStepComplete(Note("step"));
    Step(3);
    EXPECT_NEAR(a, c.midSecondLoop, 1e-5f);
    Step(5);
    EXPECT_EQ(trace, c.expected) << static_cast<int>(c.type);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(s->IsActive());
  }
}

TEST_F(SequenceTest, SpeedAppliesToTheWholeTimeline) {
  float a = 0.0f;
  auto s = Sequence::Create();
  s->Append(Move(a, 1.0f, 0.5f, "a"))->AppendCallback(Note("done"));
  s->SetSpeed(5.0f);
  Step(2);  // 0.1 s of real time plays all 0.5 s
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(trace.back(), "2 done");
}

TEST_F(SequenceTest, ALinkOnANestedTweenTakesTheWholeSequenceDown) {
  auto token = std::make_shared<int>(0);
  float a = 0.0f, b = 0.0f;
  auto s = Sequence::Create();
  s->Append(Move(a, 1.0f, 0.1f, "a")->SetLink(token))->Append(Move(b, 1.0f, 0.1f, "b"));
  s->OnComplete(Note("sequence end"));
  Step();
  // The link doesn't keep the token alive, so this expires it one frame before "a" would end.
  token.reset();
  Step(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"1 a start"}));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParentAndLoopWithIt) {
  float a = 0.0f, b = 0.0f;
  auto inner = Sequence::Create();
  inner->Append(Move(a, 1.0f, 0.1f, "a"))->AppendCallback(Note("inner cb"));
  auto outer = Sequence::Create();
  outer->AppendInterval(0.1f)->Append(inner)->Append(Move(b, 1.0f, 0.1f, "b"));
  outer->SetLoops(2)->OnComplete(Note("outer end"));
  // One pass is 0.1 + 0.1 + 0.1 s; passing true counts both loops.
  EXPECT_FLOAT_EQ(outer->Duration(true), 0.6f);
  Step(4);  // 0.2: the inner sequence has played, b has just begun
  EXPECT_EQ(a, 1.0f);
  EXPECT_NEAR(b, 0.0f, 1e-6f);
  Step(3);  // 0.35: second loop, rewound
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
  Step(5);
  // Events of the second loop come 6 frames after those of the first: "a end" on 4 and again on
  // 10. The starts are noted once, not per loop.
  EXPECT_EQ(trace, (std::vector<std::string>{"2 a start", "4 a end", "4 inner cb", "4 b start", "6 b end",
                                             "10 a end", "10 inner cb", "12 b end", "12 outer end"}));
}

TEST_F(SequenceTest, RejectsTweensItCannotOwnAndEditsOnceStarted) {
  std::vector<std::string> errors;
  LogSink previous = SetLogSink([&](LogLevel level, const std::string& m) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  float a = 0.0f;
  auto shared = Move(a, 1.0f, 0.1f, "shared");
  auto first = Sequence::Create();
  auto second = Sequence::Create();
  first->Append(shared);
  second->Append(shared);  // already in `first`
  second->Append(nullptr);
  auto running = Move(a, 1.0f, 1.0f, "running");
  // Starts both `first` and `running`, which closes them to the edits below.
  Step();
  second->Append(running);  // already started
  first->AppendInterval(1.0f);  // `first` has started
  SetLogSink(previous);
  EXPECT_EQ(errors.size(), 4u);
  EXPECT_FLOAT_EQ(first->Duration(), 0.1f);
  EXPECT_FLOAT_EQ(second->Duration(), 0.0f);
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstStep) {
  auto s = Sequence::Create();
  // With no duration the sequence still waits for a step, then fires its callback ahead of its own
  // end.
  s->AppendCallback(Note("only"))->OnComplete(Note("end"));
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"1 only", "1 end"}));
  EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

}  // namespace
}  // namespace engine
