#pragma once
// Easing functions by name: they map linear progress t in [0, 1] to eased
// progress. Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1, so
// a tween ends on its end value; the Back eases overshoot in between.

#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InBack, OutBack, InOutBack,
};

// t is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

// The enum name ("OutBack"); "Linear" for an unknown value.
std::string_view EaseName(Ease ease);
// Parses an enum name, case-sensitive as written above. False (out untouched) otherwise.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
