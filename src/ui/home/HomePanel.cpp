/*
 * Runs the home page: the mode buttons, the chest row and the test tools. Build creates the nodes
 * by name and Awake finds them by the same names, fills the row from the chest records and then
 * follows chest events. slots_ and tiles_ run in parallel, a null tile meaning an empty slot,
 * while openingChest_ lists the tiles whose countdown is refreshed on each "Tiktok". Chest events
 * carry a chest, not a slot, so handlers find the tile by comparing data. Presses choose a popup
 * or tell others through events.
 */
#include "ui/home/HomePanel.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "game/hud/TestObj.h"
#include "chests/ChestManager.h"
#include "chests/ChestOpening.h"
#include "ui/AppServices.h"
#include "ui/chestopen/ChestOpenPopup.h"
#include "ui/chests/ChestPopup.h"
#include "ui/chests/ChestSlotTile.h"
#include "ui/chests/ChestTile.h"
#include "ui/chests/SlotPopup.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/RatePopup.h"
#include "ui/rewards/FreeCoinBtn.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using popup_widgets::ButtonStyle;

namespace {

// Slots are 140 wide, which leaves 8 units between neighbours.
constexpr float kSlotSpacing = 148.0f;
constexpr engine::Vector2 kSlotSize{140, 163};

// The node name doubles as the path under which Awake connects the button, so the two have to
// match.
struct ModeButton {
  const char* node;
  const char* picture;
  const char* emblem;
  const char* title;
  const char* tagline;
  float y;
};

const ModeButton kModeButtons[] = {
    {"Carrom", "Sprites/Home/ModeCarrom", "Sprites/Home/EmblemCarrom", "Carrom", "CarromTagline", 420},
    {"Freestyle", "Sprites/Home/ModeFreestyle", "Sprites/Home/EmblemFreestyle", "Freestyle", "FreestyleTagline", 165},
    {"DiscPool", "Sprites/Home/ModeDiscPool", "Sprites/Home/EmblemDiscPool", "Disc Pool", "DiscPoolTagline", -90},
};

// The chest popup while it is open.
ChestPopup* OpenChestPopup() {
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr) return nullptr;
  // The cast relies on a popup of kind Chest being a ChestPopup. The result is null when there is
  // no manager or no such popup on the stack.
  for (Popup* open : popups->Stack())
    if (open->kind == PopupType::Chest) return static_cast<ChestPopup*>(open);
  return nullptr;
}

}  // namespace

HomePanel& HomePanel::Build(Node& pages) {
  Node& page = pages.AddChild("HomePage");
  page.SetSize({1080, 1920});

  ui_parts::AddLabel(page, "Heading", "Choose a game", {-170, 650}, {620, 80}, 52, ui_parts::kGold, true);
  engine::Button& freeCoin = ui_parts::AddPictureButton(page, "FreeCoin", "Sprites/Home/FreeCoinButton", {350, 650},
                                                        {300, 120});
  ui_parts::AddPicture(freeCoin.GetNode(), "Icon", "Sprites/Coin", {-100, 4}, {80, 80});
  ui_parts::AddLabel(freeCoin.GetNode(), "Label", "Free Coins", {40, 4}, {180, 70}, 36, ui_parts::kCream, true);
  FreeCoinBtn::Build(freeCoin.GetNode());

  for (const ModeButton& mode : kModeButtons) {
    engine::Button& button = ui_parts::AddPictureButton(page, mode.node, mode.picture, {0, mode.y}, {920, 220});
    Node& n = button.GetNode();
    ui_parts::AddPicture(n, "Emblem", mode.emblem, {-330, 0}, {176, 176});
    ui_parts::AddLabel(n, "Title", mode.title, {80, 34}, {560, 90}, 64, ui_parts::kCream, true);
    ui_parts::AddLabel(n, "Tagline", mode.tagline, {80, -46}, {560, 56}, 32, ui_parts::kCream);
  }

  Node& chests = page.AddChild("Chests");
  chests.SetLocalPosition({0, -420});
  chests.SetSize({1060, 200});
  ui_parts::AddPicture(chests, "Shelf", "Sprites/Home/ChestShelf", {0, 0}, {1068, 210});
  for (int i = 0; i < ChestManager::kSlotCount; ++i) {
    // Centres the seven slots on the shelf: slot 0 lies at -444, slot 3 at 0 and slot 6 at 444.
    const float x = kSlotSpacing * (static_cast<float>(i) - 3.0f);
    ChestSlot::Build(chests, i, {x, 0}, kSlotSize);
  }

  Node& tools = page.AddChild("TestTools");
  tools.SetLocalPosition({0, -640});
  tools.SetSize({1060, 110});
  const char* toolKeys[][2] = {{"AddChest", "TestAddChest"}, {"AddCoin", "TestAddCoin"}, {"AddGem", "TestAddGem"},
                               {"AddLevel", "TestAddLevel"}, {"UnlockAll", "TestUnlockAll"}};
  for (int i = 0; i < 5; ++i) {
    // Five buttons centred on the middle one: x runs from -424 to 424 in steps of 212.
    ui_parts::AddTextButton(tools, toolKeys[i][0], toolKeys[i][1], {212.0f * (static_cast<float>(i) - 2.0f), 0},
                            {200, 100}, ButtonStyle::Gold);
  }
  tools.AddComponent<TestObj>();

  // Added after all the children, because Awake looks them up by path.
  return page.AddComponent<HomePanel>();
}

void HomePanel::Awake() {
  Node& page = GetNode();
  // The lookup has no null test, so every path passed here must name a button made in Build.
  auto on = [&page](const char* path, auto handler) {
    page.Find(path)->GetComponent<engine::Button>()->onClick.AddListener(handler);
  };
  on("Carrom", [this] { OnCarromClick(); });
  on("Freestyle", [this] { OnFreestyleClick(); });
  on("DiscPool", [this] { OnDiscPoolClick(); });
  on("FreeCoin", [this] { OnFreeCoinClick(); });
  on("TestTools/AddChest", [this] { OnAddChestBtnClick(); });
  on("TestTools/AddCoin", [this] { OnAddCoinBtnClick(); });
  on("TestTools/AddGem", [this] { OnAddGemBtnClick(); });
  on("TestTools/AddLevel", [this] { OnAddLevelClick(); });
  on("TestTools/UnlockAll", [this] { OnUnlockAllClick(); });
  for (int i = 0; i < ChestManager::kSlotCount; ++i) {
    ChestSlot* slot = page.Find("Chests/Slot" + std::to_string(i))->GetComponent<ChestSlot>();
    slot->onClick = [this](ChestSlot& pressed) { OnSlotClick(pressed); };
    slots_.push_back(slot);
  }
  // One entry per slot from the start, so the same index is valid in both lists.
  tiles_.assign(slots_.size(), nullptr);
  // The row is drawn from the records before the listeners are added; from then on events change
  // it tile by tile.
  InitSlots();
  // The row follows the chest records whether or not the page is in view.
  EventManager::StartListening("AddChest", EventCallback<CChest>(this, &HomePanel::OnAddChest));
  EventManager::StartListening("RemoveChest", EventCallback<CChest>(this, &HomePanel::OnRemoveChest));
  EventManager::StartListening("OpenChest", EventCallback<CChest>(this, &HomePanel::OnOpenChest));
  EventManager::StartListening("SkipTime", EventCallback<CChest>(this, &HomePanel::OnSkipTime));
  EventManager::StartListening("UnlockSlot", EventCallback<int>(this, &HomePanel::OnUnlockSlot));
  EventManager::StartListening("MaskRefresh", EventCallback<>(this, &HomePanel::OnMaskRefresh));
}

// Takes off the listeners Awake added; a new event there needs its counterpart here.
void HomePanel::OnDestroy() {
  EventManager::StopListening("AddChest", EventCallback<CChest>(this, &HomePanel::OnAddChest));
  EventManager::StopListening("RemoveChest", EventCallback<CChest>(this, &HomePanel::OnRemoveChest));
  EventManager::StopListening("OpenChest", EventCallback<CChest>(this, &HomePanel::OnOpenChest));
  EventManager::StopListening("SkipTime", EventCallback<CChest>(this, &HomePanel::OnSkipTime));
  EventManager::StopListening("UnlockSlot", EventCallback<int>(this, &HomePanel::OnUnlockSlot));
  EventManager::StopListening("MaskRefresh", EventCallback<>(this, &HomePanel::OnMaskRefresh));
}

// Only the countdown depends on the page being enabled, so this listener comes and goes with it.
void HomePanel::OnEnable() {
  HomePage::OnEnable();
  EventManager::StartListening("Tiktok", EventCallback<>(this, &HomePanel::OnTiktok));
  // Back in view: the countdowns catch up with the time spent away.
  OnTiktok();
}

void HomePanel::OnDisable() {
  EventManager::StopListening("Tiktok", EventCallback<>(this, &HomePanel::OnTiktok));
  HomePage::OnDisable();
}

// A slot without a record counts as locked, and chests beyond the last slot get no tile. The masks
// are refreshed after every slot has its lock state, since each mask also depends on the slot
// before it.
void HomePanel::InitSlots() {
  const ChestManager& manager = ChestManager::Instance();
  const auto& records = manager.Slots();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const bool unlocked = i < records.size() && records[i].unlock;
    slots_[i]->Init(static_cast<int>(i), unlocked);
  }
  OnMaskRefresh();
  const auto& chests = manager.Chests();
  for (std::size_t j = 0; j < chests.size() && j < slots_.size(); ++j) AddTile(static_cast<int>(j), chests[j]);
}

// Builds the tile under its slot's node and enters it in tiles_. Only a chest in the Open state
// joins the countdown list. The slot index is not checked, so callers pass one that exists.
Chest& HomePanel::AddTile(int slot, const CChest& chest) {
  Node& slotNode = slots_[static_cast<std::size_t>(slot)]->GetNode();
  Chest& tile = Chest::Build(slotNode);
  tile.SetSlotIndex(slot);
  tile.Init(chest);
  tile.onClick = [this](Chest& pressed) { OnChestClick(pressed); };
  tiles_[static_cast<std::size_t>(slot)] = &tile;
  if (chest.State() == ChestState::Open) openingChest_.push_back(&tile);
  return tile;
}

void HomePanel::StopTicking(Chest* tile) {
  openingChest_.erase(std::remove(openingChest_.begin(), openingChest_.end(), tile), openingChest_.end());
}

// Both lists drop the pointer before the node is destroyed, so no later tick or search reaches a
// dead tile.
void HomePanel::RemoveTile(Chest& tile) {
  StopTicking(&tile);
  for (Chest*& held : tiles_)
    if (held == &tile) held = nullptr;
  tile.GetNode().Destroy();
}

// Two chests may hold equal data. The tile of an open chest popup is therefore tried first, so the
// change lands on the one the player is looking at; otherwise the first match in the row is taken.
Chest* HomePanel::FindTile(const CChest& shown) {
  if (ChestPopup* popup = OpenChestPopup()) {
    Chest* target = popup->Tile();
    if (target != nullptr && target->Data() == shown) return target;
  }
  for (Chest* tile : tiles_)
    if (tile != nullptr && tile->Data() == shown) return tile;
  return nullptr;
}

// Takes the first slot that is unlocked and has no tile. With slots 0 to 3 unlocked and tiles in 0
// and 2, the chest goes to slot 1. Without such a slot nothing is drawn.
void HomePanel::OnAddChest(CChest chest) {
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    if (tiles_[i] != nullptr || !slots_[i]->Unlock()) continue;
    AddTile(static_cast<int>(i), chest);
    return;
  }
}

void HomePanel::OnRemoveChest(CChest chest) {
  if (Chest* tile = FindTile(chest)) RemoveTile(*tile);
}

void HomePanel::OnOpenChest(CChest chest) {
  // The tile still shows the chest as it was before its wait started.
  CChest before = chest;
  before.openTime_dt = kZeroDateTime;
  before.openTime_ct = CTime{};
  Chest* tile = FindTile(before);
  // When no tile matches exactly, the first idle one of the same type and duration is taken
  // instead.
  if (tile == nullptr) {
    for (Chest* candidate : tiles_) {
      if (candidate == nullptr || candidate->Data().State() != ChestState::Idle) continue;
      if (candidate->Data().type == chest.type && candidate->Data().duration == chest.duration) {
        tile = candidate;
        break;
      }
    }
  }
  if (tile == nullptr) return;
  tile->Init(chest);
  // Taken off before it may be added, so a tile is never listed twice by this handler.
  StopTicking(tile);
  if (chest.State() == ChestState::Open) openingChest_.push_back(tile);
}

void HomePanel::OnSkipTime(CChest chest) {
  CChest before = chest;
  // The event brings the chest with its time already moved back, while the tile still shows the
  // earlier one. Adding the skipped seconds again gives the data to search for.
  before.openTime_dt = chest.openTime_dt.AddSeconds(ChestPopup::kSkipSeconds);
  Chest* tile = FindTile(before);
  if (tile == nullptr) return;
  tile->Init(chest);
  // A chest that still has to wait stays in the countdown list.
  if (chest.State() == ChestState::Claim) StopTicking(tile);
}

void HomePanel::OnUnlockSlot(int index) {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return;
  slots_[static_cast<std::size_t>(index)]->PlayUnlock();
  // The slot behind the new one can be bought now: unlocking slot 3 lifts the mask from slot 4.
  if (index + 1 < static_cast<int>(slots_.size())) slots_[static_cast<std::size_t>(index) + 1]->SetMask(false);
}

// With slots 0 to 2 unlocked, slot 3 stays unmasked as the next to buy and slots 4 to 6 are
// masked. Slot 0 never gets a mask.
void HomePanel::OnMaskRefresh() {
  // A locked slot behind another locked one cannot be bought yet.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i]->SetMask(!slots_[i]->Unlock() && i > 0 && !slots_[i - 1]->Unlock());
}

ChestSlot* HomePanel::SlotTile(int slot) const {
  return slot >= 0 && slot < static_cast<int>(slots_.size()) ? slots_[static_cast<std::size_t>(slot)] : nullptr;
}

Chest* HomePanel::ChestTile(int slot) const {
  return slot >= 0 && slot < static_cast<int>(tiles_.size()) ? tiles_[static_cast<std::size_t>(slot)] : nullptr;
}

void HomePanel::Play(Mode mode) {
  app_services::PlayUiClick(3);
  // Set before the event, so its listeners read the mode just chosen.
  ShareClass::mode = mode;
  EventManager::TriggerEvent(kPlayClick);
}

void HomePanel::OnDiscPoolClick() { Play(Mode::DiscPool); }
void HomePanel::OnCarromClick() { Play(Mode::Carrom); }
void HomePanel::OnFreestyleClick() { Play(Mode::Freestyle); }

void HomePanel::OnFreeCoinClick() {
  app_services::PlayUiClick(0);
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupType::FreeCoin);
}

void HomePanel::OnChestClick(Chest& tile) {
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr) return;
  app_services::PlayUiClick(1);
  // A copy, so the data stays usable even if the tile is removed during the opening.
  const CChest chest = tile.Data();
  if (chest.State() == ChestState::Claim) {
    // An opening left unfinished is shown (to be finished) before another starts.
    ChestOpening::BeginFromSlot(chest, 0);
    ChestOpenPopup::ShowOpening();
    return;
  }
  // The popup works on one target tile, so a second chest cannot replace it while the popup is
  // open.
  if (OpenChestPopup() != nullptr) return;
  // The target is set before the popup is shown, so it is known by the time the popup opens.
  ChestPopup::SetTarget(&tile);
  tile.Raise();
  tile.FadeTipOut();
  popups->Show(PopupType::Chest);
}

void HomePanel::OnSlotClick(ChestSlot& slot) {
  // Only a locked slot that is next in line reacts.
  if (slot.Unlock() || slot.Masked()) return;
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr) return;
  app_services::PlayUiClick(1);
  // The last slot has no price popup here; its press goes straight to the chest manager.
  if (slot.index == ChestManager::kSlotCount - 1) {
    ChestManager::Instance().UnlockSlot(slot.index);
    return;
  }
  // A slot priced 0 has nothing to offer, and no slot popup opens over another popup.
  if (SlotPopup::PriceOf(slot.index) == 0 || popups->CurrentPopup() != nullptr) return;
  SlotPopup::SetTarget(&slot);
  slot.Raise();
  popups->Show(PopupType::Slot);
}

bool HomePanel::OfferWaitingChest() { return ChestOpenPopup::ShowOpening(); }

// Acts once in the panel's life. A chest opening that is waiting takes precedence, and the rating
// popup is opened only when there is none.
void HomePanel::ShowPopup() {
  if (!firstShow_) return;
  firstShow_ = false;
  if (!OfferWaitingChest()) RatePopup::Open();
}

void HomePanel::OnTiktok() {
  // StopTicking erases from openingChest_, which would break a loop running over that list, so the
  // loop runs over a copy.
  const std::vector<Chest*> ticking = openingChest_;
  for (Chest* tile : ticking)
    if (!tile->RefreshCountdown()) StopTicking(tile);
}

void HomePanel::OnAddChestBtnClick() {
  const ChestType kinds[] = {ChestType::Tree, ChestType::Silver, ChestType::Gold};
  const ChestType kind = kinds[engine::GameRandom().Range(0, 3)];
  // A full row takes no chest; the row shows an added one by "AddChest".
  if (!ChestManager::Instance().IsFullChest()) GameData::AddChest(kind);
}

void HomePanel::OnAddCoinBtnClick() {
  // The silent add of the test tools; the balances are told here.
  if (GameData::AddCoinData(1000)) EventManager::TriggerEvent("CoinChange", GameData::Coin());
}

void HomePanel::OnAddGemBtnClick() {
  // The event goes out only when the add succeeded.
  if (GameData::AddGemData(100)) EventManager::TriggerEvent("GemChange", GameData::Gem());
}

void HomePanel::OnAddLevelClick() {
  int& level = GameData::data().userData.level;
  // At the top level a further press leaves the value at kMaxLevel.
  level = std::clamp(level + 1, 1, ShareClass::kMaxLevel);
  GameData::SaveData();
  EventManager::TriggerEvent("UserInfoChange");
}

void HomePanel::OnUnlockAllClick() {
  // Every item owned, each striker at level 1 with its catalogue base
  // values; the cards the items already hold are kept.
  const auto& config = GameData::equipConfig();
  // Ordered by item kind: kind 2 uses the first count, kind 5 the fourth.
  const std::size_t counts[] = {config.strikers.size(), config.pucks.size(), config.boards.size(),
                                config.halos.size()};
  for (int kind = 2; kind <= 5; ++kind) {
    for (std::size_t i = 0; i < counts[kind - 2]; ++i) {
      DynamicConfig::Equip* entry = GameData::GetEquip(kind, static_cast<int>(i));
      // Items already owned are skipped, so a striker keeps the level it has reached.
      if (entry == nullptr || entry->unlock) continue;
      entry->unlock = true;
      if (kind == 2) {
        auto& striker = static_cast<DynamicConfig::Striker&>(*entry);
        const StaticConfig::Striker& base = config.strikers[i];
        striker.level = 1;
        striker.force = base.force.basic;
        striker.aim = base.aim.basic;
        striker.time = base.time.basic;
      }
    }
  }
  // One save after the loops covers all the items.
  GameData::SaveData();
}
