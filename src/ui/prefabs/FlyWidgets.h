#pragma once
// The flying coin and gem of the reward animations ("Prefabs/Game/FlyCoin",
// "Prefabs/Game/FlyGem"): one picture each, letting the pointer through,
// with the flight that carries it to a balance display.

#include <functional>

#include "engine/base/Vector.h"
#include "engine/node/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Image;
}  // namespace engine

namespace fly_widgets {

inline constexpr float kSize = 84.0f;

engine::Node& BuildFlyCoin(engine::Node& parent);
engine::Node& BuildFlyGem(engine::Node& parent);

}  // namespace fly_widgets

// One pooled widget's flight. It starts invisible at `start`, fades in
// while it curves towards `end` (both in its parent's space) and shrinks;
// it has faded out again before the end of the path, and then it runs the
// callback, goes back to the scene's pool and plays "coindone".
class FlyWidget : public engine::Component {
 public:
  static constexpr float kFlightTime = 1.5f;
  static constexpr float kFadeIn = 0.4f;
  static constexpr float kFadeOutAt = 0.8f;
  static constexpr float kFadeOut = 0.3f;
  // The widget is gone (callback, pool) this long after its delay.
  static constexpr float kLandTime = kFadeOutAt + kFadeOut;
  static constexpr float kEndScale = 0.8f;
  static constexpr int kSamplesPerSpan = 5;
  // The bend is drawn around the end point in units of a tenth of the
  // screen's height: x in [-1, 1], y in [-1, 0.5] of them.
  static constexpr float kBendUnit = 192.0f;

  explicit FlyWidget(engine::Ease flightEase) : ease(flightEase) {}

  void FlyChest(engine::Vector2 start, engine::Vector2 end, float delay, std::function<void()> callback);
  // Ends the flight where it is, without the callback; the widget stays
  // where its owner put it (in use or back in the pool).
  void StopMotion();
  bool Flying() const { return sequence != nullptr && sequence->IsActive(); }

  const engine::Ease ease;
  engine::Node* rt = nullptr;
  engine::Image* img = nullptr;
  engine::TweenPtr sequence;

 protected:
  void Awake() override;
  void OnDestroy() override { StopMotion(); }

 private:
  void Land();

  std::function<void()> callback_;
};

// Coins ease out by the fourth power, gems by the fifth.
class FlyCoin : public FlyWidget {
 public:
  FlyCoin() : FlyWidget(engine::Ease::OutQuart) {}
};

class FlyGem : public FlyWidget {
 public:
  FlyGem() : FlyWidget(engine::Ease::OutQuint) {}
};
