#pragma once
// Tweens of one value through a getter and a setter: floats, vectors and
// colours. To() creates one and hands it to the TweenManager.
//
// The start value is read when the tween starts (after its delay), so a tween
// appended to a sequence starts from wherever the previous step left off.
// Interpolation is unclamped: Back eases and curves overshoot the end.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// What a value type needs to be tweened.
template <typename T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Add(float a, float b) { return a + b; }
  static float Sub(float a, float b) { return a - b; }
  static float Scale(float a, float s) { return a * s; }
};

template <>
struct TweenTraits<Vector2> {
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
  static Vector2 Scale(Vector2 a, float s) { return a * s; }
};

template <>
struct TweenTraits<Vector3> {
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
  static Vector3 Scale(Vector3 a, float s) { return a * s; }
};

template <>
struct TweenTraits<Color> {
  static Color Lerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
  static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

template <typename T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), target_(end) {
    duration_ = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
  }

  // Start and end of the first loop; meaningful once started.
  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void Startup() override {
    using Tr = TweenTraits<T>;
    start_ = getter_ ? getter_() : T{};
    end_ = Relative() ? Tr::Add(start_, target_) : target_;
  }

  void Render(std::int64_t loop, float eased, bool) override {
    using Tr = TweenTraits<T>;
    T from = start_;
    T to = end_;
    if (Loop() == LoopType::Incremental && loop > 0) {
      const T shift = Tr::Scale(Tr::Sub(end_, start_), static_cast<float>(loop));
      from = Tr::Add(from, shift);
      to = Tr::Add(to, shift);
    }
    // The ends are set exactly; a + (b - a) · 1 can miss b by a rounding step.
    const T value = eased == 1.0f ? to : eased == 0.0f ? from : Tr::Lerp(from, to, eased);
    if (setter_) setter_(value);
  }

 private:
  Getter getter_;
  Setter setter_;
  T target_;
  T start_{};
  T end_{};
};

// Animates the value behind getter/setter to `end` in `duration` seconds.
template <typename T>
std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                  std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
  TweenManager::Instance().Register(tween);
  return tween;
}

}  // namespace engine
