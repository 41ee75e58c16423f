/*
 * Computes eased progress from linear progress and translates eases to and from their names.
 * Evaluate settles both ends first and then picks a formula; the power eases share three helpers,
 * while the sine and Back eases are written out in place. Both name functions search one table, so
 * a name that EaseName writes for a listed ease can be read back by ParseEase.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;           // the customary Back overshoot (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;

// A new ease needs a row here as well as a case in Evaluate; without the row EaseName calls it
// "Linear" and ParseEase refuses its name.
constexpr std::array<std::pair<Ease, std::string_view>, 19> kNames = {{
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},   {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},   {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InBack, "InBack"},     {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
}};

float In(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float Out(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
// The factors make the halves meet at 0.5. For power 2, t = 0.25 gives 2 * 0.0625 = 0.125, and the
// second formula gives 1 - 1 / 2 = 0.5 at t = 0.5.
float InOut(float t, int power) {
  const float p = static_cast<float>(power);
  return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

}  // namespace

// A NaN t fails the first comparison and so yields 0.
float Evaluate(Ease ease, float t) {
  // The ends are pinned: sin and cos of pi/2 are not exact in float.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return In(t, 2);
    case Ease::OutQuad: return Out(t, 2);
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return In(t, 3);
    case Ease::OutCubic: return Out(t, 3);
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::InQuart: return In(t, 4);
    case Ease::OutQuart: return Out(t, 4);
    case Ease::InOutQuart: return InOut(t, 4);
    case Ease::InQuint: return In(t, 5);
    case Ease::OutQuint: return Out(t, 5);
    case Ease::InOutQuint: return InOut(t, 5);
    // Dips below 0 before it rises: t = 0.5 gives about -0.088. OutBack is its mirror image and
    // gives about 1.088 there.
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    // Each half runs its own Back curve, with u going from 0 to 1 and then from -1 to 0. Both
    // formulas give 0.5 at the middle.
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
    }
  }
  return t;
}

std::string_view EaseName(Ease ease) {
  for (const auto& [value, name] : kNames)
    if (value == ease) return name;
  return "Linear";
}

bool ParseEase(std::string_view name, Ease& out) {
  for (const auto& [value, text] : kNames) {
    if (text == name) {
      out = value;
      return true;
    }
  }
  return false;
}

}  // namespace engine
