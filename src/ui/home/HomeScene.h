#pragma once
// The home scene: three pages side by side (0 equipment, 1 home, 2 store)
// under a top bar, with the tab bar at the bottom and the stake list over
// them. Coming back from a match (or the tutorial, or practice) opens the
// stake list at once and offers the rating prompt; coming from the splash
// offers the home page's entry popups instead.
//
// The back key (when no popup takes it): with the stake list hidden it asks
// whether to leave the game (popup Exit); otherwise it closes the stake
// list (and, on the home page, offers the entry popups), unless a card
// shows its rules: that card turns back to its front first.

#include <array>
#include <string>

#include "ui/scene/SceneCtrl.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class HomePage;
class HomePanel;
class PledgePanel;
class StorePanel;
class EquipsPanel;

class Home : public SceneCtrl {
 public:
  static constexpr const char* kSceneName = "Home";
  static constexpr int kEquipPage = 0;
  static constexpr int kHomePage = 1;
  static constexpr int kStorePage = 2;

  static void BuildScene(engine::Node& root);

  const char* ControllerName() const override { return "Home"; }
  void OnESCBtnClick() override;

  engine::Image* background = nullptr;
  HomePanel* hp = nullptr;
  StorePanel* sp = nullptr;
  EquipsPanel* ep = nullptr;
  PledgePanel* pledgePanel = nullptr;
  std::array<engine::Node*, 3> btnMasks{};
  std::array<engine::Node*, 3> topTitles{};
  std::array<std::string, 3> sprites{};

  int CurrentPage() const { return currentPage_; }

  void OnEquipsClick() { SwitchPage(kEquipPage); }
  void OnHomeClick() { SwitchPage(kHomePage); }
  void OnStoreClick() { SwitchPage(kStorePage); }
  void OnSettingBtnClick();
  void OnIconClick();

  void OnPlayClick();
  void OnCoinJump();
  void OnGemJump();
  void OnEnterEquipPanel(int kind);
  // Puts the short tip where it covers nothing of the page it shows over.
  void PlaceTip(std::string text);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

 private:
  // Wires the tabs and buttons once BuildScene has set the fields.
  void Connect();
  void SwitchPage(int page);
  void ShowTabs(int page);
  void LeaveStakeList();
  HomePage& Page(int page) const;

  // Above the chest and slot popups, which stand over the slot row.
  static constexpr float kTipY = 500.0f;

  engine::Node* topSettings_ = nullptr;
  engine::Node* tip_ = nullptr;
  int currentPage_ = kHomePage;
};
