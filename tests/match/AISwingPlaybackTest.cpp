/*
 * Plays planned opponent swings on a practice table and checks what the handle, the arrow and the
 * striker do over time. The fixture loads the table, gives the top side the turn and steps frames
 * on the process clock. AISwingPlayback::Play then works from a request, with the timings and the
 * aim, and a shot, with the final position, the errors and the impulse. The over-control event
 * marks the strike, and its listener records the count, time and place that the tests compare.
 */
#include "match/AISwingPlayback.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/practice/PracticePanel.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/shot/VirtualCue.h"
#include "game/table/TablePhysics.h"

namespace {

using engine::Vector2;

// A table with the top side to move and its handle resting on the baseline,
// stepped at 60 frames a second.
class Playback : public ::testing::Test {
 protected:
  // Tests also call this themselves to get a fresh table for their next case, so it clears the
  // count and seeds the random numbers alike each time. The current striker and handle are set by
  // hand after the turn change, with the handle at the middle of the top baseline.
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(3);
    overControls_ = 0;
    ShareClass::mode = Mode::Carrom;
    tree().RegisterScene("PlaybackTable", [](engine::Node& root) {
      engine::Node& canvas = root.AddChild("Canvas");
      canvas.SetSize({1080, 1920});
      PracticePanel::Build(canvas);
    });
    tree().LoadScene("PlaybackTable");
    Step();
    panel().Init(GameConfig::CuePos);
    panel().ChangeTurn(RoleType::AI);
    GameLogic::cue = GameLogic::aiCue;
    shot().aiVCue->UpdateVirtualCue(engine::Vector3{0.0f, 3.5f, 0.0f});
    shot().aiVCue->ShowVirtualCue();
    shot().virtualCue = shot().aiVCue;
    EventManager::StartListening(table_events::kOverControl, EventCallback<>(this, &Playback::OnOverControl));
  }
  // The listener is removed with a callback built from the same object and method as in SetUp.
  // Without that, a test that runs SetUp again could count one strike twice.
  void TearDown() override {
    EventManager::StopListening(table_events::kOverControl, EventCallback<>(this, &Playback::OnOverControl));
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }

  // Time and place are read inside the event, before later physics steps carry the striker away
  // from its spot.
  void OnOverControl() {
    ++overControls_;
    strikeTime_ = engine::GameTime().Time();
    strikerAt_ = GameLogic::aiCue->LocalPosition().XY();
  }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  // Looked up on each call, because a test that runs TearDown and SetUp gets a new panel and a
  // kept reference would still mean the old one.
  PracticePanel& panel() { return *tree().Find("Canvas/PracticePanel")->GetComponent<PracticePanel>(); }
  ShotInput& shot() { return *panel().shot; }
  void Step() { loop_.Step(1.0f / 60.0f); }
  void RunFor(double seconds) {
    // The 1e-9 below keeps rounding in the summed frame times from adding a frame.
    const double end = engine::GameTime().Time() + seconds;
    while (engine::GameTime().Time() < end - 1e-9) Step();
  }

  // Holds no feint; tests add those keys on top. The arrow test reads back angle2 and force2 as
  // the final aim and power.
  static EventArgs Request() {
    return EventArgs()
        .Set("waitTime1", 0.5)
        .Set("duration3", 0.8)
        .Set("angle2", 150.0)
        .Set("waitTime4", 0.2)
        .Set("duration4", 1.0)
        .Set("duration5", 1.5)
        .Set("force2", 0.8);
  }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
  int overControls_ = 0;
  double strikeTime_ = 0.0;
  Vector2 strikerAt_;
};

struct RequestCase {
  const char* name;
  EventArgs extra;
};

TEST_F(Playback, EveryRequestEndsInOneStrikeFromTheSlidToSpotWithThePlannedImpulse) {
  const std::vector<RequestCase> cases = {
      {"no feint", {}},
      {"feint slide", EventArgs().Set("x", -2.0).Set("duration1", 0.9).Set("waitTime2", 0.3)},
      {"feint slide and aim", EventArgs()
                                  .Set("x", 2.2)
                                  .Set("duration1", 0.8)
                                  .Set("waitTime2", 0.2)
                                  .Set("angle1", -170.0)
                                  .Set("offset1", 6.0)
                                  .Set("force1", 0.7)
                                  .Set("duration2", 1.0)
                                  .Set("waitTime3", 0.4)},
      // An aim feint without the slide it belongs to is not played.
      {"lone aim feint", EventArgs().Set("angle1", 30.0).Set("offset1", 1.0).Set("force1", 0.6)
                             .Set("duration2", 3.0).Set("waitTime3", 3.0)},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const RequestCase& c = cases[i];
    SCOPED_TRACE(c.name);
    // The framework has run SetUp for the first case and runs TearDown after the last, so only the
    // later cases start with a pair by hand.
    if (i > 0) {
      TearDown();
      SetUp();
    }
    EventArgs request = Request();
    // Not a structured binding: clang refuses to capture one in the lambda.
    for (const auto& entry : c.extra.Values()) std::visit([&](auto v) { request.Set(entry.first, v); }, entry.second);

    AISwingShot strike;
    strike.swingPosX = 1.25f;
    strike.forceOffset = 1.2f;
    strike.angleOffset = 0.5f;
    // The struck velocity is compared with this impulse alone, not with the request's angle and
    // force.
    strike.impulse = Vector2{-3.0f, -12.0f};
    const double start = engine::GameTime().Time();
    AISwingPlayback::Play(shot(), request, strike);

    // Both start at the handle's own x of 0 and keep its extremes, since the last slide to 1.25
    // hides where a feint went.
    float lowest = 0.0f, highest = 0.0f;
    // Play and Duration have to agree on which feints count: if only one of them included the lone
    // aim feint's 3 + 3 seconds, the strike would miss this time.
    const double length = AISwingPlayback::Duration(request);
    while (engine::GameTime().Time() < start + length - 0.05) {
      Step();
      lowest = std::min(lowest, shot().aiVCue->LocalPosition().x);
      highest = std::max(highest, shot().aiVCue->LocalPosition().x);
      ASSERT_EQ(overControls_, 0) << "struck before the timeline ended";
    }
    // A frame of 1/60 s is shorter than the 0.02 s physics step, so the velocity may show up a
    // frame late. It also means that at most one step has acted when the loop stops.
    for (int frame = 0; frame < 30 && GameLogic::aiCue->Velocity() == Vector2{}; ++frame) Step();
    ASSERT_EQ(overControls_, 1);
    EXPECT_NEAR(strikeTime_ - start, length, 0.05);
    EXPECT_NEAR(strikerAt_.x, 1.25f, 1e-3f);
    EXPECT_NEAR(strikerAt_.y, 3.5f, 1e-3f);
    EXPECT_FALSE(shot().aiVCue->Visible());
    EXPECT_FALSE(shot().aim->node->ActiveSelf());
    if (c.extra.Has("x")) {
      const float feintX = c.extra.GetFloat("x");
      // For a feint to -2 the first half decides, as highest is at least 0; for 2.2 the second
      // half does, and the final 1.25 falls short of it.
      EXPECT_TRUE(lowest <= feintX + 0.02f && highest >= feintX - 0.02f) << "the feint slide was not played";
    }

    // One physics step of the impulse: v = F·dt/m, less a little friction.
    const Vector2 expected = strike.impulse * (table_physics::kStep / table_physics::kStrikerMass);
    // Friction works against the motion, so it shortens the velocity without turning it: the
    // direction gets a tight tolerance and the length 15%.
    const Vector2 v = GameLogic::aiCue->Velocity();
    EXPECT_NEAR(v.Normalized().x, expected.Normalized().x, 0.02f);
    EXPECT_NEAR(v.Normalized().y, expected.Normalized().y, 0.02f);
    EXPECT_NEAR(v.Magnitude(), expected.Magnitude(), 0.15f * expected.Magnitude());

    RunFor(3.0);
    EXPECT_EQ(overControls_, 1) << "a playback strikes once";
  }
}

TEST_F(Playback, AKilledPlaybackStrikesNothingAndSendsNoOverControl) {
  const double killTimes[] = {0.1, 1.2, 2.4};  // thinking, sliding, building power
  for (double killAfter : killTimes) {
    SCOPED_TRACE(killAfter);
    if (killAfter != killTimes[0]) {
      TearDown();
      SetUp();
    }
    AISwingShot strike;
    strike.swingPosX = -1.0f;
    // Not zero, so that a strike after the kill would show in the velocity.
    strike.impulse = Vector2{0.0f, -20.0f};
    AISwingPlayback::Play(shot(), Request(), strike);
    RunFor(killAfter);
    shot().KillAiSwing();
    // Gives any step left over from the killed playback time to run before the checks.
    RunFor(5.0);
    EXPECT_EQ(overControls_, 0);
    EXPECT_FALSE(GameLogic::aiCue->GetNode().ActiveSelf());
    EXPECT_EQ(GameLogic::aiCue->Velocity(), Vector2{});
    EXPECT_FALSE(shot().aim->node->ActiveSelf());
  }
}

TEST_F(Playback, TheArrowShowsTheAimWithItsErrorAndTheScaledPowerBeforeTheStrike) {
  AISwingShot strike;
  strike.swingPosX = 0.5f;
  strike.forceOffset = 1.1f;
  strike.angleOffset = -0.8f;
  strike.impulse = Vector2{0.0f, -10.0f};
  AISwingPlayback::Play(shot(), Request(), strike);
  // Stops about two frames early, while the arrow has its final values but is still shown; the
  // strike hides it.
  RunFor(AISwingPlayback::Duration(Request()) - 0.03);
  ASSERT_EQ(overControls_, 0);
  EXPECT_TRUE(shot().aim->node->ActiveSelf());
  // The force error multiplies, 0.8 × 1.1 = 0.88, and the angle error adds, 150 - 0.8 = 149.2. The
  // tolerances are smaller than either error's effect, so leaving one out fails.
  EXPECT_NEAR(shot().aim->localScale(), 0.8f * 1.1f, 0.02f);
  EXPECT_NEAR(shot().aim->GetNode().LocalRotation(), 150.0f - 0.8f, 0.3f);
}

}  // namespace
