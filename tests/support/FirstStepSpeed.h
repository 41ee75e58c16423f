#pragma once
// The striker's force at a real table: a shot straight up from the
// baseline through the table's own shot input, read after the first
// physics step, when only the strike and one friction step have acted.

#include <functional>

#include "game/GameLogic.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/table/TableWorld.h"

namespace first_step {

struct Reading {
  bool struck = false;
  double stepSeconds = 0;  // the time the first step took
  float speed = 0;         // the striker's speed, the friction step added back
  float perUnitOfFactor = 0;  // what a force factor of 1 would give
};

// Pulls back fully and shoots; `step` runs one physics step.
inline Reading StrikeStraightUp(ShotInput& shot, TableWorld& world, const std::function<void()>& step) {
  Reading reading;
  shot.OnAimBegin();
  shot.Aim({0.0f, -1.0f}, 1.0f);
  const float power = shot.aim->localScale();
  reading.struck = shot.Shoot();
  if (!reading.struck) return reading;
  const double struck = world.Time();
  while (world.Time() == struck) step();
  reading.stepSeconds = world.Time() - struck;
  reading.speed = GameLogic::playerCue->Velocity().Magnitude() + 0.2f;
  reading.perUnitOfFactor = 29.0f * power * 0.02f / 0.025f;  // impulse × step ÷ striker mass
  return reading;
}

}  // namespace first_step
