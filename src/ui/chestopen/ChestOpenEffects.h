#pragma once
// The light show around the chest being opened: the chest's light that
// flashes and pulses, the broad background light, the sparks thrown out
// when the lid opens, a halo behind the big card for each quality and the
// vertical burst of a Legend card. Every motion runs on game time, so the
// opening's speed-up applies to it.

#include <array>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// Shakes `node` around where it stands for `duration` seconds, up to
// `strength` layout units, settling back to its place.
engine::TweenPtr ShakeNode(engine::Node& node, float duration, float strength);

class ChestOpenEffects {
 public:
  // The chest's lights and sparks go under `chest` (behind its picture:
  // build before it); halos and the burst go under `card` (the big card's
  // holder, behind the card).
  void BuildChestParts(engine::Node& parent, engine::Vector2 chestPosition);
  void BuildCardParts(engine::Node& parent);

  // Everything off, at once.
  void Reset();
  // The lid opens: sparks, a flash of the light and the background light.
  // With cards still to come the light keeps pulsing.
  void OpenFlash(bool pulse);
  void StopLight();
  void StartHalo(Quality quality);
  void StopHalos();
  void PlayBurst();

  // Whether a halo of `quality` is on (for tests and scripts).
  bool HaloOn(Quality quality) const;

 private:
  void Track(engine::TweenPtr tween) { running_.push_back(std::move(tween)); }
  void KillTracked();

  engine::Node* chestParts_ = nullptr;
  engine::Image* light_ = nullptr;
  engine::Image* backLight_ = nullptr;
  std::vector<engine::Image*> sparks_;
  std::array<engine::Image*, 4> halos_{};
  engine::Image* burst_ = nullptr;
  std::vector<engine::TweenPtr> running_;
  std::vector<engine::TweenPtr> halo_;
};
