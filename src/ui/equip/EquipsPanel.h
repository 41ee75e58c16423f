#pragma once
// The equipment page of the home scene: five tabs over the lists of the
// four collections (0 strikers, 1 puck sets, 2 boards, 3 halos) and a fifth
// for striker trails, which the game has none of yet (its tab says so and
// shows no list). Every tab but the selected one lies under its shade; the
// strikers tab adds a strip with a tip and the property help button.
// Showing the page selects the strikers tab; the home scene's
// "EnterEquipPanel" opens a given collection instead (OpenSection).

#include <array>

#include "ui/home/HomePage.h"

namespace engine {
class Node;
}

class StrikersPanel;
class PucksPanel;
class BoardsPanel;
class HaloPanel;
class EquipListPanel;

class EquipsPanel : public HomePage {
 public:
  static constexpr int kTabs = 5;
  static constexpr int kTrailTab = 4;

  static EquipsPanel& Build(engine::Node& pages);

  // Builds the four lists from the catalogue (once; Build does it).
  void Init();
  void ChangePage(int tab);
  int CurrentTab() const { return tab_; }
  // Item kind 2 strikers, 3 puck sets, 4 boards, 5 halos: that list's tab.
  void OpenSection(int kind);

  void OnStrikerClick() { ChangePage(0); }
  void OnPuckClick() { ChangePage(1); }
  void OnBoardClick() { ChangePage(2); }
  void OnHaloClick() { ChangePage(3); }
  void OnTrailClick() { ChangePage(kTrailTab); }
  void OnExplainClick();
  void OnEquipClick();

  // The list of tab 0..3, or null.
  EquipListPanel* List(int tab) const;

  StrikersPanel* sp = nullptr;
  PucksPanel* pp = nullptr;
  BoardsPanel* bp = nullptr;
  HaloPanel* hp = nullptr;
  std::array<engine::Node*, kTabs> masks{};
  engine::Node* flagGo = nullptr;
  engine::Node* trailPanel = nullptr;

 protected:
  void OnEnable() override;

 private:
  // Wires the tabs and the help button once Build has made them.
  void Connect();
  bool built_ = false;
  int tab_ = 0;
};
