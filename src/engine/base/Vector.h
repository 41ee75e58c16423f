/*
 * Gives two- and three-component float vectors with arithmetic, length, products and
 * interpolation, without shared state. Where normalising, projecting or measuring an angle would
 * divide by a length near zero, a threshold catches it and the result is zero instead of infinity
 * or NaN. The plain division operators have no such check, so their divisor must not be zero.
 */
#pragma once
// Small float vectors for board geometry, layout and physics.
// Vector3 carries a z component that the 2D geometry copies through.

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact float comparison with no tolerance: values that differ only by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root; enough for comparing lengths, as long as the other side is squared too.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // The unit vector, or zero when the length is below 1e-5.
  Vector2 Normalized() const {
    float m = Magnitude();
    // (3, 4) has m = 5 and gives (0.6, 0.8).
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Keeps the result between a and b: t = 1.5 counts as 1, t = -0.2 as 0.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Without the clamp t = 1.5 lands half the distance beyond b.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
  // Explicit, so a Vector2 does not turn into a Vector3 unnoticed.
  constexpr explicit Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

  constexpr Vector2 XY() const { return {x, y}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // The unit vector, or zero when the length is below 1e-5.
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: (1, 0, 0) × (0, 1, 0) gives (0, 0, 1), and swapping the arguments flips the
  // sign.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * t;
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Projection of v onto the direction n; zero when n has near-zero length.
  static Vector3 Project(Vector3 v, Vector3 n) {
    float sqr = Dot(n, n);
    if (sqr < 1e-15f) return {};
    // Dividing by the squared length means n need not be a unit vector: v = (3, 4, 0) on n = (2,
    // 0, 0) scales n by 6 / 4 and gives (3, 0, 0).
    return n * (Dot(v, n) / sqr);
  }
  // d - 2·dot(n, d)·n
  static constexpr Vector3 Reflect(Vector3 d, Vector3 n) { return d - n * (2.0f * Dot(n, d)); }
  // Unsigned angle in degrees, in [0, 180]; 0 when either vector is (near) zero.
  static float Angle(Vector3 a, Vector3 b) {
    // One root of the product of the squared lengths equals the product of both lengths.
    float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float c = Dot(a, b) / denom;
    // Rounding can push the cosine of parallel vectors just past ±1, where acos returns NaN.
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    // Radians to degrees: perpendicular vectors have c = 0, acos gives about 1.5708, and the
    // result is about 90.
    return std::acos(c) * 57.29578f;
  }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
