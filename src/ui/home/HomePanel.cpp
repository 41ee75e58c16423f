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
#include "ui/AppServices.h"
#include "ui/chestopen/ChestTileStandIn.h"
#include "ui/home/ChestRowSource.h"
#include "ui/popups/ComingSoon.h"
#include "ui/popups/RatePopup.h"
#include "ui/widgets/CountdownText.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using popup_widgets::ButtonStyle;

namespace {

constexpr float kSlotSpacing = 148.0f;
constexpr engine::Vector2 kSlotSize{140, 163};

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

std::string ChestPicture(ChestType type) {
  switch (type) {
    case ChestType::Free0: return "Sprites/Chest/Free0";
    case ChestType::Free1: return "Sprites/Chest/Free1";
    case ChestType::Free2: return "Sprites/Chest/Free2";
    case ChestType::Tree: return "Sprites/Chest/Tree";
    case ChestType::Silver: return "Sprites/Chest/Silver";
    case ChestType::Gold: return "Sprites/Chest/Gold";
  }
  return "Sprites/Chest/Free0";
}

const char* SlotPicture(bool unlocked, bool ready, bool hasChest) {
  if (!unlocked) return "Sprites/ChestSlot/Locked";
  if (ready) return "Sprites/ChestSlot/Ready";
  return hasChest ? "Sprites/ChestSlot/Open" : "Sprites/ChestSlot/Empty";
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
  for (int i = 0; i < chest_row::kSlotCount; ++i) {
    const float x = kSlotSpacing * (static_cast<float>(i) - 3.0f);
    engine::Button& slot =
        ui_parts::AddPictureButton(chests, "Slot" + std::to_string(i), "Sprites/ChestSlot/Open", {x, 0}, kSlotSize);
    Node& n = slot.GetNode();
    ui_parts::AddPicture(n, "Chest", "Sprites/Chest/Free0", {0, 14}, {118, 118});
    ui_parts::AddPicture(n, "Lock", "Sprites/ChestSlot/Lock", {0, 6}, {70, 70});
    engine::Text& time = ui_parts::AddPlainLabel(n, "Time", "", {0, -56}, {124, 34}, 26, ui_parts::kCream, true);
    time.SetMinFontSize(24);
  }

  Node& tools = page.AddChild("TestTools");
  tools.SetLocalPosition({0, -640});
  tools.SetSize({1060, 110});
  const char* toolKeys[][2] = {{"AddChest", "TestAddChest"}, {"AddCoin", "TestAddCoin"}, {"AddGem", "TestAddGem"},
                               {"AddLevel", "TestAddLevel"}, {"UnlockAll", "TestUnlockAll"}};
  for (int i = 0; i < 5; ++i) {
    ui_parts::AddTextButton(tools, toolKeys[i][0], toolKeys[i][1], {212.0f * (static_cast<float>(i) - 2.0f), 0},
                            {200, 100}, ButtonStyle::Gold);
  }
  tools.AddComponent<TestObj>();

  return page.AddComponent<HomePanel>();
}

void HomePanel::Awake() {
  Node& page = GetNode();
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
  for (int i = 0; i < chest_row::kSlotCount; ++i) {
    Node* slot = page.Find("Chests/Slot" + std::to_string(i));
    slots_.push_back(slot);
    slot->GetComponent<engine::Button>()->onClick.AddListener([this, i] { OnChestClick(i); });
  }
  RefreshSlots();
}

void HomePanel::OnEnable() {
  HomePage::OnEnable();
  EventManager::StartListening("Tiktok", EventCallback<>(this, &HomePanel::OnTiktok));
  RefreshSlots();
}

void HomePanel::OnDisable() {
  EventManager::StopListening("Tiktok", EventCallback<>(this, &HomePanel::OnTiktok));
  HomePage::OnDisable();
}

void HomePanel::Play(Mode mode) {
  app_services::PlayUiClick(3);
  ShareClass::mode = mode;
  EventManager::TriggerEvent(kPlayClick);
}

void HomePanel::OnDiscPoolClick() { Play(Mode::DiscPool); }
void HomePanel::OnCarromClick() { Play(Mode::Carrom); }
void HomePanel::OnFreestyleClick() { Play(Mode::Freestyle); }

void HomePanel::OnFreeCoinClick() {
  app_services::PlayUiClick(0);
  ComingSoon::Notify();
}

void HomePanel::OnChestClick(int slot) {
  app_services::PlayUiClick(1);
  chest_tile_standin::OnTileClick(slot);
}

bool HomePanel::OfferWaitingChest() {
  // The chest opening comes with the chest screens; nothing waits until then.
  return false;
}

void HomePanel::ShowPopup() {
  if (!firstShow_) return;
  firstShow_ = false;
  if (!OfferWaitingChest()) RatePopup::Open();
}

void HomePanel::OnTiktok() { RefreshSlots(); }

void HomePanel::RefreshSlots() {
  const chest_row::RowView row = chest_row::Current();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Node& slot = *slots_[i];
    const bool unlocked = i < row.unlocked.size() && row.unlocked[i];
    const bool hasChest = unlocked && i < row.chests.size();
    slot.GetComponent<engine::Image>()->SetPath(
        SlotPicture(unlocked, hasChest && row.chests[i].state == ChestState::Claim, hasChest));
    slot.Find("Lock")->SetActive(!unlocked);
    Node& chest = *slot.Find("Chest");
    chest.SetActive(hasChest);
    auto& time = *slot.Find("Time")->GetComponent<engine::Text>();
    slot.Find("Time")->SetActive(hasChest);
    if (!hasChest) continue;
    const chest_row::ChestView& view = row.chests[i];
    chest.GetComponent<engine::Image>()->SetPath(ChestPicture(view.type));
    if (view.state == ChestState::Claim) {
      app_services::BindText(time, "Open");
    } else {
      time.SetText(countdown_text::Format(view.secondsLeft));
    }
  }
}

void HomePanel::OnAddChestBtnClick() {
  const ChestType kinds[] = {ChestType::Tree, ChestType::Silver, ChestType::Gold};
  const ChestType kind = kinds[engine::GameRandom().Range(0, 3)];
  // A full row takes no chest.
  if (chest_row::AddTestChest(kind)) RefreshSlots();
}

void HomePanel::OnAddCoinBtnClick() {
  // The silent add of the test tools; the balances are told here.
  if (GameData::AddCoinData(1000)) EventManager::TriggerEvent("CoinChange", GameData::Coin());
}

void HomePanel::OnAddGemBtnClick() {
  if (GameData::AddGemData(100)) EventManager::TriggerEvent("GemChange", GameData::Gem());
}

void HomePanel::OnAddLevelClick() {
  int& level = GameData::data().userData.level;
  level = std::clamp(level + 1, 1, ShareClass::kMaxLevel);
  GameData::SaveData();
  EventManager::TriggerEvent("UserInfoChange");
}

void HomePanel::OnUnlockAllClick() {
  // Every item owned, each striker at level 1 with its catalogue base
  // values; the cards the items already hold are kept.
  const auto& config = GameData::equipConfig();
  const std::size_t counts[] = {config.strikers.size(), config.pucks.size(), config.boards.size(),
                                config.halos.size()};
  for (int kind = 2; kind <= 5; ++kind) {
    for (std::size_t i = 0; i < counts[kind - 2]; ++i) {
      DynamicConfig::Equip* entry = GameData::GetEquip(kind, static_cast<int>(i));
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
  GameData::SaveData();
}
