#pragma once
// The table's playback of the opponent's shot: the request the opponent
// sends with "AISwing" (think time, feint slide, feint aim, the real slide,
// the power build-up and the final turn) played as one timeline on the top
// handle and the arrow, ending in the strike. The timeline is kept in
// ShotInput::aiSwingSequence so that the turn change's KillAiSwing stops it;
// a killed playback strikes nothing and sends no "OverControl".
//
// The arrow and the power shown are only a show: the strike uses the
// impulse worked out by the planner (AISwingShot::impulse), the same force
// and clamp the headless tools use.
//
// Request keys (seconds, degrees, powers as fractions of full power):
//   always    waitTime1, duration3, angle2, force2, waitTime4, duration4, duration5
//   feint     x, duration1, waitTime2
//   feint aim angle1, offset1, force1, duration2, waitTime3
// Missing "always" keys read as 0; a feint is played only with all its keys.

#include <functional>

#include "core/EventArgs.h"
#include "engine/base/Vector.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"

class ShotInput;

// What the planner decided for the strike itself, read when the playback starts.
struct AISwingShot {
  float swingPosX = 0.0f;     // the striker's x on the top baseline
  float angleOffset = 0.0f;   // this turn's aim error, degrees, shown in the final turn
  float forceOffset = 1.0f;   // this turn's power factor on the shown power
  engine::Vector2 impulse{};  // the one-step force the striker receives, already clamped
};

class AISwingPlayback {
 public:
  AISwingPlayback() = delete;

  // Easing of the handle's slides and of the aim turns and power build-up.
  // The match installs the opponent's curve asset (a fresh jittered curve
  // per motion); without one the motions ease in and out smoothly.
  // Process-wide; engine::ResetProcessState() removes them.
  static std::function<engine::AnimationCurve()> chaosCurve;
  static std::function<engine::AnimationCurve()> aimCurve;

  // Starts the playback on the table's shot input, replacing any running
  // one; the handle of the top side must be the current one.
  static engine::SequencePtr Play(ShotInput& shot, const EventArgs& request, const AISwingShot& strike);

  // The timeline's total length for a request, without feints' random parts:
  // what Play schedules, in seconds.
  static float Duration(const EventArgs& request);
};
