/*
 * Builds the equipment page and switches between its five tabs. Build makes the nodes, the four
 * lists and the trails panel; then Connect wires the buttons, and Init fills the lists from the
 * catalogue and selects tab 0. Tab taps, OpenSection and OnEnable all go through ChangePage, which
 * sets tab_ and decides what is visible. The tab number is the shared index of kTabLooks, the
 * handlers in Connect, masks and List, so their orders must agree.
 */
#include "ui/equip/EquipsPanel.h"

#include <string>

#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/equip/EquipListPanel.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

// Connect finds a tab by node, while key is the label's text key; the two can differ, as with
// Halos and Powers.
struct TabLook {
  const char* node;
  const char* icon;
  const char* key;
};
const TabLook kTabLooks[EquipsPanel::kTabs] = {
    {"Strikers", "Sprites/Home/IconStriker", "Strikers"}, {"Pucks", "Sprites/Home/IconPucks", "Pucks"},
    {"Boards", "Sprites/Home/IconBoard", "Boards"},       {"Halos", "Sprites/Equip/IconHalo", "Powers"},
    {"Trails", "Sprites/Equip/IconTrail", "Trails"},
};

// The lists fill the page between the tabs' strip and the tab bar.
constexpr engine::Vector2 kListAt{0, -205};
// The top edge comes to -205 + 585 = 380, just under the strikers' strip, whose lower edge is 435
// - 32 = 403.
constexpr engine::Vector2 kListSize{1060, 1170};

}  // namespace

EquipsPanel& EquipsPanel::Build(Node& pages) {
  Node& page = pages.AddChild("EquipPage");
  page.SetSize({1080, 1920});
  ui_parts::AddTitlePlate(page, "Equipment", {0, 680});

  Node& tabs = page.AddChild("Tabs");
  tabs.SetLocalPosition({0, 540});
  tabs.SetSize({1060, 130});
  auto& panel = page.AddComponent<EquipsPanel>();
  for (int i = 0; i < kTabs; ++i) {
    // Tab centres run from -424 to 424 in steps of 212, which leaves 8 between tabs 204 wide.
    engine::Button& tab = ui_parts::AddPictureButton(tabs, kTabLooks[i].node, "Sprites/Equip/Tab",
                                                     {-424.0f + 212.0f * static_cast<float>(i), 0}, {204, 130});
    ui_parts::AddPicture(tab.GetNode(), "Icon", kTabLooks[i].icon, {0, 16}, {76, 76});
    ui_parts::AddLabel(tab.GetNode(), "Label", kTabLooks[i].key, {0, -40}, {188, 40}, 28, ui_parts::kCream, true);
    // The shade is added last so that it lies over the icon and label.
    panel.masks[static_cast<std::size_t>(i)] =
        &ui_parts::AddPicture(tab.GetNode(), "Mask", "Sprites/Equip/TabMask", {0, 0}, {204, 130}).GetNode();
  }

  // The strikers' strip: a tip and the property help.
  Node& flag = page.AddChild("Flag");
  flag.SetLocalPosition({0, 435});
  flag.SetSize({1040, 64});
  flag.AddComponent<engine::Image>("Sprites/Equip/Banner").SetRaycastTarget(false);
  ui_parts::AddLabel(flag, "Tip", "StrikersTip", {-40, 0}, {900, 48}, 30, ui_parts::kCream);
  ui_parts::AddPictureButton(flag, "Explain", "Sprites/Home/Info", {478, 0}, {64, 64});
  panel.flagGo = &flag;

  panel.sp = &EquipListPanel::Build<StrikersPanel>(page, "StrikersPanel", ItemKind::Striker, kListAt, kListSize);
  panel.pp = &EquipListPanel::Build<PucksPanel>(page, "PucksPanel", ItemKind::Puck, kListAt, kListSize);
  panel.bp = &EquipListPanel::Build<BoardsPanel>(page, "BoardsPanel", ItemKind::Board, kListAt, kListSize);
  panel.hp = &EquipListPanel::Build<HaloPanel>(page, "HaloPanel", ItemKind::Halo, kListAt, kListSize);

  // Tab 4: no list; it says why.
  Node& trail = page.AddChild("TrailPanel");
  trail.SetLocalPosition({0, 60});
  trail.SetSize({900, 640});
  trail.AddComponent<engine::Image>("Sprites/Home/InfoPanel").SetRaycastTarget(false);
  ui_parts::AddPicture(trail, "Picture", "Sprites/Equip/TrailEmpty", {0, 130}, {300, 300});
  ui_parts::AddLabel(trail, "Title", "No trails yet", {0, -80}, {760, 70}, 48, ui_parts::kGold, true);
  ui_parts::AddLabel(trail, "Body", "TrailsEmpty", {0, -200}, {760, 150}, 34).SetWrap(true);
  panel.trailPanel = &trail;
  // Init comes last because it uses the list, mask, strip and trails pointers set above.
  panel.Connect();
  panel.Init();
  return panel;
}

void EquipsPanel::Connect() {
  Node& page = GetNode();
  void (EquipsPanel::*const handlers[kTabs])() = {&EquipsPanel::OnStrikerClick, &EquipsPanel::OnPuckClick,
                                                  &EquipsPanel::OnBoardClick, &EquipsPanel::OnHaloClick,
                                                  &EquipsPanel::OnTrailClick};
  for (int i = 0; i < kTabs; ++i) {
    // The listener takes its own copy of the handler, since the array is gone once Connect
    // returns.
    auto handler = handlers[i];
    page.Find(std::string("Tabs/") + kTabLooks[i].node)->GetComponent<engine::Button>()->onClick.AddListener(
        [this, handler] {
          app_services::PlayUiClick(4);
          (this->*handler)();
        });
  }
  page.Find("Flag/Explain")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(0);
    OnExplainClick();
  });
}

void EquipsPanel::Init() {
  // The lists are filled once; a later call changes nothing, not even the selected tab.
  if (built_) return;
  built_ = true;
  const StaticConfig::EquipData& catalogue = GameData::equipConfig();
  sp->Init(catalogue.strikers);
  pp->Init(catalogue.pucks);
  bp->Init(catalogue.boards);
  hp->Init(catalogue.halos);
  ChangePage(0);
}

// Until Init has run the list pointers may still be null, and ChangePage uses them unchecked.
void EquipsPanel::OnEnable() {
  // Each showing starts on the strikers; OpenSection may pick another after.
  if (built_) ChangePage(0);
}

// The trails tab and unknown numbers give null, so a caller with a tab beyond 3 must check.
EquipListPanel* EquipsPanel::List(int tab) const {
  switch (tab) {
    case 0: return sp;
    case 1: return pp;
    case 2: return bp;
    case 3: return hp;
    default: return nullptr;
  }
}

// A number outside 0 to 4 leaves the page as it is. Each list is told to show or hide, so tab 4
// hides all four, and choosing the current tab again redraws its list from the top.
void EquipsPanel::ChangePage(int tab) {
  if (tab < 0 || tab >= kTabs) return;
  tab_ = tab;
  for (int i = 0; i < 4; ++i) List(i)->Show(i == tab);
  for (int i = 0; i < kTabs; ++i) masks[static_cast<std::size_t>(i)]->SetActive(i != tab);
  flagGo->SetActive(tab == 0);
  trailPanel->SetActive(tab == kTrailTab);
}

// Relies on the four kinds being consecutive and in tab order: boards give 4 - 2 = 2. Other kinds
// change nothing.
void EquipsPanel::OpenSection(int kind) {
  // Strikers 2, puck sets 3, boards 4, halos 5.
  if (kind >= ItemKind::Striker && kind <= ItemKind::Halo) ChangePage(kind - ItemKind::Striker);
}

void EquipsPanel::OnExplainClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupType::PropertyExplain);
}

// Opens the item popup on whatever EquipPopup::type and index hold at that moment.
void EquipsPanel::OnEquipClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupType::Equip);
}
