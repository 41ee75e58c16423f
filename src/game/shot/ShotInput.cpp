/*
 * Turns slider and pointer input into a strike. The slider places the current handle on its
 * baseline, a drag sets the arrow's turn and scale, and Shoot reads both back from the arrow to
 * push GameLogic::cue. Handle events go out to the bound controller, while virtualCue decides
 * which of the two handles the aiming and slider methods act on. Openning and ComboTurn switch
 * that handle along with the baseline ends SwingRevise searches. Awake must come before these
 * calls, since it makes the handles and the arrow; the controller and slider are borrowed and
 * checked through life tokens.
 */
#include "game/shot/ShotInput.h"

#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Slider.h"
#include "engine/scene/NodeTweens.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/shot/Aim.h"
#include "game/shot/BaselineGeometry.h"
#include "game/shot/GameManagerBase.h"
#include "game/shot/ShotMath.h"
#include "game/shot/SliderPressRelay.h"
#include "game/shot/VirtualCue.h"

using engine::Node;
using engine::Vector2;
using engine::Vector3;

namespace {

const Vector3 kLeftDown{-2.8f, -3.5f, 0.0f};
const Vector3 kRightDown{2.8f, -3.5f, 0.0f};
const Vector3 kLeftUp{-2.8f, 3.5f, 0.0f};
const Vector3 kRightUp{2.8f, 3.5f, 0.0f};

VirtualCue& MakeHandle(Node& root, const char* name, RoleType side, float y, ShotInput& owner) {
  Node& node = root.AddChild(name);
  VirtualCue& cue = node.AddComponent<VirtualCue>();
  cue.side = side;
  cue.SetOwner(&owner);
  cue.UpdateVirtualCue(Vector3{0.0f, y, 0.0f});
  node.SetActive(false);  // hidden until its side's first turn animation
  return cue;
}

}  // namespace

void ShotInput::Awake() {
  Node& root = GetNode();
  playerVCue = &MakeHandle(root, "PlayerVirtualCue", RoleType::Player, -3.5f, *this);
  aiVCue = &MakeHandle(root, "AIVirtualCue", RoleType::AI, 3.5f, *this);
  virtualCue = playerVCue;
  aim = &root.AddChild("Aim").AddComponent<::Aim>();
  // Reads GameLogic::balls afresh on each call, so the positions are current ones, and captures
  // nothing, so it does not depend on this component staying alive.
  aim->piecePositions = [] {
    std::vector<Vector2> centres;
    centres.reserve(GameLogic::balls.size());
    for (const Ball* ball : GameLogic::balls) centres.push_back(ball->LocalPosition().XY());
    return centres;
  };
  aim->Hide();
}

// Only the opponent's striker index is kept here, for Openning to hand to the arrow; the player's
// is read from GameData at that moment.
void ShotInput::InitCues(int playerStriker, int playerHalo, int aiStriker, int aiHalo) {
  playerVCue->Init(playerStriker, playerHalo);
  aiVCue->Init(aiStriker, aiHalo);
  aiStrikerIndex = aiStriker;
}

void ShotInput::SetController(GameManagerBase* controller) {
  controller_ = controller;
  // A null controller leaves an empty token, which counts as expired, so Controller() then returns
  // null just as it does once the controller's node is gone.
  controllerLife_ = controller != nullptr ? controller->GetNode().LifeToken() : std::weak_ptr<void>{};
  if (controller != nullptr) controller->BindShotInput(this);
}

GameManagerBase* ShotInput::Controller() const { return controllerLife_.expired() ? nullptr : controller_; }

void ShotInput::SetSlider(engine::Slider* slider) {
  slider_ = slider;
  sliderLife_ = slider != nullptr ? slider->GetNode().LifeToken() : std::weak_ptr<void>{};
}

engine::Slider* ShotInput::Slider() const { return sliderLife_.expired() ? nullptr : slider_; }

// Does not make this the slider that Slider() returns; SetSlider does that. The callbacks test the
// life token because the slider may outlive this component. canCtrl is read when the event comes,
// not at binding, and value changes are never held back by it.
void ShotInput::BindSlider(engine::Slider& slider, float baselineY, bool requireCanCtrl) {
  const std::weak_ptr<void> life = GetNode().LifeToken();
  slider.onValueChanged.AddListener([this, life](float value) {
    if (!life.expired()) OnSliderValueChange(value);
  });
  SliderPressRelay::Attach(
      slider,
      [this, life, baselineY, requireCanCtrl] {
        if (!life.expired() && (!requireCanCtrl || GameManagerBase::canCtrl)) OnSliderDown(baselineY);
      },
      [this, life, requireCanCtrl] {
        if (!life.expired() && (!requireCanCtrl || GameManagerBase::canCtrl)) OnSliderUp();
      });
}

// --- aiming and the strike

void ShotInput::OnAimBegin() {
  HideSlider();
  // Shoot takes its power from the arrow's scale, so zero here is what makes a release without a
  // drag fall short.
  aim->SetLocalScale(0.0f);
}

// The arrow stores the shot between drag and release: its rotation is the direction, its scale the
// power. A drag of 0.5 gives power 0.25, under 0.3, so the halo shows; a drag of 1 gives 0.5 and
// hides it.
void ShotInput::Aim(Vector2 dir, float distance) {
  aim->Place(virtualCue->LocalPosition(), ShotMath::ArrowRotation(dir));
  aim->SetLocalScale(ShotMath::PowerFromDistance(distance));
  if (aim->localScale() < ShotMath::kMinPower)
    virtualCue->ShowHalo();
  else
    virtualCue->HideHalo();
}

// Returns true only when the force was applied. Too little power or a missing striker brings the
// halo back, and the handle stays in place for another try.
bool ShotInput::Shoot() {
  const float power = aim->localScale();
  bool struck = false;
  if (ShotMath::IsShot(power)) {
    Striker* striker = GameLogic::cue;
    if (striker == nullptr) {
      engine::LogError("ShotInput::Shoot: no striker for the side to move (GameLogic::cue is null); shot refused");
      virtualCue->ShowHalo();
    } else {
      virtualCue->HideVirtualCue();
      // ChangeTurn and ComboTurn switch the striker's node off, so it is switched on and moved to
      // the handle's place before it is pushed.
      striker->GetNode().SetActive(true);
      striker->SetLocalPosition(virtualCue->LocalPosition());
      striker->AddForce(ShotMath::StrikeForce(aim->Dir(), power, GameData::StrikerForce()));
      if (GameLogic::queen != nullptr) GameLogic::queen->HideHalo();
      struck = true;
    }
  } else {
    virtualCue->ShowHalo();
  }
  aim->Hide();
  return struck;
}

std::vector<Vector3> ShotInput::PiecePositions() const {
  std::vector<Vector3> positions;
  positions.reserve(GameLogic::balls.size());
  for (const Ball* ball : GameLogic::balls) positions.push_back(ball->LocalPosition());
  return positions;
}

// Compares centres in the board plane and stops at the first overlap. With the handle at (0,
// -3.5), a piece at (0.4, -3) is about 0.64 away and tints it; exactly 0.65 counts as free.
void ShotInput::Check() {
  const Vector2 handle = virtualCue->LocalPosition().XY();
  for (const Vector3& piece : PiecePositions()) {
    if (Vector2::Distance(piece.XY(), handle) < kClearance) {
      virtualCue->ShowRedLight();
      return;
    }
  }
  virtualCue->HideRedLight();
}

// --- slider

void ShotInput::ShowSlider() {
  if (engine::Slider* slider = Slider()) {
    slider->SetInteractable(true);
    slider->GetNode().SetGroupAlpha(1.0f);
  }
}

void ShotInput::HideSlider() {
  if (engine::Slider* slider = Slider()) {
    slider->SetInteractable(false);
    slider->GetNode().SetGroupAlpha(0.5f);
  }
}

// Going through the slider value and back clamps x to the baseline: 3.5 becomes 1.125, which
// SliderToX returns as 2.8.
void ShotInput::UpdateSlider(float x) {
  if (engine::Slider* slider = Slider()) slider->SetValue(ShotMath::XToSlider(x));
  // The slider moves the handle through OnSliderValueChange when it is
  // bound; an unchanged value sends nothing, so place the handle here too.
  if (!sliderAnim) virtualCue->UpdateVirtualCue(ShotMath::SliderToX(ShotMath::XToSlider(x)));
}

void ShotInput::SliderMid(float y) {
  if (engine::Slider* slider = Slider()) slider->SetValue(ShotMath::XToSlider(SwingRevise({0.0f, y, 0.0f}).x));
}

// While sliderAnim is set, OnSliderValueChange ignores the tween's values, so the slider glides to
// the free point without dragging the handle along. An earlier tween is killed first, or both
// would write to the same slider.
void ShotInput::SliderMidAnimated(float y) {
  engine::Slider* slider = Slider();
  if (slider == nullptr) return;
  if (sliderTween_) sliderTween_->Kill();
  const float target = ShotMath::XToSlider(SwingRevise({0.0f, y, 0.0f}).x);
  sliderAnim = true;
  sliderTween_ = engine::DOValue(slider->GetNode(), slider->Value(), target, kSliderSeconds,
                                 [slider](float value) { slider->SetValue(value); });
  const std::weak_ptr<void> life = GetNode().LifeToken();
  sliderTween_->OnComplete([this, life] {
    if (!life.expired()) sliderAnim = false;
  });
}

// Switches the handle's collider off so that no aim starts during placement; OnSliderUp or,
// failing that, ReadyHandle switches it on again. Without a slider the handle keeps its own x,
// clamped to the baseline.
void ShotInput::OnSliderDown(float y) {
  sliderPressed_ = true;
  sliderPressStale_ = false;
  const float value = Slider() != nullptr ? Slider()->Value() : ShotMath::XToSlider(virtualCue->LocalPosition().x);
  virtualCue->UpdateVirtualCue(Vector3{ShotMath::SliderToX(value), y, 0.0f});
  virtualCue->HaloReduction();
  virtualCue->DisableCollider();
}

void ShotInput::OnSliderValueChange(float value) {
  if (sliderAnim) return;
  virtualCue->UpdateVirtualCue(ShotMath::SliderToX(value));
  // Only a warning: the handle may pass over pieces while the slider moves, and OnSliderUp then
  // shifts it to a free point.
  Check();
}

void ShotInput::OnSliderUp() {
  // Read before the flags are cleared. By now virtualCue may be the other side's handle, which a
  // late release must not move.
  const bool stale = sliderPressStale_;
  sliderPressed_ = false;
  sliderPressStale_ = false;
  // The new turn's handle was made ready when the turn began.
  if (stale) return;
  UpdateSlider(SwingRevise(virtualCue->LocalPosition()).x);
  virtualCue->HaloAmplification();
  virtualCue->HideRedLight();
  virtualCue->EnableCollider();
}

void ShotInput::OnOverTime() {
  aim->Hide();
  if (sliderPressed_) sliderPressStale_ = true;
}

// Searches the baseline SetBaseline chose last, so a change of side must set that first.
Vector3 ShotInput::SwingRevise(Vector3 cuePos) const {
  return BaselineGeometry::Revise(PiecePositions(), SwingLeftPos, SwingRightPos, cuePos);
}

// --- turn animations

void ShotInput::SetBaseline(RoleType type) {
  SwingLeftPos = type == RoleType::AI ? kLeftUp : kLeftDown;
  SwingRightPos = type == RoleType::AI ? kRightUp : kRightDown;
}

// Takes the handle as an argument because its callers run it before they switch virtualCue.
void ShotInput::ReadyHandle(VirtualCue& handle) {
  handle.EnableCollider();
  handle.HideRedLight();
  aim->Hide();
  if (sliderPressed_) sliderPressStale_ = true;
  if (GameManagerBase* controller = Controller()) controller->aim = false;
}

void ShotInput::Openning(RoleType type, Callback callback) {
  SetBaseline(type);
  const float y = type == RoleType::AI ? 3.5f : -3.5f;
  const float x = SwingRevise({0.0f, y, 0.0f}).x;
  VirtualCue* handle = Handle(type);
  ReadyHandle(*handle);
  if (type == RoleType::AI)
    handle->EnterUp(x, std::move(callback));
  else
    handle->EnterDown(x, std::move(callback));
  // From here on presses are matched against the new handle, and slider and aim act on it.
  virtualCue = handle;
  aim->SetProperty(type == RoleType::AI ? aiStrikerIndex : GameData::StrikerIndex());
}

// type is the side receiving the turn, so the other side's handle leaves. The slider is shown
// again only for the player, undoing what OnAimBegin did to it.
void ShotInput::ChangeTurn(RoleType type, Callback callback) {
  if (GameLogic::cue != nullptr) GameLogic::cue->GetNode().SetActive(false);
  if (type == RoleType::AI) {
    playerVCue->ExitDown();
  } else {
    aiVCue->ExitUp();
    ShowSlider();
  }
  Openning(type, std::move(callback));
}

// The same handle recovers, so nothing exits. The arrow keeps the striker index Openning gave it,
// and the slider is left as it was.
void ShotInput::ComboTurn(RoleType type, Callback callback) {
  if (GameLogic::cue != nullptr) GameLogic::cue->GetNode().SetActive(false);
  SetBaseline(type);
  const float y = type == RoleType::AI ? 3.5f : -3.5f;
  const float x = SwingRevise({0.0f, y, 0.0f}).x;
  VirtualCue* handle = Handle(type);
  ReadyHandle(*handle);
  if (type == RoleType::AI)
    handle->RecoverUp(x, std::move(callback));
  else
    handle->RecoverDown(x, std::move(callback));
  virtualCue = handle;
}

// --- the current handle

Vector3 ShotInput::GetVirtualCueLocalPos() const { return virtualCue->LocalPosition(); }
void ShotInput::ShowVirtualCue() { virtualCue->ShowVirtualCue(); }
void ShotInput::HideVirtualCue() { virtualCue->HideVirtualCue(); }
void ShotInput::ShowRedLight() { virtualCue->ShowRedLight(); }
void ShotInput::HideRedLight() { virtualCue->HideRedLight(); }

// The sequence is dropped once killed, so a repeated call merely hides the arrow.
void ShotInput::KillAiSwing() {
  if (aiSwingSequence) {
    aiSwingSequence->Kill();
    aiSwingSequence.reset();
  }
  aim->Hide();
}

Vector2 ShotInput::CanvasToBoard(Vector2 canvas) const { return GetNode().CanvasToLocal(canvas); }

void ShotInput::OnHandlePress(VirtualCue& cue, Vector2 canvas) {
  GameManagerBase* controller = Controller();
  if (controller == nullptr) return;
  // Only the handle of the side to move starts an aim.
  controller->RoutePress(canvas, &cue == virtualCue);
}

void ShotInput::OnHandleDrag(Vector2 canvas) {
  if (GameManagerBase* controller = Controller()) controller->RouteHeld(canvas);
}

void ShotInput::OnHandleRelease(Vector2 canvas) {
  if (GameManagerBase* controller = Controller()) controller->RouteRelease(canvas);
}
