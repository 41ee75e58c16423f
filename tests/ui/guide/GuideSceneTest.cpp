// The tutorial's scene, headless at 60 frames a second: its entry, the two
// demonstrations, the player's slide and shot, the reset after a miss, the
// end popup and the back key in every step.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "../SceneFixture.h"
#include "core/EventManager.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/guide/GuideManager.h"
#include "game/hud/HudText.h"
#include "game/hud/TableScreenBuild.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotMath.h"
#include "game/shot/VirtualCue.h"
#include "ui/popup/PopupManager.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kUnit = table_screen::kUnit;
constexpr float kSliderCanvasY = 960.0f + 610.0f;
constexpr float kSliderHalf = (900.0f - 104.0f) / 2.0f;  // the grip's travel either side of the centre

std::vector<const Ball*>& Goals() {
  static std::vector<const Ball*> goals;
  return goals;
}
void RecordGoal(Ball* ball, Hole*) { Goals().push_back(ball); }

class GuideScene : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Goals().clear();
    EventManager::StartListening(table_events::kGoal, EventCallback<Ball*, Hole*>(&RecordGoal));
    tree().LoadScene("Guide");
    Step();
  }
  void TearDown() override {
    EventManager::StopListening(table_events::kGoal, EventCallback<Ball*, Hole*>(&RecordGoal));
    SceneFixture::TearDown();
  }

  GuideManager& manager() { return *tree().Find("Canvas/GuideManager")->GetComponent<GuideManager>(); }
  engine::Slider& slider() { return *manager().slider; }
  Vector3 Handle() { return manager().vCue->LocalPosition(); }
  std::string FrontPopup() {
    Popup* front = PopupManager::Instance() != nullptr ? PopupManager::Instance()->CurrentPopup() : nullptr;
    return front == nullptr ? "none" : PopupTypeName(front->kind);
  }
  bool Active(engine::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
  static Vector2 BoardToCanvas(Vector2 board) {
    return {540.0f + board.x * kUnit, 960.0f - (board.y + table_screen::kBoardY) * kUnit};
  }
  static float SliderCanvasX(float value) { return 540.0f + (2.0f * value - 1.0f) * kSliderHalf; }

  void Drag(Vector2 from, Vector2 to, bool release = true) {
    tree().PointerMove(from);
    tree().PointerDown(from);
    Step();
    for (int i = 1; i <= 8; ++i) {
      tree().PointerMove(from + (to - from) * (static_cast<float>(i) / 8.0f));
      Step();
    }
    if (!release) return;
    tree().PointerUp(to);
    Step();
  }

  // --- bringing the tutorial to a step
  void ToStartPopup() {
    ASSERT_TRUE(RunUntil([&] { return FrontPopup() == "GuideStart"; }, 3.0));
  }
  void ToPlacement() {
    ToStartPopup();
    Click("Canvas/PopupRoot/GuideStart/Continue");
    RunFor(0.5);
    ASSERT_EQ(manager().State(), GuideState::Placement);
  }
  // The grip, pressed where it stands, dragged to `value` and let go.
  void SlideTo(float value, bool release = true) {
    Drag({SliderCanvasX(slider().Value()), kSliderCanvasY}, {SliderCanvasX(value), kSliderCanvasY}, release);
  }
  void ToAiming() {
    ToPlacement();
    SlideTo(0.0f);  // the handle at x = -2.8
    ASSERT_EQ(manager().State(), GuideState::Aiming);
  }
  // A drag from the handle `length` board units the way opposite to
  // `shot` (a direction on the board): the player's pull.
  void Pull(Vector2 shot, float length) {
    const Vector2 from = BoardToCanvas(Handle().XY());
    const Vector2 back = shot.Normalized() * -length;
    Drag(from, from + Vector2{back.x * kUnit, -back.y * kUnit});
  }
  // A shot from the handle at the point from which the striker sends the
  // puck straight at the top-right pocket.
  void PotShot(float power = 0.8f) {
    const Vector2 puck = GameConfig::GuidePos.XY();
    const Vector2 toPocket = (ShareClass::HolesPos[1].XY() - puck).Normalized();
    const Vector2 contact = puck - toPocket * 0.65f;
    Pull(contact - Handle().XY(), power * ShotMath::kFullPowerDistance);
  }
  bool Rests() { return GameLogic::IsAllBallStatic(); }
  // Sends the piece towards the board's centre, fast enough to roll on for
  // a good second: the shot's end must wait for it.
  static void KeepRolling(Ball* ball) {
    ASSERT_NE(ball, nullptr);
    ball->SetVelocity(ball->LocalPosition().XY().Normalized() * -6.0f);
  }
};

TEST_F(GuideScene, TheHandleComesInThenTheStartPopupOpensThePlacementStep) {
  RunFor(0.4);
  EXPECT_LT(Handle().y, -6.0f) << "waits below the board first";
  EXPECT_FALSE(GameManagerBase::canCtrl);
  ToStartPopup();
  EXPECT_FLOAT_EQ(Handle().y, -3.5f);
  EXPECT_EQ(manager().State(), GuideState::Entry);
  EXPECT_FALSE(Active(&slider().GetNode()));
  ASSERT_NE(GameLogic::cue, nullptr);
  EXPECT_FALSE(GameLogic::cue->GetNode().ActiveSelf()) << "the striker is struck for real only";

  Click("Canvas/PopupRoot/GuideStart/Continue");
  RunFor(0.5);
  EXPECT_EQ(manager().State(), GuideState::Placement);
  EXPECT_EQ(FrontPopup(), "none");
  EXPECT_TRUE(GameManagerBase::canCtrl);
  EXPECT_TRUE(Active(&slider().GetNode()));
  EXPECT_EQ(manager().topTipText->String(), hud_text::Localize("MoveGuide"));
  EXPECT_TRUE(GameLogic::balls.empty()) << "the puck comes with the aim step";
}

TEST_F(GuideScene, TheSliderDemonstrationLoopsAndDrivesTheHandle) {
  ToPlacement();
  float lowest = 1.0f, highest = 0.0f;
  for (int frame = 0; frame < 4 * 60 * 5; ++frame) {  // about four loops of 4.5 s
    Step();
    lowest = std::min(lowest, slider().Value());
    highest = std::max(highest, slider().Value());
    ASSERT_NEAR(Handle().x, ShotMath::SliderToX(slider().Value()), 1e-4f);
    ASSERT_FLOAT_EQ(Handle().y, -3.5f);
  }
  EXPECT_NEAR(lowest, 0.0f, 1e-5f);
  EXPECT_NEAR(highest, 1.0f, 1e-5f);
  ASSERT_TRUE(manager().sliderFingerSeq);
  EXPECT_TRUE(manager().sliderFingerSeq->IsPlaying());
  EXPECT_GE(manager().sliderFingerSeq->CompletedLoops(), 4);
  EXPECT_FALSE(manager().step1) << "watching teaches nothing";
  EXPECT_EQ(manager().State(), GuideState::Placement);
}

TEST_F(GuideScene, ReleasingTheSliderShortOfTheReachKeepsPlacementAndRestartsTheDemonstration) {
  ToPlacement();
  RunFor(1.0);
  SlideTo(0.7f, false);  // x = 0.56: held, not far enough
  EXPECT_TRUE(manager().click);
  EXPECT_FALSE(manager().sliderFingerSeq->IsPlaying()) << "paused while held";
  EXPECT_FALSE(Active(manager().sliderFinger));
  EXPECT_TRUE(Active(manager().guideStriker));
  EXPECT_NEAR(Handle().x, ShotMath::SliderToX(0.7f), 0.02f);

  tree().PointerUp({SliderCanvasX(0.7f), kSliderCanvasY});
  Step();
  EXPECT_FALSE(manager().step1);
  EXPECT_EQ(manager().State(), GuideState::Placement);
  ASSERT_TRUE(manager().sliderFingerSeq);
  EXPECT_TRUE(manager().sliderFingerSeq->IsPlaying());
  EXPECT_LE(manager().sliderFingerSeq->Elapsed(), 0.05f) << "from its beginning";
  EXPECT_TRUE(Active(manager().sliderFinger));
  EXPECT_FALSE(Active(manager().guideStriker));

  // A drag past the reach ends the step, at the release.
  SlideTo(0.85f, false);  // x = 1.96
  EXPECT_TRUE(manager().step1);
  EXPECT_FALSE(manager().sliderFingerSeq) << "stopped for good";
  EXPECT_EQ(manager().State(), GuideState::Placement) << "until the release";
  tree().PointerUp({SliderCanvasX(0.85f), kSliderCanvasY});
  Step();
  EXPECT_EQ(manager().State(), GuideState::Aiming);
  EXPECT_FALSE(Active(&slider().GetNode()));
  ASSERT_EQ(GameLogic::balls.size(), 1u);
  EXPECT_EQ(GameLogic::balls[0]->type, BallType::Black);
  EXPECT_FLOAT_EQ(GameLogic::balls[0]->LocalPosition().x, 4.15f);
  EXPECT_FLOAT_EQ(GameLogic::balls[0]->LocalPosition().y, 4.15f);
  EXPECT_TRUE(Active(manager().holeLight));
  EXPECT_TRUE(Active(&manager().midTipText->GetNode()));
  EXPECT_EQ(manager().topTipText->String(), hud_text::Localize("AimGuide"));
  EXPECT_TRUE(manager().aimFingerSeq);
}

TEST_F(GuideScene, PressingTheHandleDuringPlacementStartsNoAim) {
  ToPlacement();
  ASSERT_TRUE(GameManagerBase::canCtrl);
  Pull({0, 1}, 1.6f);
  EXPECT_FALSE(manager().aiming);
  EXPECT_EQ(manager().State(), GuideState::Placement);
  EXPECT_FALSE(GameLogic::cue->GetNode().ActiveSelf());
  EXPECT_TRUE(manager().vCue->Visible());
  EXPECT_TRUE(GameManagerBase::canCtrl);
  RunFor(2.0);
  EXPECT_EQ(manager().State(), GuideState::Placement);
}

TEST_F(GuideScene, APullOfAtMostTheMinimumPowerIsNoShotAndTheDemonstrationRestarts) {
  ToAiming();
  RunFor(1.0);
  for (float length : {0.3f, 0.58f}) {  // power 0.15 and just under 0.3
    SCOPED_TRACE(length);
    Pull({0, 1}, length);
    EXPECT_FALSE(manager().aiming);
    EXPECT_EQ(manager().State(), GuideState::Aiming);
    EXPECT_FALSE(GameLogic::cue->GetNode().ActiveSelf());
    EXPECT_TRUE(manager().vCue->Visible());
    ASSERT_TRUE(manager().aimFingerSeq);
    EXPECT_TRUE(manager().aimFingerSeq->IsPlaying());
    EXPECT_TRUE(Active(manager().aimFinger));
  }
}

TEST_F(GuideScene, TheAimDemonstrationLoopsAroundTheWayToThePuck) {
  ToAiming();
  const float a = GuideManager::AngleToTarget(Handle().XY(), GameConfig::GuidePos.XY());
  EXPECT_GT(a, 30.0f);
  EXPECT_LT(a, 50.0f);
  float lowest = 1e9f, highest = -1e9f, strongest = 0.0f;
  for (int frame = 0; frame < 3 * 60 * 6; ++frame) {  // about three loops of 5.25 s
    Step();
    const float r = manager().aim->GetNode().LocalRotation();
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
    strongest = std::max(strongest, manager().aim->localScale());
  }
  EXPECT_NEAR(lowest, -a - 15.0f, 0.5f);
  EXPECT_NEAR(highest, -a + 15.0f, 0.5f);
  EXPECT_FLOAT_EQ(strongest, 1.0f);
  EXPECT_GE(manager().aimFingerSeq->CompletedLoops(), 3);
  EXPECT_EQ(manager().State(), GuideState::Aiming);
  EXPECT_FALSE(GameLogic::cue->GetNode().ActiveSelf());
}

TEST_F(GuideScene, AMissResetsThePuckAndTheHandleAndTheDemonstrationRestarts) {
  ToAiming();
  // A thin cut sends the puck up into the top cushion, clear of the pocket.
  const Vector2 contact = GameConfig::GuidePos.XY() - Vector2{0.0f, 0.65f};
  Pull(contact - Handle().XY(), 1.4f);
  EXPECT_EQ(manager().State(), GuideState::Rolling);
  EXPECT_FALSE(GameManagerBase::canCtrl);
  EXPECT_FALSE(manager().vCue->Visible());
  EXPECT_TRUE(GameLogic::cue->GetNode().ActiveSelf());
  RunFor(1.1);
  KeepRolling(manager().black);
  // The reset begins (the handle shows again) only once everything rests.
  bool puckMoved = false;
  double shotSeconds = 1.1;
  ASSERT_TRUE(RunUntil([&] {
    if (manager().black != nullptr && Vector2::Distance(manager().black->LocalPosition().XY(), {4.15f, 4.15f}) > 0.1f)
      puckMoved = true;
    shotSeconds += 1.0 / 60.0;
    return manager().vCue->Visible();
  }, 20.0));
  EXPECT_TRUE(puckMoved);
  EXPECT_TRUE(Rests());
  EXPECT_GT(shotSeconds, 2.0) << "the nudged puck rolled past the first rest tests";
  EXPECT_EQ(manager().State(), GuideState::Rolling) << "until the handle is back";
  ASSERT_TRUE(RunUntil([&] { return manager().State() == GuideState::Aiming; }, 2.0));
  EXPECT_FALSE(manager().step2);
  EXPECT_EQ(FrontPopup(), "none");
  ASSERT_NE(manager().black, nullptr);
  EXPECT_NEAR(manager().black->LocalPosition().x, 4.15f, 1e-4f);
  EXPECT_NEAR(manager().black->LocalPosition().y, 4.15f, 1e-4f);
  EXPECT_NEAR(Handle().x, 0.0f, 1e-4f);
  EXPECT_NEAR(Handle().y, -3.5f, 1e-4f);
  EXPECT_TRUE(manager().vCue->Visible());
  EXPECT_FALSE(GameLogic::cue->GetNode().ActiveSelf());
  EXPECT_TRUE(GameManagerBase::canCtrl);
  ASSERT_TRUE(manager().aimFingerSeq);
  EXPECT_TRUE(Active(manager().aimFinger));

  // From the centre of the baseline the player may pot it next.
  PotShot();
  ASSERT_TRUE(RunUntil([&] { return FrontPopup() == "GuideOver"; }, 20.0));
}

TEST_F(GuideScene, APocketedStrikerWithoutThePuckStillResets) {
  ToAiming();
  // Straight at the bottom-left pocket, from x = -2.8 on the baseline.
  Pull(ShareClass::HolesPos[3].XY() - Handle().XY(), 1.2f);
  ASSERT_TRUE(RunUntil([&] { return manager().State() == GuideState::Aiming; }, 20.0));
  ASSERT_EQ(Goals().size(), 1u);
  EXPECT_TRUE(Goals()[0]->IsStriker());
  EXPECT_FALSE(manager().step2);
  ASSERT_NE(manager().black, nullptr);
  EXPECT_NEAR(manager().black->LocalPosition().x, 4.15f, 1e-4f);
  EXPECT_NEAR(Handle().y, -3.5f, 1e-4f);
  EXPECT_TRUE(GameManagerBase::canCtrl);

  // The pocketed striker plays again at the next shot.
  PotShot();
  ASSERT_TRUE(RunUntil([&] { return FrontPopup() == "GuideOver"; }, 20.0));
}

TEST_F(GuideScene, ThePocketedPuckShowsTheEndPopupOnlyOnceEverythingRests) {
  ToAiming();
  PotShot();
  RunFor(1.0);
  ASSERT_TRUE(manager().step2);
  EXPECT_EQ(manager().black, nullptr);
  EXPECT_TRUE(GameLogic::balls.empty()) << "the puck is gone";
  // A nudge just before the first rest test keeps the striker rolling past it.
  KeepRolling(GameLogic::cue);
  RunFor(0.6);
  ASSERT_FALSE(Rests());
  EXPECT_EQ(FrontPopup(), "none");
  ASSERT_TRUE(RunUntil([&] { return FrontPopup() == "GuideOver"; }, 20.0));
  EXPECT_TRUE(Rests());
  EXPECT_EQ(manager().State(), GuideState::Done);
  EXPECT_FALSE(GameManagerBase::canCtrl);
}

// Each way out of the end popup: its button and the back key.
TEST_F(GuideScene, TheEndPopupGoesHomeWithDiscPoolAndTheLowestStake) {
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "button" : "back key");
    if (!byButton) {
      tree().LoadScene("Guide");
      Step();
    }
    ShareClass::mode = Mode::Carrom;
    GameData::SetPledge(3);
    ToAiming();
    PotShot();
    ASSERT_TRUE(RunUntil([&] { return FrontPopup() == "GuideOver"; }, 20.0));
    RunFor(0.5);
    if (byButton)
      Click("Canvas/PopupRoot/GuideOver/Now");
    else
      tree().BackKey();
    RunFor(0.5);
    EXPECT_TRUE(AtHome());
    EXPECT_EQ(ShareClass::mode, Mode::DiscPool);
    EXPECT_EQ(ShareClass::pledgeIndex, 0);
  }
}

// The back key leaves for home from every step; the start popup takes it
// as its continue button.
TEST_F(GuideScene, TheBackKeyGoesHomeInEveryStepButTheStartPopupTakesIt) {
  struct Case {
    const char* step;
    std::function<void()> reach;
  };
  const std::vector<Case> cases = {
      {"entry", [&] { RunFor(1.0); }},
      {"placement", [&] { ToPlacement(); }},
      {"placement, slider held", [&] { ToPlacement(); SlideTo(0.6f, false); }},
      {"aiming", [&] { ToAiming(); }},
      {"rolling", [&] { ToAiming(); Pull({0, 1}, 1.2f); ASSERT_EQ(manager().State(), GuideState::Rolling); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    tree().LoadScene("Guide");
    Step();
    c.reach();
    tree().BackKey();
    Step();
    Step();
    EXPECT_TRUE(AtHome());
  }

  tree().LoadScene("Guide");
  Step();
  ToStartPopup();
  tree().BackKey();
  RunFor(0.5);
  EXPECT_FALSE(AtHome());
  EXPECT_EQ(manager().State(), GuideState::Placement);
  EXPECT_EQ(FrontPopup(), "none");
}

}  // namespace
