/*
 * Drives the shot input with pointer events in a small headless scene and checks the handle,
 * slider, aim arrow and guide line. SetUp builds the board, slider and controller and wires them
 * together; Open then plays the opening animation, which the tests run before they touch anything.
 * Pointer positions are computed in canvas units from board or slider positions, and a frame is
 * stepped after an event so that its effect can be read. Static state such as the piece lists and
 * canCtrl is shared between tests, so process state is reset before and after each one.
 */
#include "game/shot/ShotInput.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Slider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/shot/Aim.h"
#include "game/shot/GameManagerBase.h"
#include "game/shot/ShotMath.h"
#include "game/shot/VirtualCue.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kUnit = 1000.0f / 12.0f;  // layout units per board unit
constexpr float kSliderWidth = 900.0f;
constexpr float kSliderY = -700.0f;

// Lives outside the fixture because the listener is a plain function; SetUp zeroes it, as it
// outlasts a single test.
int overControlCount = 0;
void CountOverControl() { ++overControlCount; }

// A board with the shot input, a placement slider under it and a plain
// controller, run headless at 60 frames a second.
class ShotScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    GameLogic::ClearLists();
    overControlCount = 0;
    EventManager::StartListening(table_events::kOverControl, EventCallback<>(&CountOverControl));
    tree().RegisterScene("ShotTest", [this](engine::Node& root) {
      engine::Node& board = root.AddChild("Board");
      board.SetLocalScale(kUnit);
      shot_ = &board.AddComponent<ShotInput>();
      engine::Node& sliderNode = root.AddChild("Slider");
      sliderNode.SetSize({kSliderWidth, 120.0f});
      sliderNode.SetLocalPosition({0.0f, kSliderY});
      slider_ = &sliderNode.AddComponent<engine::Slider>();
      controller_ = &root.AddChild("Controller").AddComponent<GameManagerBase>();
    });
    tree().LoadScene("ShotTest");
    // Runs one frame without advancing time before the parts are wired together.
    loop_.Step(0.0f);
    shot_->BindSlider(*slider_, -3.5f, false);
    shot_->SetSlider(slider_);
    shot_->SetController(controller_);
    // The middle of the slider, matching the handle's expected x of 0 after opening.
    slider_->SetValue(0.5f);
  }
  void TearDown() override {
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  // Steps frames of 1/60 s, so 0.6 s takes about 36. The 1e-9 margin stops rounding in the summed
  // time from adding a frame.
  void RunFor(double seconds) {
    const double end = engine::GameTime().Time() + seconds;
    while (engine::GameTime().Time() < end - 1e-9) loop_.Step(1.0f / 60.0f);
  }
  // The canvas has its origin in a corner with y growing downwards, so board y is subtracted: the
  // handle at (0, -3.5) lies at about (540, 1251.7).
  static Vector2 BoardToCanvas(Vector2 board) { return {540.0f + board.x * kUnit, 960.0f - board.y * kUnit}; }
  // The slider's width is centred on x = 540: a value of 0.75 gives 540 + 900 * 0.25 = 765.
  static Vector2 SliderCanvas(float value) { return {540.0f + kSliderWidth * (value - 0.5f), 960.0f - kSliderY}; }
  void Open() {
    bool arrived = false;
    shot_->Openning(RoleType::Player, [&] { arrived = true; });
    RunFor(0.6);
    // A failing ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(arrived);
  }
  // Press on the handle, drag by `drag` board units, release.
  void DragAndRelease(Vector2 drag) {
    const Vector2 start = BoardToCanvas(shot_->GetVirtualCueLocalPos().XY());
    tree().PointerDown(start);
    loop_.Step(1.0f / 60.0f);
    tree().PointerMove(start + Vector2{drag.x * kUnit, -drag.y * kUnit});
    loop_.Step(1.0f / 60.0f);
    // Read before the pointer goes up, because a refused shot sets the scale back to 0 on release.
    lastPower_ = shot_->aim->localScale();
    tree().PointerUp(start + Vector2{drag.x * kUnit, -drag.y * kUnit});
    loop_.Step(1.0f / 60.0f);
  }

  engine::FrameLoop loop_{tree(), engine::GameTime()};
  // Filled by the scene builder; the components belong to their nodes, so the fixture never
  // deletes them.
  ShotInput* shot_ = nullptr;
  engine::Slider* slider_ = nullptr;
  GameManagerBase* controller_ = nullptr;
  float lastPower_ = 0.0f;
};

TEST_F(ShotScene, OpeningBringsTheHandleOntoTheBaseline) {
  VirtualCue& handle = *shot_->playerVCue;
  EXPECT_FALSE(handle.Visible());
  Open();
  EXPECT_TRUE(handle.Visible());
  EXPECT_EQ(shot_->virtualCue, &handle);
  EXPECT_NEAR(handle.LocalPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(handle.LocalPosition().y, -3.5f, 1e-5f);
  EXPECT_TRUE(handle.halo->GetNode().ActiveSelf());
  EXPECT_FALSE(handle.Animating());
}

TEST_F(ShotScene, SliderMovesTheHandleAndBlocksAimingWhileHeld) {
  Open();
  VirtualCue& handle = *shot_->playerVCue;
  tree().PointerDown(SliderCanvas(0.75f));
  loop_.Step(1.0f / 60.0f);
  EXPECT_NEAR(handle.LocalPosition().x, ShotMath::SliderToX(0.75f), 1e-3f);
  // With its collider off the handle cannot be grabbed, which is how a held slider blocks aiming.
  // The halo drops from 1.1 to 1.0 for the same time.
  EXPECT_FALSE(handle.ColliderEnabled());
  EXPECT_FLOAT_EQ(handle.halo->GetNode().LocalScale().x, 1.0f);

  tree().PointerMove(SliderCanvas(0.25f));
  loop_.Step(1.0f / 60.0f);
  EXPECT_NEAR(handle.LocalPosition().x, ShotMath::SliderToX(0.25f), 1e-3f);

  tree().PointerUp(SliderCanvas(0.25f));
  loop_.Step(1.0f / 60.0f);
  EXPECT_TRUE(handle.ColliderEnabled());
  EXPECT_FLOAT_EQ(handle.halo->GetNode().LocalScale().x, 1.1f);
  EXPECT_NEAR(handle.LocalPosition().x, ShotMath::SliderToX(0.25f), 1e-3f);
}

TEST_F(ShotScene, SliderAnimationLeavesTheHandleToItsTurnAnimation) {
  Open();
  slider_->SetValue(0.9f);
  // Read after SetValue and before the animation, so the last check shows that the slider's way
  // from 0.9 back to 0.5 does not drag the handle along.
  const float handleX = shot_->GetVirtualCueLocalPos().x;
  shot_->SliderMidAnimated(-3.5f);
  EXPECT_TRUE(shot_->sliderAnim);
  RunFor(0.6);
  EXPECT_FALSE(shot_->sliderAnim);
  EXPECT_NEAR(slider_->Value(), 0.5f, 1e-5f);
  EXPECT_NEAR(shot_->GetVirtualCueLocalPos().x, handleX, 1e-5f);
}

TEST_F(ShotScene, DragBelowTheMinimumIsARefusedShot) {
  Open();
  GameManagerBase::canCtrl = true;
  DragAndRelease({0.0f, -0.5f});
  // Power is half the drag distance in board units: 0.5 / 2 = 0.25. That is too little for a shot,
  // so no kOverControl event goes out, control is kept and the slider becomes usable again.
  EXPECT_NEAR(lastPower_, 0.25f, 1e-3f);
  EXPECT_EQ(overControlCount, 0);
  EXPECT_TRUE(GameManagerBase::canCtrl);
  EXPECT_FALSE(controller_->aim);
  EXPECT_FLOAT_EQ(shot_->aim->localScale(), 0.0f);
  EXPECT_FALSE(shot_->aim->node->ActiveSelf());
  EXPECT_TRUE(shot_->playerVCue->Visible());
  EXPECT_TRUE(shot_->playerVCue->halo->GetNode().ActiveSelf());
  EXPECT_TRUE(slider_->Interactable());
  EXPECT_FLOAT_EQ(slider_->GetNode().GroupAlpha(), 1.0f);
}

TEST_F(ShotScene, DragAimsAwayFromThePointerWithPowerFromDistance) {
  Open();
  GameManagerBase::canCtrl = true;
  const Vector2 start = BoardToCanvas(shot_->GetVirtualCueLocalPos().XY());
  tree().PointerDown(start);
  loop_.Step(1.0f / 60.0f);
  // The press alone starts aiming and dims and locks the slider; the arrow appears only with the
  // drag that follows.
  EXPECT_TRUE(controller_->aim);
  EXPECT_FALSE(slider_->Interactable());
  EXPECT_FLOAT_EQ(slider_->GetNode().GroupAlpha(), 0.5f);

  tree().PointerMove(start + Vector2{0.0f, kUnit});  // one board unit straight down
  loop_.Step(1.0f / 60.0f);
  EXPECT_NEAR(shot_->aim->localScale(), 0.5f, 1e-3f);
  EXPECT_TRUE(shot_->aim->node->ActiveSelf());
  EXPECT_FALSE(shot_->playerVCue->halo->GetNode().ActiveSelf());
  EXPECT_NEAR(shot_->aim->GetNode().LocalRotation(), 0.0f, 1e-3f);  // arrow points up the board
  // Dir points from the handle towards the pointer, so the shot goes the opposite way, as the
  // unrotated arrow shows.
  EXPECT_NEAR(shot_->aim->Dir().y, -1.0f, 1e-4f);

  tree().PointerMove(start + Vector2{-3.0f * kUnit, 0.0f});  // beyond full power, to the left
  loop_.Step(1.0f / 60.0f);
  // 3 board units would give 1.5, so the scale is capped at 1.
  EXPECT_FLOAT_EQ(shot_->aim->localScale(), 1.0f);
  EXPECT_NEAR(shot_->aim->Dir().x, -1.0f, 1e-4f);
}

TEST_F(ShotScene, NoAimingWithoutControl) {
  Open();
  GameManagerBase::canCtrl = false;
  // A drag of 1.5 would give a power of 0.75, so the zero below comes from the missing control and
  // not from a drag that is too short.
  DragAndRelease({0.0f, -1.5f});
  EXPECT_FALSE(controller_->aim);
  EXPECT_FLOAT_EQ(lastPower_, 0.0f);
  EXPECT_EQ(overControlCount, 0);
  EXPECT_TRUE(shot_->playerVCue->Visible());
}

TEST_F(ShotScene, ChangeTurnSwapsTheHandles) {
  Open();
  bool arrived = false;
  shot_->ChangeTurn(RoleType::AI, [&] { arrived = true; });
  // The swing line moves to the AI's baseline at once, before any frame of the animation has run.
  EXPECT_FLOAT_EQ(shot_->SwingLeftPos.y, 3.5f);
  RunFor(0.6);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(shot_->playerVCue->Visible());
  EXPECT_TRUE(shot_->aiVCue->Visible());
  EXPECT_EQ(shot_->virtualCue, shot_->aiVCue);
  EXPECT_NEAR(shot_->aiVCue->LocalPosition().y, 3.5f, 1e-5f);

  arrived = false;
  // The same side plays again, so its handle must still be showing afterwards.
  shot_->ComboTurn(RoleType::AI, [&] { arrived = true; });
  RunFor(0.6);
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(shot_->aiVCue->Visible());
}

TEST_F(ShotScene, OverlapTintFollowsThePieces) {
  Open();
  // SetUp emptied the piece lists, so nothing overlaps. The tint is then forced on, and OnSliderUp
  // has to test again and take it off.
  shot_->Check();
  EXPECT_FALSE(shot_->playerVCue->RedLight());
  shot_->ShowRedLight();
  EXPECT_TRUE(shot_->playerVCue->RedLight());
  shot_->OnSliderUp();
  EXPECT_FALSE(shot_->playerVCue->RedLight());
}

TEST_F(ShotScene, TheGuideEndsAtTheFirstPieceItWouldTouchAndMarksTheContact) {
  Open();
  GameManagerBase::canCtrl = true;
  Aim& aim = *shot_->aim;
  std::vector<Vector2> pieces;
  // The lambda reads the local vector each time it is called, so refilling pieces is enough to
  // change what the guide meets.
  aim.piecePositions = [&pieces] { return pieces; };
  const Vector2 start = BoardToCanvas(shot_->GetVirtualCueLocalPos().XY());
  tree().PointerDown(start);
  loop_.Step(1.0f / 60.0f);
  tree().PointerMove(start + Vector2{0.0f, 3.0f * kUnit});  // full power, straight up the board
  loop_.Step(1.0f / 60.0f);
  // Nothing in the way: the whole line, no ghost.
  EXPECT_FLOAT_EQ(aim.GuideShown(), 1.0f);
  EXPECT_FALSE(aim.ghost->GetNode().ActiveSelf());

  // A piece at (0, 0.5): the striker from (0, -3.5) touches it after 3.35;
  // the line starts 2.25 out at full power, so 1.1 of its length shows.
  const float length = aim.AimLineLength();
  pieces = {{0.0f, 0.5f}};
  // Moves the pointer one canvas unit further so that the aim is worked out with the new piece;
  // power is already capped and stays at 1.
  tree().PointerMove(start + Vector2{0.0f, 3.0f * kUnit + 1.0f});
  loop_.Step(1.0f / 60.0f);
  EXPECT_NEAR(aim.GuideShown(), 1.1f / length, 1e-3f);
  ASSERT_TRUE(aim.ghost->GetNode().ActiveSelf());
  // Measured from the handle along the aim: from -3.5 to 0.5 is 4, less 0.65 at contact, gives
  // 3.35.
  EXPECT_NEAR(aim.ghost->GetNode().LocalPosition().y, 3.35f, 1e-3f);
  EXPECT_FLOAT_EQ(aim.AimLineLength(), length) << "the length rule itself is kept";

  // Backwards: the frame behind the baseline is 1.225 away, inside the arrow.
  tree().PointerMove(start + Vector2{0.0f, -3.0f * kUnit});
  loop_.Step(1.0f / 60.0f);
  // The frame at 1.225 comes before the line's start at 2.25, so none of the line shows, yet the
  // ghost still marks the contact.
  EXPECT_FLOAT_EQ(aim.GuideShown(), 0.0f);
  EXPECT_NEAR(aim.ghost->GetNode().LocalPosition().y, 1.225f, 1e-3f);
  tree().PointerUp(start);
  loop_.Step(1.0f / 60.0f);
}

}  // namespace
