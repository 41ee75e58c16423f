#pragma once
// The home page of the home scene: the three rule-set buttons that open the
// stake list, the free-coin button, the row of seven chest slots with their
// countdowns, and the test tools (test mode only). It also offers the entry
// popups, once per home scene.

#include <vector>

#include "chests/CChest.h"
#include "core/GameTypes.h"
#include "ui/home/HomePage.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class Chest;
class ChestSlot;

class HomePanel : public HomePage {
 public:
  static constexpr const char* kPlayClick = "PlayClick";

  static HomePanel& Build(engine::Node& pages);

  // Set ShareClass::mode and trigger "PlayClick".
  void OnDiscPoolClick();
  void OnCarromClick();
  void OnFreestyleClick();
  void OnFreeCoinClick();
  // A chest tile pressed: a ready chest opens; another one shows its popup.
  void OnChestClick(Chest& tile);
  // A slot pressed: the next slot for sale shows its popup (the last one
  // is free and opens at once); open and masked slots do nothing.
  void OnSlotClick(ChestSlot& slot);

  // The entry popups: offered only the first time per home scene; a waiting
  // chest opening first, otherwise the rating prompt.
  void ShowPopup();
  bool FirstShow() const { return firstShow_; }

  // "Tiktok": the countdowns of the chests whose wait runs.
  void OnTiktok();

  // The slot row: slot i's tile and the chest tile in it (nullptr when
  // the slot holds none); the tiles whose countdown runs.
  ChestSlot* SlotTile(int slot) const;
  Chest* ChestTile(int slot) const;
  const std::vector<Chest*>& OpeningChests() const { return openingChest_; }

  // The chest-opening offer of the entry popups: an opening the game was
  // closed in the middle of is resumed. True when it showed one.
  bool OfferWaitingChest();

  // Test tools.
  void OnAddChestBtnClick();
  void OnAddCoinBtnClick();
  void OnAddGemBtnClick();
  void OnAddLevelClick();
  void OnUnlockAllClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Play(Mode mode);
  void InitSlots();
  Chest& AddTile(int slot, const CChest& chest);
  void RemoveTile(Chest& tile);
  void StopTicking(Chest* tile);
  // The tile showing a chest the bus names, preferring the one the chest
  // popup is open for (equal chests cannot be told apart otherwise).
  Chest* FindTile(const CChest& shown);
  void OnAddChest(CChest chest);
  void OnRemoveChest(CChest chest);
  void OnOpenChest(CChest chest);
  void OnSkipTime(CChest chest);
  void OnUnlockSlot(int index);
  void OnMaskRefresh();

  std::vector<ChestSlot*> slots_;
  std::vector<Chest*> tiles_;
  std::vector<Chest*> openingChest_;
  bool firstShow_ = true;
};
