#pragma once
// One collection's list on the equipment page: a tile per catalogue entry,
// created once in catalogue order, shown in a scrolling grid of three
// columns ordered by a score (the item in use first, then owned items, then
// items whose cards are complete, then by level and cards). A tap on an
// owned item makes it the one in use (saved at once; the next match and
// practice table use it); a tap on any other opens its details (popup
// Equip). A tile's Unlock button owns the item for its cards.
//
// StrikersPanel, PucksPanel, BoardsPanel and HaloPanel are the four lists.

#include <vector>

#include "data/StaticConfig.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

class EquipItem;

class EquipListPanel : public engine::Behaviour {
 public:
  // Sent when the item popup closes; the list shown redraws on it.
  static constexpr const char* kEquipPopupClosed = "EquipPopupClosed";
  static constexpr float kSpacingX = 345.0f;
  static constexpr float kSpacingY = 460.0f;
  static constexpr int kColumns = 3;

  // Builds an empty list of `kind` named `name` over the rectangle `size` at `position`.
  template <class Panel>
  static Panel& Build(engine::Node& parent, const char* name, int kind, engine::Vector2 position,
                      engine::Vector2 size);

  int Kind() const { return kind_; }
  // Redraws every tile, orders them and scrolls back to the top (true);
  // hides the list (false).
  void Show(bool show);
  // Redraws every tile and orders them, keeping the scroll position: cards
  // may have come in meanwhile (a chest bought from the item popup).
  void Redraw();
  // Places the tiles by their scores, highest first.
  void Order();
  // The score the order follows (see the class comment).
  int Score(int index) const;

  // A tile's own button and its Unlock button.
  void OnItemClick(int index);
  void OnUnlockClick(int index);

  const std::vector<EquipItem*>& Items() const { return items_; }
  EquipItem* Current() const { return current_; }
  // The tiles' indices in the order shown, first to last.
  std::vector<int> ShownOrder() const;
  engine::ScrollView& Scroll() const { return *scroll_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Creates the tiles: one per entry, wired to the list.
  void BuildTiles(int count);
  virtual EquipItem& BuildTile(engine::Node& content, int index);
  // The tile of the selected index gets the mark.
  void MarkSelection();

  int kind_ = 0;
  std::vector<EquipItem*> items_;
  EquipItem* current_ = nullptr;
  engine::Node* content_ = nullptr;
  engine::ScrollView* scroll_ = nullptr;
};

class StrikersPanel : public EquipListPanel {
 public:
  static constexpr const char* kEquipUpgrade = "EquipUpgrade";

  void Init(const std::vector<StaticConfig::Striker>& list);
  void OnStrikerClick(int index) { OnItemClick(index); }
  // With at least 200 coins the upgrade popup for the striker, else the coin shortage.
  void OnUpgradeClick(int index);
  // "EquipUpgrade": redraws that striker's tile.
  void OnEquipUpgrade(int index);

 protected:
  EquipItem& BuildTile(engine::Node& content, int index) override;
  void OnEnable() override;
  void OnDisable() override;
  // Rests the moving tiles while a popup is open over the list.
  void Update(float deltaTime) override;
};

class PucksPanel : public EquipListPanel {
 public:
  void Init(const std::vector<StaticConfig::Puck>& list) { BuildTiles(static_cast<int>(list.size())); }
  void OnPuckClick(int index) { OnItemClick(index); }
};

class BoardsPanel : public EquipListPanel {
 public:
  void Init(const std::vector<StaticConfig::Board>& list) { BuildTiles(static_cast<int>(list.size())); }
  void OnBoardClick(int index) { OnItemClick(index); }
};

class HaloPanel : public EquipListPanel {
 public:
  void Init(const std::vector<StaticConfig::Halo>& list) { BuildTiles(static_cast<int>(list.size())); }
  void OnHaloClick(int index) { OnItemClick(index); }
};

// Which item of `kind` is in use, and making another the one in use (saves).
int SelectedIndex(int kind);
void SetSelectedIndex(int kind, int index);
