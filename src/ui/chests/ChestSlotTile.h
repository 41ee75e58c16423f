#pragma once
// One of the seven slots of the home page's chest row. An open slot shows
// its open background and a tip (a won chest lands here); a locked one
// its locked background and a lock. A locked slot whose left neighbour is
// locked too cannot be bought yet and is masked (no lock shown). Buying a
// slot plays its unlock: the lock falls away off the row.

#include <functional>

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class ChestSlot : public engine::Behaviour {
 public:
  static constexpr int kRaisedOrder = 101;
  // The lock's fall when the slot is bought: down along the slot's curve
  // and to the right, both over kUnlockTime, then it is hidden.
  static constexpr float kUnlockFall = 1000.0f;
  static constexpr float kUnlockDrift = 300.0f;
  static constexpr float kUnlockTime = 2.0f;
  // Drawn above the raised slot while it falls.
  static constexpr int kFallingLockOrder = 102;

  // The slot node itself ("Slot<index>", its button and background) with
  // its lock, mask and tip, under `row`.
  static ChestSlot& Build(engine::Node& row, int index, engine::Vector2 position, engine::Vector2 size);
  static engine::AnimationCurve FallCurve();

  int index = 0;
  bool Unlock() const { return unlock_; }
  bool Masked() const { return masked_; }

  // From the slot's record.
  void Init(int slotIndex, bool unlocked);
  void SetMask(bool masked);
  // The slot was bought: open background, tip, and the lock falls away.
  void PlayUnlock();
  bool UnlockPlaying() const;

  void Raise();
  void Lower();
  bool Raised() const;

  std::function<void(ChestSlot&)> onClick;

 protected:
  void Awake() override;

 private:
  void ShowState();

  bool unlock_ = false;
  bool masked_ = false;
  engine::Image* background_ = nullptr;
  engine::Node* lock_ = nullptr;
  engine::Node* mask_ = nullptr;
  engine::Node* tip_ = nullptr;
  engine::Vector2 lockHome_;
  engine::TweenPtr fall_;
  engine::TweenPtr drift_;
};
