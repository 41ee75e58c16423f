/*
 * Holds a colour as four floats and combines colours channel by channel, alpha included. Nothing
 * here clamps, so keeping values in 0..1 is up to the caller.
 */
#pragma once
// RGBA colour with float channels in 0..1.

#include <cstdint>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

  // From 0xRRGGBB and an alpha in 0..1.
  static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
    // Each byte is shifted down, masked and divided by 255: 0xFF8000 gives r = 1, g = 128 / 255 ≈
    // 0.502, b = 0.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;

  // A t outside 0..1 extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8.
  static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
};

}  // namespace engine
