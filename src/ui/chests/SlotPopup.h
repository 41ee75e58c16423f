#pragma once
// The slot popup (kind Slot): buying the next locked slot of the chest row
// for gems (slots 3, 4 and 5 cost 200, 400 and 800), pointing at it.
//
// The slot is unlocked before the gems are taken, each in one save of its
// own file: a kill between the two leaves the player the slot without the
// payment, never the payment without the slot.

#include <memory>

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class ChestSlot;

class SlotPopup : public Popup {
 public:
  static constexpr float kPanelWidth = 600.0f;
  static constexpr float kPanelHeight = 440.0f;
  static constexpr float kGap = 6.0f;

  static Popup& Build(engine::Node& parent);
  static void SetTarget(ChestSlot* slot);
  // Gems for slot `index`; 0 for a slot that is not sold (0 to 2 and 6).
  static int PriceOf(int index);

  void Show() override;
  void OnGemClick();
  ChestSlot* Slot() const;

 protected:
  void Awake() override;
  void OnPopupHide() override;

 private:
  ChestSlot* slot_ = nullptr;
  std::weak_ptr<void> slotLife_;
  int price_ = 0;
  engine::Node* panel_ = nullptr;
};
