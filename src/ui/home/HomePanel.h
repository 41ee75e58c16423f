#pragma once
// The home page of the home scene: the three rule-set buttons that open the
// stake list, the free-coin button, the row of seven chest slots with their
// countdowns, and the test tools (test mode only). It also offers the entry
// popups, once per home scene.

#include <vector>

#include "core/GameTypes.h"
#include "ui/home/HomePage.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class HomePanel : public HomePage {
 public:
  static constexpr const char* kPlayClick = "PlayClick";

  static HomePanel& Build(engine::Node& pages);

  // Set ShareClass::mode and trigger "PlayClick".
  void OnDiscPoolClick();
  void OnCarromClick();
  void OnFreestyleClick();
  void OnFreeCoinClick();
  void OnChestClick(int slot);

  // The entry popups: offered only the first time per home scene; a waiting
  // chest opening first, otherwise the rating prompt.
  void ShowPopup();
  bool FirstShow() const { return firstShow_; }

  // "Tiktok": the countdowns of the chests whose wait runs.
  void OnTiktok();
  // Redraws the slot row from the chest records.
  void RefreshSlots();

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

 private:
  void Play(Mode mode);
  // The chest-opening offer of the entry popups; true when it showed one.
  bool OfferWaitingChest();

  std::vector<engine::Node*> slots_;
  bool firstShow_ = true;
};
