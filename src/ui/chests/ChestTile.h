#pragma once
// One chest of the home page's slot row, standing in its slot: the chest's
// picture, its tile background (a second one once it is ready), the
// countdown while its wait runs, the unlock hint and tip while it waits
// to be started, and once it is ready a green band with the open-now label
// ("Open") and a picture that keeps swelling gently, so it stands out in
// the row.
//
// The tile keeps a copy of its chest; the home page updates it from the
// chest events. While the chest popup is open for it, the tile is raised
// above the popups' dimming mask so the player sees which chest it is.

#include <functional>

#include "chests/CChest.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class Chest : public engine::Behaviour {
 public:
  // Drawn above the popup root (PopupManager::kSortingOrder) while its popup is open.
  static constexpr int kRaisedOrder = 101;
  static constexpr float kTipFade = 0.2f;
  // The ready label stays inside the tile's rim; the ready picture pulses.
  static constexpr float kReadyLabelWidth = 112.0f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseTime = 0.6f;

  // The tile "Chest" inside `slot`.
  static Chest& Build(engine::Node& slot);

  // Shows `chest` in the state it is in now.
  void Init(const CChest& chest);
  const CChest& Data() const { return chest_; }
  int SlotIndex() const { return slot_; }
  void SetSlotIndex(int slot) { slot_ = slot; }

  // "Tiktok": the countdown again; once the wait is over the tile shows
  // that the chest is ready. False when it is no longer counting.
  bool RefreshCountdown();

  // The layer above the popups while its popup is open, and back.
  void Raise();
  void Lower();
  bool Raised() const;
  // The tip fades out while the popup is open and back in after it (only
  // for a chest still waiting to be started).
  void FadeTipOut();
  void FadeTipIn();

  // The ready chest's picture swelling and settling.
  bool Pulsing() const { return pulse_ && pulse_->IsActive(); }

  // Pressed by the player.
  std::function<void(Chest&)> onClick;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowReady();
  void StopPulse();

  CChest chest_;
  int slot_ = -1;
  engine::Image* background_ = nullptr;
  engine::Image* icon_ = nullptr;
  engine::Node* time_ = nullptr;
  engine::Node* hint_ = nullptr;
  engine::Node* openNow_ = nullptr;
  engine::Node* tip_ = nullptr;
  engine::TweenPtr tipFade_;
  engine::TweenPtr pulse_;
};
