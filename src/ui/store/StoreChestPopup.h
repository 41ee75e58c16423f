#pragma once
// The offer of one store chest (popup kind StoreChest), opened from the
// chest's information flag on the store page: the chest, its name, the
// coins, gems and cards it holds, the Epic or Legend cards it promises, and
// a buy button with its gem price. Buying hides the offer and opens the
// chest (see store_chest::Buy); too few gems open the gem shortage and the
// offer stays. The back key closes it.

#include "core/GameTypes.h"
#include "ui/popup/Popup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class StoreChestPopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);
  // Shows the offer of `type` in the current scene.
  static StoreChestPopup* Open(ChestType type);

  // Fills the offer for Tree, Silver or Gold; any other type leaves it as it is.
  void Init(ChestType type);
  ChestType Type() const { return type_; }
  void OnBuyClick();

 private:
  ChestType type_ = ChestType::Tree;
  engine::Image* chest_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Text* coins_ = nullptr;
  engine::Text* gems_ = nullptr;
  engine::Text* cards_ = nullptr;
  engine::Text* superior_ = nullptr;
  engine::Text* price_ = nullptr;
};
