/*
 * Keeps a scrolling grid of equipment tiles in step with GameData. Build makes the view and its
 * content; BuildTiles then creates the tiles and wires their buttons. items_[i] stays the tile of
 * index i, while its place in the grid comes from Order. A click that selects or unlocks writes to
 * GameData first and then repaints the tiles concerned; the grid is rearranged later by Redraw,
 * when the panel is shown or an equipment popup closes. The striker panel supplies its own tile
 * type and adds upgrades.
 */
#include "ui/equip/EquipListPanel.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/ClipMask.h"
#include "engine/node/Node.h"
#include "engine/node/ScrollView.h"
#include "ui/AppServices.h"
#include "ui/equip/EquipItem.h"
#include "ui/equip/EquipLook.h"
#include "ui/equip/EquipPopup.h"
#include "ui/equip/StrikerItem.h"
#include "ui/equip/UpgradePopup.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/CoinNotEnough.h"

using engine::Node;

int SelectedIndex(int kind) {
  switch (kind) {
    case ItemKind::Striker: return GameData::StrikerIndex();
    case ItemKind::Puck: return GameData::PuckIndex();
    case ItemKind::Board: return GameData::BoardIndex();
    case ItemKind::Halo: return GameData::HaloIndex();
    // Matches no tile index, so MarkSelection leaves every tile unmarked for an unknown kind.
    default: return -1;
  }
}

void SetSelectedIndex(int kind, int index) {
  switch (kind) {
    case ItemKind::Striker: GameData::SetStrikerIndex(index); break;
    case ItemKind::Puck: GameData::SetPuckIndex(index); break;
    case ItemKind::Board: GameData::SetBoardIndex(index); break;
    case ItemKind::Halo: GameData::SetHaloIndex(index); break;
    default: break;
  }
}

// Makes an empty list: tiles come with BuildTiles, which needs the kind, content and scroll view
// stored here.
template <class Panel>
Panel& EquipListPanel::Build(Node& parent, const char* name, int kind, engine::Vector2 position,
                             engine::Vector2 size) {
  Node& view = parent.AddChild(name);
  view.SetLocalPosition(position);
  view.SetSize(size);
  view.AddComponent<engine::ClipMask>();
  auto& scroll = view.AddComponent<engine::ScrollView>();
  Node& content = view.AddChild("Content");
  content.SetSize({size.x, size.y});
  auto& panel = view.AddComponent<Panel>();
  panel.kind_ = kind;
  panel.content_ = &content;
  panel.scroll_ = &scroll;
  return panel;
}

// The template's body lives in this file, so each panel type built from elsewhere needs its own
// instantiation here, or the program does not link.
template StrikersPanel& EquipListPanel::Build<StrikersPanel>(Node&, const char*, int, engine::Vector2, engine::Vector2);
template PucksPanel& EquipListPanel::Build<PucksPanel>(Node&, const char*, int, engine::Vector2, engine::Vector2);
template BoardsPanel& EquipListPanel::Build<BoardsPanel>(Node&, const char*, int, engine::Vector2, engine::Vector2);
template HaloPanel& EquipListPanel::Build<HaloPanel>(Node&, const char*, int, engine::Vector2, engine::Vector2);

EquipItem& EquipListPanel::BuildTile(Node& content, int index) { return EquipItem::Build(content, kind_, index); }

// Tiles are added in index order, and the click handlers rely on that: they capture the index and
// look the tile up in items_.
void EquipListPanel::BuildTiles(int count) {
  items_.clear();
  current_ = nullptr;
  for (int index = 0; index < count; ++index) {
    EquipItem& item = BuildTile(*content_, index);
    item.button().onClick.AddListener([this, index] {
      app_services::PlayUiClick(1);
      OnItemClick(index);
    });
    // The result of Find is used unchecked, so each tile type, StrikerItem included, must have a
    // child "Unlock" with a Button.
    item.GetNode().Find("Unlock")->GetComponent<engine::Button>()->onClick.AddListener([this, index] {
      app_services::PlayUiClick(1);
      OnUnlockClick(index);
    });
    items_.push_back(&item);
  }
  MarkSelection();
  Order();
  scroll_->SetContent(content_);
}

void EquipListPanel::MarkSelection() {
  const int selected = SelectedIndex(kind_);
  // Stays null if no tile matches the stored choice; OnItemClick checks for that.
  current_ = nullptr;
  for (EquipItem* item : items_) {
    if (item->Index() == selected) {
      item->Select();
      current_ = item;
    } else {
      item->Cancel();
    }
  }
}

// The weights form tiers: in use, owned, cards complete, then striker level and card count. An
// owned striker of level 3 with 7 of 10 needed cards scores 10000 + 300 + 7 = 10307; a puck set
// not owned with 10 of 10 scores 5010. The tiers hold as long as levels and cards add up to less
// than the step above them.
int EquipListPanel::Score(int index) const {
  int score = 0;
  if (index == SelectedIndex(kind_)) score += 100000;
  if (GameData::IsHaveEquip(kind_, index)) score += 10000;
  const int cards = GameData::GetEquipCount(kind_, index);
  if (cards >= equip_look::Requirement(kind_, index)) score += 5000;
  // The kind check is what makes the cast to Striker valid. A null entry adds nothing for the
  // level.
  if (kind_ == ItemKind::Striker) {
    if (const DynamicConfig::Equip* equip = GameData::GetEquip(kind_, index))
      score += 100 * static_cast<const DynamicConfig::Striker*>(equip)->level;
  }
  return score + cards;
}

// Reads the order back from the tiles' positions instead of storing it. Comparing y exactly works
// because Order computes it from the row alone, so tiles of one row have equal values.
std::vector<int> EquipListPanel::ShownOrder() const {
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  // Rows from the top, then columns from the left.
  std::sort(order.begin(), order.end(), [this](int a, int b) {
    const engine::Vector2 pa = items_[static_cast<std::size_t>(a)]->GetNode().LocalPosition();
    const engine::Vector2 pb = items_[static_cast<std::size_t>(b)]->GetNode().LocalPosition();
    if (pa.y != pb.y) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return order;
}

void EquipListPanel::Order() {
  std::vector<int> scores(items_.size());
  // Scored once up front, so the comparisons do not query GameData again and see fixed values
  // throughout the sort.
  for (std::size_t i = 0; i < items_.size(); ++i) scores[i] = Score(static_cast<int>(i));
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so equal scores keep index order: scores 4, 10, 4 give tiles 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&scores](int a, int b) {
    return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
  });
  // Rounds up, so a part-filled last row counts: 7 tiles in 3 columns would need 3 rows.
  const int rows = (static_cast<int>(items_.size()) + kColumns - 1) / kColumns;
  const engine::Vector2 view = GetNode().Size();
  // Never lower than the view, so a short list still starts at the view's top edge.
  const float height = std::max(view.y, 20.0f + kSpacingY * static_cast<float>(rows));
  content_->SetSize({view.x, height});
  // Positions are tile centres measured from the content's centre. At height 1000 the first row
  // lies at 500 - 10 - 220 = 270, its upper edge 10 below the top.
  const float top = height / 2.0f - 10.0f - EquipItem::kSize.y / 2.0f;
  for (std::size_t slot = 0; slot < order.size(); ++slot) {
    const int row = static_cast<int>(slot) / kColumns;
    const int column = static_cast<int>(slot) % kColumns;
    // Column 1 stands at x 0, with column 0 one spacing to its left.
    items_[static_cast<std::size_t>(order[slot])]->GetNode().SetLocalPosition(
        {kSpacingX * static_cast<float>(column - 1), top - kSpacingY * static_cast<float>(row)});
  }
  scroll_->Refresh();
}

void EquipListPanel::Show(bool show) {
  GetNode().SetActive(show);
  if (!show) return;
  // A disabled panel does not hear popups close, so its tiles may be out of date when it is shown
  // again. Redraw also sizes the content, which is why the scroll position is set after it.
  Redraw();
  scroll_->SetNormalizedPosition({0.0f, 1.0f});
}

void EquipListPanel::Redraw() {
  // EquipItem::Init does not touch the selection mark, so MarkSelection has to follow.
  for (EquipItem* item : items_) item->Init();
  MarkSelection();
  Order();
}

void EquipListPanel::OnEnable() {
  EventManager::StartListening(kEquipPopupClosed, EventCallback<>(this, &EquipListPanel::Redraw));
}

// Names the same object and method as OnEnable, so that the listener registered there is the one
// removed.
void EquipListPanel::OnDisable() {
  EventManager::StopListening(kEquipPopupClosed, EventCallback<>(this, &EquipListPanel::Redraw));
}

void EquipListPanel::OnItemClick(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
  EquipItem* item = items_[static_cast<std::size_t>(index)];
  if (GameData::IsHaveEquip(kind_, index)) {
    SetSelectedIndex(kind_, index);
    // Cancel comes before Select because current_ may be this very tile; the other way round,
    // clicking the item in use would clear its mark. The tile keeps its place until the next
    // Redraw.
    if (current_ != nullptr) current_->Cancel();
    item->Select();
    current_ = item;
    return;
  }
  // Set before Show, so that the popup can find the item as it opens.
  EquipPopup::type = kind_;
  EquipPopup::index = index;
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupType::Equip);
}

void EquipListPanel::OnUnlockClick(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
  // Unlocking costs no coins; GameData checks the cards.
  if (!GameData::UnlockEquip(kind_, index)) return;
  app_services::PlaySound("upgrade");
  items_[static_cast<std::size_t>(index)]->Unlock();
}

// --- Strikers

void StrikersPanel::Init(const std::vector<StaticConfig::Striker>& list) {
  // The tiles must exist before the loop below can wire them. The list gives just their number;
  // what they show is not taken from it.
  BuildTiles(static_cast<int>(list.size()));
  for (EquipItem* item : items_) {
    const int index = item->Index();
    item->GetNode().Find("Upgrade")->GetComponent<engine::Button>()->onClick.AddListener([this, index] {
      app_services::PlayUiClick(1);
      OnUpgradeClick(index);
    });
  }
}

// BuildTiles calls this override, so items_ holds StrikerItems here and the static_casts in this
// class are valid.
EquipItem& StrikersPanel::BuildTile(Node& content, int index) { return StrikerItem::Build(content, index); }

void StrikersPanel::OnUpgradeClick(int index) {
  // Exactly the price is enough. No coins are taken here; this check just decides which popup
  // opens.
  if (GameData::Coin() < equip_look::kUpgradePrice) {
    CoinNotEnough::ShowFor(equip_look::kUpgradePrice);
    return;
  }
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr) return;
  // Init follows Show because Show returns the popup to fill. The cast gives null for no popup or
  // one of another type, and then nothing is filled.
  if (auto* popup = dynamic_cast<UpgradePopup*>(popups->Show(PopupType::Upgrade))) popup->Init(index);
}

void StrikersPanel::OnEquipUpgrade(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
  // Redraws the one upgraded tile. Its new level affects the order at the next Redraw.
  static_cast<StrikerItem*>(items_[static_cast<std::size_t>(index)])->Init(index);
}

void StrikersPanel::Update(float deltaTime) {
  (void)deltaTime;
  // Polled every frame, so tiles follow popups opened or closed from anywhere. Without a manager
  // they count as uncovered.
  const PopupManager* popups = PopupManager::Instance();
  const bool covered = popups != nullptr && popups->OpenCount() > 0;
  for (EquipItem* item : items_) static_cast<StrikerItem*>(item)->SetCovered(covered);
}

void StrikersPanel::OnEnable() {
  EquipListPanel::OnEnable();
  EventManager::StartListening(kEquipUpgrade, EventCallback<int>(this, &StrikersPanel::OnEquipUpgrade));
}

void StrikersPanel::OnDisable() {
  EquipListPanel::OnDisable();
  // Update does not run while the panel is disabled, so a tile left covered would stay that way
  // until the panel is back.
  for (EquipItem* item : items_) static_cast<StrikerItem*>(item)->SetCovered(false);
  EventManager::StopListening(kEquipUpgrade, EventCallback<int>(this, &StrikersPanel::OnEquipUpgrade));
}
