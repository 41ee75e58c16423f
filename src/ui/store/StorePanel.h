#pragma once
// The store page of the home scene: three chests sold for gems (Tree,
// Silver, Gold), each with its price and an information flag that opens its
// offer, over a slowly breathing light (resting while a popup is open);
// below them the free rewards: the daily free pack, whose picture shows
// whether today's is taken ("FreePackUpdate"), and the way to the
// free-coin ladder.

#include "core/GameTypes.h"
#include "ui/home/HomePage.h"

namespace engine {
class Node;
}

class StorePanel : public HomePage {
 public:
  static constexpr const char* kPackPicture = "Sprites/DailyPack/Pack";
  static constexpr const char* kPackTakenPicture = "Sprites/DailyPack/PackTaken";
  // Where a short tip stands over this page while no popup is open: in the
  // gap between the chests and the "Free Rewards" heading, clear of both
  // headings and every tile.
  static constexpr float kTipY = -190.0f;

  static StorePanel& Build(engine::Node& pages);

  // The daily free pack: its popup while today's is not taken, otherwise
  // a short tip.
  void OnDailyFreePackClick();
  // The free-coin ladder's popup.
  void OnFreeCoinClick();

  // A chest's button: buys and opens it, or shows the gem shortage.
  void OnChestClick(ChestType type);
  // A chest's information flag: its offer (popup StoreChest).
  void OnChestFlagClick(ChestType type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void ShowPack();

  engine::TweenPtr light_;
};
