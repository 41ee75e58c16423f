/*
 * Leads a new player through placing the striker with the slider, then aiming and pocketing one
 * black puck. state_ moves from Entry to Placement, Aiming, Rolling and Done, and a miss leads
 * from Rolling back to Aiming. Looping demonstrations play until the player takes hold, and resume
 * if the attempt falls short. The handle vCue stands in for the striker while aiming; the real
 * striker appears only for the shot. The shot is announced with the same "OverControl" event this
 * object listens to, which starts the wait for rest and the verdict.
 */
#include "game/guide/GuideManager.h"

#include <algorithm>
#include <memory>

#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/hud/HudText.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/shot/ShotMath.h"
#include "game/shot/VirtualCue.h"
#include "game/table/TableBoard.h"

using engine::Node;
using engine::Sequence;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kGuideStart = "GuideStart";

// The aim demonstration's finger: where it rests and how far it pulls back,
// in board units from the handle. The picture's fingertip (up and left of
// its centre) starts on the handle and pulls down by a full-power drag.
constexpr float kFingerPull = 2.0f;
const Vector2 kFingerOffset{0.3f, -0.6f};
constexpr float kSweep = 15.0f;  // degrees either side of the target

Vector3 At(Vector2 p) { return Vector3{p.x, p.y, 0.0f}; }

}  // namespace

// --- life

void GuideManager::Awake() {
  EventManager::StartListening(table_events::kOverControl, EventCallback<>(this, &GuideManager::OnOverControl));
  EventManager::StartListening(table_events::kGoal, EventCallback<Ball*, Hole*>(this, &GuideManager::OnGoal));
  EventManager::StartListening(kGuideStart, EventCallback<>(this, &GuideManager::OnGuideStart));
}

void GuideManager::OnDestroy() {
  // Each callback is built from the same object and method as in Awake, so it names the listener
  // registered there.
  EventManager::StopListening(table_events::kOverControl, EventCallback<>(this, &GuideManager::OnOverControl));
  EventManager::StopListening(table_events::kGoal, EventCallback<Ball*, Hole*>(this, &GuideManager::OnGoal));
  EventManager::StopListening(kGuideStart, EventCallback<>(this, &GuideManager::OnGuideStart));
  for (engine::TweenPtr* tween : {&sliderFingerSeq, &aimFingerSeq, &holeLightPulse_, &midTipPulse_})
    if (*tween) (*tween)->Kill();
  // The handle's return move calls back into this object when it completes, so it must not outlive
  // it.
  for (const engine::TweenPtr& tween : resetMoves_) tween->Kill();
  canCtrl = false;
}

void GuideManager::Start() {
  // The guide cannot run without these four, so it stops before the entry. The other pictures and
  // texts are optional and are tested where they are used.
  if (board == nullptr || vCue == nullptr || aim == nullptr || slider == nullptr) {
    engine::LogError("GuideManager: the scene did not set the board, the handle, the arrow and the slider");
    return;
  }
  canCtrl = false;
  // The equipped striker, struck for real at the shot; hidden until then.
  const int striker = GameData::StrikerIndex();
  cue = board->CreateStriker("Striker", Vector3{0.0f, 0.0f, 0.0f});
  cue->SetSkin(striker);
  // One striker fills all three roles. IsAllBallStatic watches GameLogic::cue, so this is also
  // what makes ShotEnd wait for the striker to stop.
  GameLogic::playerCue = cue;
  GameLogic::aiCue = cue;
  GameLogic::cue = cue;
  vCue->Init(striker, GameData::HaloIndex());
  aim->SetProperty(striker);
  // The handle waits below the board and slides in during the entry.
  vCue->UpdateVirtualCue(Vector3{GameConfig::CuePos.x, -VirtualCue::kOffBoardY, 0.0f});
  vCue->ShowVirtualCue();
  vCue->HideRedLight();
  vCue->EnableCollider();

  aim->SetLocalScale(0.0f);
  aim->Hide();
  if (sliderFinger != nullptr) sliderFinger->SetGroupAlpha(0.0f);
  if (aimFinger != nullptr) aimFinger->SetActive(false);
  if (guideStriker != nullptr) guideStriker->SetActive(false);
  if (holeLight != nullptr) holeLight->SetActive(false);
  slider->GetNode().SetActive(false);
  if (sliderBg != nullptr) sliderBg->SetActive(false);
  // Set silently: a notification reaching OnSliderValueChange would put the handle at CuePos.y and
  // spoil its slide in from below.
  slider->SetValueWithoutNotify(ShotMath::XToSlider(GameConfig::CuePos.x));
  if (midTipText != nullptr) midTipText->GetNode().SetActive(false);
  StartRoutine(Entry(), "GuideManager.Entry");
}

engine::Routine GuideManager::Entry() {
  co_await engine::Wait(kEntryDelay);
  engine::DOLocalMoveY(vCue->GetNode(), GameConfig::CuePos.y, kEntryMove);
  // The tween runs alongside the routine, so its duration is waited out here; the popup then
  // follows kEntryPause after the handle lands.
  co_await engine::Wait(kEntryMove);
  co_await engine::Wait(kEntryPause);
  if (showStartPopup) showStartPopup();
}

// --- step 1: placement

void GuideManager::OnGuideStart() {
  // Only the first start counts; a repeat would restart the placement step under a player who is
  // already past it.
  if (state_ != GuideState::Entry) return;
  state_ = GuideState::Placement;
  canCtrl = true;
  if (topTipText != nullptr) topTipText->SetText(hud_text::Localize("MoveGuide"));
  slider->GetNode().SetActive(true);
  if (sliderBg != nullptr) sliderBg->SetActive(true);
  slider->SetInteractable(true);
  StartSliderDemonstration();
}

void GuideManager::StartSliderDemonstration() {
  // An older loop is ended first, so two sequences never pull the grip at once.
  StopSliderDemonstration();
  engine::Slider* s = slider;
  auto apply = [s](float value) { s->SetValue(value); };
  Node& owner = slider->GetNode();
  // Each loop starts from wherever the grip is: 0.5 after a whole loop, the
  // player's last value after a release.
  auto from = std::make_shared<float>(slider->Value());
  auto sequence = Sequence::Create();
  sequence->AppendCallback([s, from] { *from = s->Value(); });
  if (sliderFinger != nullptr) sequence->Append(engine::DOFade(*sliderFinger, 1.0f, 0.5f));
  // The tween's own range is fixed at 0 to 1 when it is built, so the start value is scaled in the
  // setter instead. From a grip at 0.8, t = 0.25 gives 0.6 and t = 1 gives 0. The next two legs
  // run to 1 and back to 0.5.
  sequence->Append(engine::DOValue(owner, 0.0f, 1.0f, 0.75f, [s, from](float t) { s->SetValue(*from * (1.0f - t)); }))
      ->Append(engine::DOValue(owner, 0.0f, 1.0f, 1.5f, apply))
      ->Append(engine::DOValue(owner, 1.0f, 0.5f, 0.75f, apply));
  if (sliderFinger != nullptr) sequence->Append(engine::DOFade(*sliderFinger, 0.0f, 0.5f));
  sequence->AppendInterval(0.5f);
  sequence->SetLoops(-1)->SetLink(GetNode().LifeToken());
  sliderFingerSeq = sequence;
}

void GuideManager::StopSliderDemonstration() {
  if (sliderFingerSeq) sliderFingerSeq->Kill();
  sliderFingerSeq.reset();
}

void GuideManager::OnSliderValueChange(float value) {
  const float x = ShotMath::SliderToX(value);
  vCue->UpdateVirtualCue(Vector3{x, GameConfig::CuePos.y, 0.0f});
  const float worldX = x + ShareClass::BoardOffset.x;
  // The demonstration also sweeps the grip to both ends, so only movement while the player holds
  // it counts. Once step1 is set, moving back towards the middle does not undo it.
  if (click && !step1 && (worldX < -kPlacementReach || worldX > kPlacementReach)) {
    step1 = true;
    StopSliderDemonstration();
    if (sliderFinger != nullptr) sliderFinger->SetActive(false);
    if (guideStriker != nullptr) guideStriker->SetActive(false);
  }
}

void GuideManager::OnSliderDown() {
  if (state_ != GuideState::Placement) return;
  click = true;
  // Paused so that it does not fight the player's hand; OnSliderUp then either ends it or builds a
  // new one from the released value.
  if (sliderFingerSeq) sliderFingerSeq->Pause();
  if (sliderFinger != nullptr) sliderFinger->SetActive(false);
  if (guideStriker != nullptr) guideStriker->SetActive(!step1);
}

void GuideManager::OnSliderUp() {
  // click is set only during placement, so this also ignores releases that belong to another step.
  if (!click) return;
  click = false;
  // Reaching far enough is not the end of the step: aiming begins on release, with the handle
  // where the player left it.
  if (step1) {
    StopSliderDemonstration();
    StartStep2();
    return;
  }
  if (sliderFinger != nullptr) {
    sliderFinger->SetActive(true);
    // The new loop opens by fading the finger in, so it has to start invisible.
    sliderFinger->SetGroupAlpha(0.0f);
  }
  if (guideStriker != nullptr) guideStriker->SetActive(false);
  StartSliderDemonstration();
}

// --- step 2: aiming

void GuideManager::StartStep2() {
  state_ = GuideState::Aiming;
  black = board->GetBall();
  black->Init(GameConfig::GuidePos, BallType::Black);
  // IsAllBallStatic goes through this list; without the puck in it, a shot could be judged while
  // the puck is still rolling.
  GameLogic::balls.push_back(black);
  GameLogic::blackBalls.push_back(black);
  if (midTipText != nullptr) midTipText->GetNode().SetActive(true);
  // The striker's place is settled now, so the slider is switched off before aiming starts.
  slider->SetInteractable(false);
  slider->GetNode().SetActive(false);
  if (sliderBg != nullptr) sliderBg->SetActive(false);
  StartPulses();
  if (topTipText != nullptr) topTipText->SetText(hud_text::Localize("AimGuide"));
  ShowAimHelp();
}

void GuideManager::StartPulses() {
  if (holeLight != nullptr) {
    holeLight->SetActive(true);
    holeLight->SetGroupAlpha(1.0f);
    // Yoyo plays every second loop backwards, so one full dim and brighten takes 1.5 s.
    holeLightPulse_ = engine::DOFade(*holeLight, 0.7f, 0.75f);
    holeLightPulse_->SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (midTipText != nullptr) {
    Node& node = midTipText->GetNode();
    node.SetGroupAlpha(1.0f);
    midTipPulse_ = engine::DOFade(node, 0.15f, 0.75f);
    midTipPulse_->SetEase(engine::Ease::InSine)->SetLoops(-1, engine::LoopType::Yoyo);
  }
}

// Degrees away from straight up. A target one unit right and one up of the handle gives 45, and
// the demonstration then places the arrow at -45.
float GuideManager::AngleToTarget(Vector2 handle, Vector2 target) {
  const Vector2 to = target - handle;
  return Vector3::Angle(Vector3{0.0f, 1.0f, 0.0f}, Vector3{to.x, to.y, 0.0f});
}

void GuideManager::ShowAimHelp() {
  if (aimFinger != nullptr) aimFinger->SetActive(true);
  aim->Show();
  StartAimDemonstration();
}

void GuideManager::StartAimDemonstration() {
  // A set aimFingerSeq means the loop is already running, which is why StopAimDemonstration resets
  // the pointer as well as killing the tween. Without a puck there is nothing to point at.
  if (aimFingerSeq || black == nullptr) return;
  const Vector3 handle = vCue->LocalPosition();
  const float a = AngleToTarget(handle.XY(), black->LocalPosition().XY());
  aim->SetLocalScale(0.0f);
  aim->Place(handle, -a);
  ::Aim* arrow = aim;
  Node& owner = aim->GetNode();
  auto sequence = Sequence::Create();
  // With the handle at y = -3 the finger would rest at -3.6 and pull down to -5.6.
  const float fingerTop = handle.y + kFingerOffset.y;
  const float fingerBottom = fingerTop - kFingerPull;
  if (aimFinger != nullptr) {
    aimFinger->SetLocalPosition(Vector2{handle.x + kFingerOffset.x, fingerTop});
    sequence->Append(engine::DOLocalMoveY(*aimFinger, fingerBottom, 1.0f));
    // Join plays this together with the pull just appended, so the arrow grows as the finger moves
    // down.
    sequence->Join(engine::DOValue(owner, 0.0f, 1.0f, 1.0f, [arrow](float p) { arrow->SetLocalScale(p); }));
  } else {
    sequence->Append(engine::DOValue(owner, 0.0f, 1.0f, 1.0f, [arrow](float p) { arrow->SetLocalScale(p); }));
  }
  // The guide line and its ghost follow the sweep.
  auto turn = [arrow, &owner](float to, float seconds) {
    return engine::DOLocalRotate(owner, to, seconds)->OnUpdate([arrow] { arrow->RefreshGuide(); });
  };
  // Swings to one side of the target, across to the other and back onto it. With a = 30 the
  // rotation goes from -30 to -15, then -45, then -30; the middle leg covers twice the angle and
  // gets more time.
  sequence->Append(turn(kSweep - a, 0.75f))->Append(turn(-kSweep - a, 1.25f))->Append(turn(-a, 0.75f));
  if (aimFinger != nullptr) {
    sequence->Append(engine::DOLocalMoveY(*aimFinger, fingerTop, 1.0f));
    // The arrow shrinks back to 0 as the finger returns, so the next loop starts from the same
    // pose.
    sequence->Join(engine::DOValue(owner, 1.0f, 0.0f, 1.0f, [arrow](float p) { arrow->SetLocalScale(p); }));
  } else {
    sequence->Append(engine::DOValue(owner, 1.0f, 0.0f, 1.0f, [arrow](float p) { arrow->SetLocalScale(p); }));
  }
  sequence->AppendInterval(0.5f);
  sequence->SetLoops(-1)->SetLink(GetNode().LifeToken());
  aimFingerSeq = sequence;
}

void GuideManager::StopAimDemonstration() {
  if (aimFingerSeq) aimFingerSeq->Kill();
  aimFingerSeq.reset();
}

void GuideManager::OnAimBegin() {
  // Aiming is learnt second: a press on the handle during placement is no aim.
  if (!step1 || state_ != GuideState::Aiming) return;
  aiming = true;
  StopAimDemonstration();
  aim->Hide();
  if (aimFinger != nullptr) aimFinger->SetActive(false);
  // OnAimEnd takes the power from this scale, so a press released without any drag counts as zero,
  // not as whatever the demonstration last showed.
  aim->SetLocalScale(0.0f);
}

void GuideManager::OnAim() {
  if (!aiming) return;
  ShotInput* shot = Shot();
  if (shot == nullptr) return;
  const Vector3 handle = vCue->LocalPosition();
  // The pointer is brought into board units first, so its distance from the handle can serve as
  // the power and its direction as the rotation.
  const Vector2 v = shot->CanvasToBoard(pointer) - handle.XY();
  aim->Place(handle, ShotMath::ArrowRotation(v.Normalized()));
  aim->SetLocalScale(ShotMath::PowerFromDistance(v.Magnitude()));
}

void GuideManager::OnAimEnd() {
  if (!aiming) return;
  aiming = false;
  const float power = aim->localScale();
  // Too weak a pull costs nothing: the state stays Aiming and the demonstration starts again.
  if (!ShotMath::IsShot(power)) {
    ShowAimHelp();
    return;
  }
  canCtrl = false;
  // Leaving Aiming makes OnAimBegin refuse new presses until the reset after a miss has finished.
  state_ = GuideState::Rolling;
  const Vector3 at = vCue->LocalPosition();
  vCue->HideVirtualCue();
  cue->GetNode().SetActive(true);
  // The striker takes over exactly where the handle stood, so the swap does not shift the shot.
  cue->SetLocalPosition(at);
  // The tutorial's shot has the same feel whatever striker is equipped.
  cue->AddForce(ShotMath::StrikeForce(aim->Dir(), power, 1.0f));
  // This object's own OnOverControl hears it and starts ShotEnd.
  EventManager::TriggerEvent(table_events::kOverControl);
  aim->Hide();
}

// --- the shot

void GuideManager::OnGoal(Ball* ball, Hole* hole) {
  (void)hole;
  // Only the tutorial's puck completes the step; anything else that drops is ignored.
  if (ball == nullptr || ball != black) return;
  step2 = true;
  // Forgotten before the board clears it, so later steps that test black do not reach for a piece
  // that is gone.
  black = nullptr;
  board->Clear(ball);
}

void GuideManager::OnOverControl() { StartRoutine(ShotEnd(), "GuideManager.ShotEnd"); }

engine::Routine GuideManager::ShotEnd() {
  co_await engine::Wait(kRestDelay);
  while (!GameLogic::IsAllBallStatic()) co_await engine::Wait(kRestPoll);
  // Judged only once everything rests, so a puck that creeps into a pocket late still counts.
  if (step2) {
    state_ = GuideState::Done;
    if (showOverPopup) showOverPopup();
    co_return;
  }
  ResetAfterMiss();
}

void GuideManager::ResetAfterMiss() {
  const Vector3 at = cue->LocalPosition();
  cue->GetNode().SetActive(false);
  // The handle reappears where the striker stopped and slides home from there.
  vCue->UpdateVirtualCue(at);
  vCue->ShowVirtualCue();
  // Moves left from an earlier miss are ended, so they cannot pull against the new ones.
  for (const engine::TweenPtr& tween : resetMoves_) tween->Kill();
  resetMoves_.clear();
  if (black != nullptr) {
    Ball* puck = black;
    const Vector3 from = puck->LocalPosition();
    resetMoves_.push_back(engine::DOValue(puck->GetNode(), 0.0f, 1.0f, kResetMove, [puck, from](float t) {
      // Blends from the resting place to GuidePos: at t = 0.5 the puck is halfway. The velocity is
      // zeroed at each update so that the tween alone moves it.
      puck->SetLocalPosition(At(from.XY() + (GameConfig::GuidePos.XY() - from.XY()) * t));
      puck->SetVelocity({});
    }));
  }
  auto move = engine::DOLocalMove(vCue->GetNode(), GameConfig::CuePos.XY(), kResetMove);
  // Aiming reopens only when the handle is home, because the demonstration measures its angle and
  // finger position from where the handle is at that moment.
  move->OnComplete([this] {
    state_ = GuideState::Aiming;
    canCtrl = true;
    aim->Place(GameConfig::CuePos, aim->GetNode().LocalRotation());
    ShowAimHelp();
  });
  resetMoves_.push_back(move);
}
