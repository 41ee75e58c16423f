/*
 * Plays the computer opponent's turn as a tween timeline: a wait, optional feints, the slide to
 * the shooting position, the real aim and the strike. Play builds the sequence, and its steps
 * share one Playback that their lambdas keep alive. The arrow is only a display; the striker gets
 * the impulse handed over in AISwingShot. Duration adds up the same request times as Play and must
 * change along with it.
 */
#include "match/AISwingPlayback.h"

#include <algorithm>
#include <memory>

#include "core/EventManager.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/shot/ShotMath.h"
#include "game/shot/VirtualCue.h"

using engine::Vector3;

// Eases the handle's slides; while unset, Eased uses InOutSine.
std::function<engine::AnimationCurve()> AISwingPlayback::chaosCurve;
// Eases the arrow's power and turn, with the same fallback.
std::function<engine::AnimationCurve()> AISwingPlayback::aimCurve;

namespace {

// Exists for its initialiser, which registers the reset at program start; a reset brings back the
// sine easing.
const bool kResetRegistered = [] {
  engine::RegisterProcessReset("game.AISwingPlayback", [] {
    AISwingPlayback::chaosCurve = nullptr;
    AISwingPlayback::aimCurve = nullptr;
  });
  return true;
}();

// Tests presence, not value: a key holding 0 still counts.
bool HasAll(const EventArgs& request, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (!request.Has(key)) return false;
  }
  return true;
}

template <class T>
engine::TweenPtr Eased(const std::shared_ptr<engine::ValueTween<T>>& tween,
                       const std::function<engine::AnimationCurve()>& curve) {
  if (curve) return tween->SetEase(curve());
  return tween->SetEase(engine::Ease::InOutSine);
}

// What the timeline's steps share: the arrow's shown angle and power live
// here so the power and the turn can run side by side on one display.
struct Playback {
  ShotInput* shot = nullptr;
  VirtualCue* handle = nullptr;
  Aim* aim = nullptr;
  // In degrees; each turn starts from this value, so it must be set before the turn begins.
  float angle = 0.0f;
  // Doubles as the arrow's scale, so 0 makes the arrow vanish.
  float power = 0.0f;

  void ShowArrow() {
    aim->Place(handle->LocalPosition(), angle);
    aim->SetLocalScale(power);
  }
  // Touches only the scale, while SetAngle touches only the placement, so joined tweens do not
  // overwrite each other.
  void SetPower(float value) {
    power = value;
    aim->SetLocalScale(value);
  }
  void SetAngle(float degrees) {
    angle = degrees;
    aim->Place(handle->LocalPosition(), degrees);
  }
  float HandleX() const { return handle->LocalPosition().x; }
};

engine::TweenPtr Slide(const std::shared_ptr<Playback>& p, float x, float duration, bool showHalo) {
  auto tween = engine::To<float>([p] { return p->HandleX(); },
                                 [p](float value) {
                                   p->handle->UpdateVirtualCue(value);
                                   // Runs after each move, so that it sees the handle's new
                                   // position.
                                   p->shot->Check();
                                 },
                                 x, duration);
  tween->OnStart([p, showHalo] {
    if (showHalo) p->handle->ShowHalo();
    p->handle->HaloReduction();
  });
  tween->OnComplete([p] {
    p->handle->HaloAmplification();
    p->handle->HideRedLight();
  });
  return Eased(tween, AISwingPlayback::chaosCurve);
}

engine::TweenPtr PowerTo(const std::shared_ptr<Playback>& p, float power, float duration) {
  auto tween = engine::To<float>([p] { return p->power; }, [p](float value) { p->SetPower(value); }, power, duration);
  return Eased(tween, AISwingPlayback::aimCurve);
}

// Interpolates plain degrees without wrapping: from 350 to 10 it turns back through 340 degrees,
// not on through 20.
engine::TweenPtr TurnTo(const std::shared_ptr<Playback>& p, float angle, float duration) {
  auto tween = engine::To<float>([p] { return p->angle; }, [p](float value) { p->SetAngle(value); }, angle, duration);
  return Eased(tween, AISwingPlayback::aimCurve);
}

void Strike(const std::shared_ptr<Playback>& p, const AISwingShot& strike) {
  p->aim->Hide();
  Striker* striker = GameLogic::cue;
  // Without a striker the turn stops here: the handle stays and kOverControl is not sent.
  if (striker == nullptr) {
    engine::LogError("AISwingPlayback: no striker for the opponent (GameLogic::cue is null); the shot is lost");
    return;
  }
  p->handle->HideVirtualCue();
  // CreateStriker leaves the striker inactive, so it is switched on before it is placed and
  // struck.
  striker->GetNode().SetActive(true);
  striker->SetLocalPosition(p->handle->LocalPosition());
  striker->AddForce(strike.impulse);
  if (GameLogic::queen != nullptr) GameLogic::queen->HideHalo();
  // Sent last, so listeners find the striker already struck.
  EventManager::TriggerEvent(table_events::kOverControl);
}

}  // namespace

float AISwingPlayback::Duration(const EventArgs& request) {
  float total = request.GetFloat("waitTime1");
  if (HasAll(request, {"x", "duration1", "waitTime2"})) {
    total += request.GetFloat("duration1") + request.GetFloat("waitTime2");
    // The 0.05 added below is the time Play takes to shrink the feint's arrow.
    if (HasAll(request, {"angle1", "offset1", "force1", "duration2", "waitTime3"}))
      total += request.GetFloat("duration2") + request.GetFloat("waitTime3") + 0.05f;
  }
  total += request.GetFloat("duration3") + request.GetFloat("waitTime4");
  // Power and turn run side by side, so the longer one counts: 0.6 and 0.8 add 0.8.
  total += std::max(request.GetFloat("duration4"), request.GetFloat("duration5"));
  return total;
}

engine::SequencePtr AISwingPlayback::Play(ShotInput& shot, const EventArgs& request, const AISwingShot& strike) {
  // Stops a swing still running, so two timelines never move the same handle.
  shot.KillAiSwing();
  auto p = std::make_shared<Playback>();
  p->shot = &shot;
  p->handle = shot.aiVCue;
  p->aim = shot.aim;
  p->power = p->aim->localScale();

  auto sequence = engine::Sequence::Create();
  sequence->AppendInterval(request.GetFloat("waitTime1"));

  // The feints come as a slide and, only after one, an aim at the runner-up.
  if (HasAll(request, {"x", "duration1", "waitTime2"})) {
    sequence->Append(Slide(p, request.GetFloat("x"), request.GetFloat("duration1"), false));
    sequence->AppendInterval(request.GetFloat("waitTime2"));
    if (HasAll(request, {"angle1", "offset1", "force1", "duration2", "waitTime3"})) {
      const float angle1 = request.GetFloat("angle1");
      const float shownFrom = angle1 + request.GetFloat("offset1");
      // Runs while the timeline is being built, not when the feint is reached.
      p->SetPower(0.0f);
      // Waits for the slide to end, so the arrow is placed where the handle has stopped.
      sequence->AppendCallback([p, shownFrom] {
        p->angle = shownFrom;
        p->ShowArrow();
      });
      const float duration2 = request.GetFloat("duration2");
      sequence->Append(PowerTo(p, std::clamp(request.GetFloat("force1"), 0.0f, 1.0f), duration2));
      sequence->Join(TurnTo(p, angle1, duration2));
      sequence->AppendInterval(request.GetFloat("waitTime3"));
      sequence->Append(PowerTo(p, 0.0f, 0.05f));
    }
  }

  sequence->Append(Slide(p, strike.swingPosX, request.GetFloat("duration3"), true));

  // The real aim: the arrow appears off by a few whole degrees and settles
  // on the shot plus this turn's aim error while the power builds.
  const float angle2 = request.GetFloat("angle2");
  // Drawn once, at build time. With angle2 at 30, a draw of -4 and an angleOffset of 1, the arrow
  // appears at 26 and settles at 31.
  const float startAngle = angle2 + static_cast<float>(engine::GameRandom().Range(-10, 10));
  sequence->AppendCallback([p] { p->SetPower(0.0f); });
  sequence->AppendInterval(request.GetFloat("waitTime4"));
  auto power = PowerTo(p, request.GetFloat("force2") * strike.forceOffset, request.GetFloat("duration4"));
  // The power tween opens the pair, so it sets the angle from which the joined turn starts.
  power->OnStart([p, startAngle] {
    p->angle = startAngle;
    p->ShowArrow();
  });
  sequence->Append(power);
  sequence->Join(TurnTo(p, angle2 + strike.angleOffset, request.GetFloat("duration5")));

  // Covers the whole timeline, feints included: the halo shows while the power is too low to count
  // as a shot.
  sequence->OnUpdate([p] {
    if (p->power <= ShotMath::kMinPower)
      p->handle->ShowHalo();
    else
      p->handle->HideHalo();
  });
  // The strike is captured by value, because the caller's object may be gone by the time the
  // timeline ends.
  sequence->OnComplete([p, strike] { Strike(p, strike); });
  // The steps hold plain pointers to the shot and its parts, so the timeline must not outlive the
  // shot's node.
  sequence->SetLink(shot.GetNode().LifeToken());
  shot.aiSwingSequence = sequence;
  return sequence;
}
