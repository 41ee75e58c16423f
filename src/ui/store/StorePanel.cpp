/*
 * Lays out the store page and connects its buttons and its light. Build makes the nodes and adds
 * the component, and Awake finds the buttons again by node name, so the names in both places must
 * agree. Chest taps go to store_chest::Buy and flag taps to StoreChestPopup::Open, while the free
 * rewards open popups directly. The light's tween is held in light_: OnEnable makes it, Update
 * pauses or resumes it, and OnDisable ends it.
 */
#include "ui/store/StorePanel.h"

#include <cmath>
#include <string>

#include "chests/DailyFreePack.h"
#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "game/hud/GameTip.h"
#include "ui/AppServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/store/StoreChestPopup.h"
#include "ui/store/StoreChestPurchase.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

// What differs between the chest tiles. The node string names the button under "Chests" and is the
// path Awake searches for, tile is the button's own picture, and picture is the chest drawn on it.
struct ChestTile {
  ChestType type;
  const char* node;
  const char* tile;
  const char* picture;
  const char* name;
};
// In order from left to right. A new entry also needs the loop bound of 3 in Build raised, because
// Awake goes through the whole table and expects a tile for each entry.
const ChestTile kChests[] = {
    {ChestType::Tree, "Tree", "Sprites/Store/ChestTileTree", "Sprites/Chest/Tree", "Profession Chest"},
    {ChestType::Silver, "Silver", "Sprites/Store/ChestTileSilver", "Sprites/Chest/Silver", "Grandmaster Chest"},
    {ChestType::Gold, "Gold", "Sprites/Store/ChestTileGold", "Sprites/Chest/Gold", "Legendary Chest"},
};

// The button node itself is the tile: the picture, name, price and flag are its children, so they
// move with it. Awake relies on the flag being a direct child called "Flag".
void BuildChestTile(Node& row, const ChestTile& chest, float x) {
  engine::Button& button = ui_parts::AddPictureButton(row, chest.node, chest.tile, {x, 0}, {320, 470});
  Node& tile = button.GetNode();
  engine::Image& picture = ui_parts::AddPicture(tile, "Chest", chest.picture, {0, 60}, {250, 250});
  picture.SetPreserveAspect(true);
  // One line: a long name shrinks rather than breaks inside a word.
  ui_parts::AddLabel(tile, "Name", chest.name, {0, -100}, {296, 60}, 34, ui_parts::kCream, true);
  Node& price = tile.AddChild("Price");
  price.SetLocalPosition({0, -168});
  price.SetSize({260, 80});
  ui_parts::AddPicture(price, "Gem", "Sprites/Gem", {-62, 0}, {62, 62});
  // The price is read once while building. Nothing on this page writes it again.
  ui_parts::AddPlainLabel(price, "Text", std::to_string(store_chest::Price(chest.type)), {30, 0}, {120, 64}, 44,
                          ui_parts::kGold, true);
  // The flag sits on the tile's corner and catches its own taps.
  ui_parts::AddPictureButton(tile, "Flag", "Sprites/Store/Flag", {112, 190}, {96, 96});
}

// The free rewards under the chests: the daily free pack (its picture
// shows whether today's is taken) and the way to the free-coin ladder.
void BuildFreeRewards(Node& page) {
  Node& free = page.AddChild("FreeRewards");
  free.SetLocalPosition({0, -520});
  free.SetSize({960, 300});
  // The backdrop is kept out of hit testing, so only the two buttons on it take taps.
  free.AddComponent<engine::Image>("Sprites/Store/FreeRewardsPanel").SetRaycastTarget(false);
  struct Entry {
    const char* node;
    const char* icon;
    const char* key;
    const char* line;
  };
  // The pack's picture and line are starting values that ShowPack overwrites. Those of the free
  // coins stay as they are.
  const Entry entries[] = {{"DailyFreePack", StorePanel::kPackPicture, "Daily Free Pack", "Free every day"},
                           {"FreeCoins", "Sprites/FreeCoin/Coins", "Free Coins", "Gift and videos"}};
  for (int i = 0; i < 2; ++i) {
    // The centres fall at -230 and 230. With tiles 420 wide, that leaves a gap of 40 between them.
    engine::Button& button = ui_parts::AddPictureButton(free, entries[i].node, "Sprites/Home/Tile",
                                                        {-230.0f + 460.0f * static_cast<float>(i), 0}, {420, 240});
    Node& tile = button.GetNode();
    ui_parts::AddPicture(tile, "Icon", entries[i].icon, {-130, 0}, {130, 130}).SetPreserveAspect(true);
    ui_parts::AddLabel(tile, "Label", entries[i].key, {60, 30}, {240, 80}, 36, ui_parts::kCream, true).SetWrap(true);
    ui_parts::AddLabel(tile, "Line", entries[i].line, {60, -50}, {240, 56}, 30, ui_parts::kGold, false);
  }
}

}  // namespace

StorePanel& StorePanel::Build(Node& pages) {
  Node& page = pages.AddChild("StorePage");
  page.SetSize({1080, 1920});
  // The title keeps the place it had on every home page.
  ui_parts::AddTitlePlate(page, "Store", {0, 650});

  ui_parts::AddPicture(page, "Light", "Sprites/Store/Light", {0, 150}, {800, 500});
  ui_parts::AddLabel(page, "ChestsTitle", "Chests", {0, 520}, {800, 70}, 48, ui_parts::kGold, true);
  ui_parts::AddLabel(page, "ChestsTip", "StoreChestsTip", {0, 455}, {960, 56}, 32, ui_parts::kCream, false);
  Node& chests = page.AddChild("Chests");
  chests.SetLocalPosition({0, 140});
  chests.SetSize({1040, 480});
  // The centres fall at -345, 0 and 345, so tiles 320 wide stand 25 apart.
  for (int i = 0; i < 3; ++i) BuildChestTile(chests, kChests[i], -345.0f + 345.0f * static_cast<float>(i));

  ui_parts::AddLabel(page, "FreeTitle", "Free Rewards", {0, -310}, {800, 64}, 44, ui_parts::kGold, true);
  BuildFreeRewards(page);
  // Added last, so the nodes that Awake and OnEnable look up exist whenever those run.
  return page.AddComponent<StorePanel>();
}

void StorePanel::Awake() {
  Node& page = GetNode();
  for (const ChestTile& chest : kChests) {
    // Copied so that each listener keeps its own type after the loop has moved on.
    const ChestType type = chest.type;
    // The result is used without a test: Build must have made a tile for this entry.
    Node& tile = *page.Find(std::string("Chests/") + chest.node);
    tile.GetComponent<engine::Button>()->onClick.AddListener([this, type] {
      app_services::PlayUiClick(1);
      OnChestClick(type);
    });
    tile.Find("Flag")->GetComponent<engine::Button>()->onClick.AddListener([this, type] {
      app_services::PlayUiClick(0);
      OnChestFlagClick(type);
    });
  }
  page.Find("FreeRewards/DailyFreePack")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(1);
    OnDailyFreePackClick();
  });
  page.Find("FreeRewards/FreeCoins")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(1);
    OnFreeCoinClick();
  });
  // Listening lasts from here to OnDestroy rather than from enable to disable, so the pack is also
  // updated while the page is disabled.
  EventManager::StartListening("FreePackUpdate", EventCallback<>(this, &StorePanel::ShowPack));
  ShowPack();
}

void StorePanel::OnDestroy() {
  // The callback is built again from the same object and method, to match the one registered in
  // Awake.
  EventManager::StopListening("FreePackUpdate", EventCallback<>(this, &StorePanel::ShowPack));
  HomePage::OnDestroy();
}

// Asks for the state each time and keeps no copy, so it can be called from Awake, from OnEnable
// and on the event in any order.
void StorePanel::ShowPack() {
  const bool taken = daily_free_pack::Taken();
  Node& tile = *GetNode().Find("FreeRewards/DailyFreePack");
  tile.Find("Icon")->GetComponent<engine::Image>()->SetPath(taken ? kPackTakenPicture : kPackPicture);
  app_services::BindText(*tile.Find("Line")->GetComponent<engine::Text>(),
                         taken ? "Taken today" : "Free every day");
}

void StorePanel::OnDailyFreePackClick() {
  PopupManager* popups = PopupManager::Instance();
  // Comes before the taken test, so without a popup manager the tap gives no tip either.
  if (popups == nullptr) return;
  if (daily_free_pack::Taken()) {
    // The button already shows the pack as taken; the tip says when the next comes.
    GameTip::Send("A new pack comes tomorrow");
    return;
  }
  popups->Show(PopupType::DailyFreePack);
}

void StorePanel::OnFreeCoinClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupType::FreeCoin);
}

void StorePanel::OnEnable() {
  // The day may have turned since the page was last shown.
  ShowPack();
  // The light breathes to half opacity and back every second, in steps of a
  // twentieth: it then changes 20 times a second rather than every frame, and
  // each change redraws everything beneath it (screen_bench, Store_idle).
  engine::Image* light = GetNode().Find("Light")->GetComponent<engine::Image>();
  // The previous tween may have been stopped at any opacity, so the light starts again from full.
  light->SetColor(engine::Color{1, 1, 1, 1});
  // The tween loops without end, which is why it is kept in light_ for OnDisable to kill.
  light_ = engine::DOValue(GetNode(), 1.0f, 0.5f, 1.0f,
                           [light](float alpha) {
                             engine::Color color = light->GetColor();
                             // An alpha of 0.83 gives 16.6, rounds to 17 and becomes 0.85. An
                             // alpha of 0.84 also lands on 0.85, so the test below skips the
                             // second write.
                             const float stepped = std::round(alpha * 20.0f) / 20.0f;
                             if (color.a == stepped) return;
                             color.a = stepped;
                             light->SetColor(color);
                           })
               ->SetEase(engine::Ease::InOutSine)
               ->SetLoops(-1, engine::LoopType::Yoyo);
}

void StorePanel::Update(float deltaTime) {
  (void)deltaTime;
  // Under a popup's mask the light rests, so what lies beneath the mask stays
  // as the renderer kept it.
  if (!light_) return;
  const PopupManager* popups = PopupManager::Instance();
  // With no popup manager the light plays, as if no popup were open.
  if (popups != nullptr && popups->OpenCount() > 0) {
    light_->Pause();
  } else {
    light_->Play();
  }
}

void StorePanel::OnDisable() {
  // Killed before the pointer is dropped, since the tween has no end of its own and its setter
  // holds a plain pointer to the light's image. The empty light_ then makes Update return early
  // until OnEnable makes a new tween.
  if (light_) light_->Kill();
  light_.reset();
  HomePage::OnDisable();
}

// The result is not needed here: Buy itself shows the opening or the gem shortage.
void StorePanel::OnChestClick(ChestType type) { store_chest::Buy(type); }

void StorePanel::OnChestFlagClick(ChestType type) { StoreChestPopup::Open(type); }
