#pragma once
// The store page of the home scene: three chests sold for gems (Tree,
// Silver, Gold), each with its price and an information flag that opens its
// offer, over a slowly breathing light (resting while a popup is open); below them the places of the daily
// free pack and the coin packs, which come in a later version and say so.

#include "core/GameTypes.h"
#include "ui/home/HomePage.h"

namespace engine {
class Node;
}

class StorePanel : public HomePage {
 public:
  static StorePanel& Build(engine::Node& pages);

  // A chest's button: buys and opens it, or shows the gem shortage.
  void OnChestClick(ChestType type);
  // A chest's information flag: its offer (popup StoreChest).
  void OnChestFlagClick(ChestType type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

 private:
  engine::TweenPtr light_;
};
