// The equipment page on the real home scene: the order of the lists, the
// tabs, selecting an item for the table, unlocking for cards, and the
// details of an item not owned with its chests.

#include <string>
#include <vector>

#include "EquipFixture.h"
#include "chests/ChestOpening.h"
#include "core/EventManager.h"
#include "engine/node/Text.h"
#include "ui/chestopen/ChestOpenPopup.h"
#include "ui/equip/EquipPopup.h"
#include "ui/equip/PropertyExplain.h"
#include "ui/equip/StrikerItem.h"
#include "ui/pledge/PledgePanel.h"
#include "ui/store/StoreChestPopup.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EquipPage : public EquipFixture {};

constexpr int kSunforgedTempest = 5;  // Legend strikers
constexpr int kMaelstromEternal = 12;

TEST_F(EquipPage, ANewPlayersStrikersStartWithTheOneInUseAndPutCompleteCardsBeforeIncomplete) {
  const int complete = 9;
  const int incomplete = 20;
  // Exactly the needed number of cards makes this striker complete, while 3 leave the other short.
  // Both are given before the page opens, so the first ordering already sees them.
  Give(ItemKind::Striker, complete, Striker(complete).UpgradeCount());
  Give(ItemKind::Striker, incomplete, 3);
  OpenEquipment();
  ASSERT_EQ(page().CurrentTab(), 0);
  const std::vector<int> order = page().sp->ShownOrder();
  // Strikers the player does not own are listed too, so the count matches the whole configuration.
  ASSERT_EQ(order.size(), GameData::equipConfig().strikers.size());
  EXPECT_EQ(order[0], 0) << "the striker in use comes first";
  EXPECT_EQ(order[1], complete);
  EXPECT_EQ(order[2], incomplete);
  // Neighbours are compared pair by pair. Equal scores are allowed, so the order among ties is
  // left open.
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_GE(page().sp->Score(order[i - 1]), page().sp->Score(order[i])) << "place " << i;
  EXPECT_TRUE(Shown(Tile("StrikersPanel", 0) + "/Select"));
  // A complete item offers the unlock button in place of the hint; an incomplete one keeps the
  // hint and stays masked.
  EXPECT_TRUE(Shown(Tile("StrikersPanel", complete) + "/Unlock"));
  EXPECT_FALSE(Shown(Tile("StrikersPanel", complete) + "/Hint"));
  EXPECT_TRUE(Shown(Tile("StrikersPanel", incomplete) + "/Hint"));
  EXPECT_TRUE(Shown(Tile("StrikersPanel", incomplete) + "/IconHolder/Mask"));
  EXPECT_EQ(tree().Find(Tile("StrikersPanel", incomplete) + "/Progress/Text")->GetComponent<engine::Text>()->String(),
            "3/" + std::to_string(Striker(incomplete).UpgradeCount()));
}

TEST_F(EquipPage, TabsShowTheirListAloneAndTheFifthShowsNone) {
  OpenEquipment();
  struct Case {
    const char* tab;
    int index;
    const char* list;  // null: none
  };
  // Strikers come last because the page already opens on that tab: here the click has to bring it
  // back from Trails.
  const Case cases[] = {{"Pucks", 1, "PucksPanel"},  {"Boards", 2, "BoardsPanel"}, {"Halos", 3, "HaloPanel"},
                        {"Trails", 4, nullptr},      {"Strikers", 0, "StrikersPanel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Click(std::string(kPage) + "Tabs/" + c.tab);
    EXPECT_EQ(page().CurrentTab(), c.index);
    // The null test in the comparison has to come before the string one, since building a
    // std::string from the null list of Trails is undefined.
    for (const char* list : {"StrikersPanel", "PucksPanel", "BoardsPanel", "HaloPanel"})
      EXPECT_EQ(Shown(std::string(kPage) + list), c.list != nullptr && std::string(list) == c.list) << list;
    // A mask covers the tabs that are not selected, so exactly one of them is off.
    for (int i = 0; i < EquipsPanel::kTabs; ++i) EXPECT_EQ(page().masks[i]->ActiveSelf(), i != c.index) << i;
    EXPECT_EQ(Shown(std::string(kPage) + "Flag"), c.index == 0);
    EXPECT_EQ(Shown(std::string(kPage) + "TrailPanel"), c.index == 4);
  }
  // Leaving the page and coming back selects the strikers; "EnterEquipPanel" opens a list.
  Click(std::string(kPage) + "Tabs/Boards");
  Click("Canvas/TabBar/Tab1");
  RunFor(0.6);
  OpenEquipment();
  EXPECT_EQ(page().CurrentTab(), 0);
  // This counts on the item kinds being consecutive from Striker to Halo in the order of the tabs,
  // so that the kind minus Striker is the tab index.
  for (int kind = ItemKind::Striker; kind <= ItemKind::Halo; ++kind) {
    EventManager::TriggerEvent("EnterEquipPanel", kind);
    EXPECT_EQ(page().CurrentTab(), kind - ItemKind::Striker);
  }
  Click("Canvas/TabBar/Tab1");
  RunFor(0.6);
  // Sent from another page, the event has to change the page as well as the tab, which the loop
  // above could not show.
  EventManager::TriggerEvent("EnterEquipPanel", static_cast<int>(ItemKind::Board));
  RunFor(0.6);
  EXPECT_EQ(tree().Find("Canvas")->GetComponent<Home>()->CurrentPage(), Home::kEquipPage);
  EXPECT_EQ(page().CurrentTab(), 2);
  EXPECT_TRUE(Shown(std::string(kPage) + "BoardsPanel"));
}

TEST_F(EquipPage, TappingAnItemNotOwnedOpensItsDetailsAndKeepsTheSelection) {
  OpenEquipment();
  // Clearing the record here leaves only saves caused by the tap, so an empty list proves that
  // looking at details writes nothing.
  saves_.saves.clear();
  Click(Tile("StrikersPanel", 3));
  EXPECT_EQ(FrontPopup(), "Equip");
  // The popup's item is kept in static members, so it can be read without a popup instance.
  EXPECT_EQ(EquipPopup::type, ItemKind::Striker);
  EXPECT_EQ(EquipPopup::index, 3);
  EXPECT_EQ(GameData::StrikerIndex(), 0);
  EXPECT_TRUE(saves_.saves.empty());
  EXPECT_TRUE(Shown(Tile("StrikersPanel", 0) + "/Select"));
  EXPECT_TRUE(Shown("Canvas/PopupRoot/Equip/Stage/Properties"));
  EXPECT_EQ(tree().Find("Canvas/PopupRoot/Equip/Cards/Text")->GetComponent<engine::Text>()->String(),
            "0/" + std::to_string(Striker(3).UpgradeCount()));
}

TEST_F(EquipPage, CardsThatCameWhileTheDetailsWereOpenShowWhenTheyClose) {
  OpenEquipment();
  Click(std::string(kPage) + "Tabs/Boards");
  Click(Tile("BoardsPanel", 4));
  ASSERT_EQ(FrontPopup(), "Equip");
  // As a chest bought from the details and opened over them leaves it.
  Give(ItemKind::Board, 4, 25);
  // Giving cards changes the data and the save but tells no list, so the tile still shows its old
  // state until the popup closes.
  EXPECT_FALSE(Shown(Tile("BoardsPanel", 4) + "/Unlock"));
  tree().BackKey();
  RunFor(0.5);
  EXPECT_EQ(popups().OpenCount(), 0u);
  EXPECT_TRUE(Shown(Tile("BoardsPanel", 4) + "/Unlock")) << "the list redraws without a tab change";
  // Place 0 belongs to the board in use. Board 4 has just reached the 25 cards it needs and moves
  // up to place 1.
  EXPECT_EQ(page().bp->ShownOrder()[1], 4) << "complete cards come right after the board in use";
}

TEST_F(EquipPage, AnEquipmentShortcutOverTheStakeListOpensTheCollection) {
  Home& home = *tree().Find("Canvas")->GetComponent<Home>();
  Click("Canvas/Pages/HomePage/Carrom");
  RunFor(0.6);
  // The stake list must really be open, or the check that the event closes it would pass for
  // nothing.
  ASSERT_TRUE(home.pledgePanel->IsShown());
  EventManager::TriggerEvent("EnterEquipPanel", ItemKind::Puck);
  RunFor(0.6);
  EXPECT_FALSE(home.pledgePanel->IsShown());
  EXPECT_EQ(home.CurrentPage(), Home::kEquipPage);
  EXPECT_EQ(page().CurrentTab(), 1);
}

TEST_F(EquipPage, SelectingAnOwnedPuckSetSavesItAndMovesTheMark) {
  OpenEquipment();
  Click(std::string(kPage) + "Tabs/Pucks");
  // Ownership decides what a tap does: an owned item is selected, one not owned opens its details
  // instead.
  ASSERT_TRUE(GameData::IsHaveEquip(ItemKind::Puck, 1)) << "a new player owns two puck sets";
  saves_.saves.clear();
  Click(Tile("PucksPanel", 1));
  EXPECT_EQ(popups().OpenCount(), 0u);
  EXPECT_EQ(GameData::PuckIndex(), 1);
  ASSERT_EQ(saves_.saves.size(), 1u);
  // The file is parsed again from disk, so this sees what was written and not the value in memory.
  EXPECT_EQ(OnDisk()["userInfo"]["puckIndex"].get<int>(), 1);
  // The mark moves at once, while the order of the tiles is worked out again only when the list is
  // next shown.
  EXPECT_TRUE(Shown(Tile("PucksPanel", 1) + "/Select"));
  EXPECT_FALSE(Shown(Tile("PucksPanel", 0) + "/Select"));
  // Shown again, the list puts it first.
  Click(std::string(kPage) + "Tabs/Boards");
  Click(std::string(kPage) + "Tabs/Pucks");
  EXPECT_EQ(page().pp->ShownOrder()[0], 1);
}

TEST_F(EquipPage, UnlockingABoardWith25CardsSpendsThemAndLetsItBeSelected) {
  // Board 3 gets exactly the price and board 4 one card less, which tests both sides of the limit.
  Give(ItemKind::Board, 3, 25);
  Give(ItemKind::Board, 4, 24);
  OpenEquipment();
  Click(std::string(kPage) + "Tabs/Boards");
  EXPECT_FALSE(Shown(Tile("BoardsPanel", 4) + "/Unlock")) << "24 cards are not enough";
  EXPECT_TRUE(Shown(Tile("BoardsPanel", 4) + "/Progress"));
  EXPECT_FALSE(Shown(Tile("BoardsPanel", 3) + "/Progress"));
  saves_.saves.clear();
  // The tap goes to the button inside the tile. A tap on the tile itself would open the details,
  // as the board is not owned yet.
  Click(Tile("BoardsPanel", 3) + "/Unlock");
  EXPECT_TRUE(GameData::IsHaveEquip(ItemKind::Board, 3));
  // 25 cards less the price of 25 leaves none.
  EXPECT_EQ(GameData::GetEquipCount(ItemKind::Board, 3), 0);
  // The unlock and the spent cards share one save, so the file cannot hold one without the other.
  ASSERT_EQ(saves_.saves.size(), 1u);
  EXPECT_TRUE(OnDisk()["equipData"]["boards"][3]["unlock"].get<bool>());
  EXPECT_EQ(OnDisk()["equipData"]["boards"][3]["count"].get<int>(), 0);
  for (const char* part : {"/Unlock", "/IconHolder/Mask", "/Progress"}) EXPECT_FALSE(Shown(Tile("BoardsPanel", 3) + part)) << part;

  // The same tile now selects the board, because ownership changed with the unlock.
  Click(Tile("BoardsPanel", 3));
  EXPECT_EQ(popups().OpenCount(), 0u);
  EXPECT_EQ(GameData::BoardIndex(), 3);
  EXPECT_EQ(OnDisk()["userInfo"]["boardIndex"].get<int>(), 3);
  EXPECT_TRUE(Shown(Tile("BoardsPanel", 3) + "/Select"));
  EXPECT_FALSE(Shown(Tile("BoardsPanel", 0) + "/Select"));
}

TEST_F(EquipPage, UnlockingAStrikerFoldsTheTileAndShowsItOwned) {
  const int index = 2;
  // Only cards are given. Ownership and level 1 have to come from the unlock itself.
  Give(ItemKind::Striker, index, Striker(index).UpgradeCount());
  OpenEquipment();
  Click(Tile("StrikersPanel", index) + "/Unlock");
  EXPECT_TRUE(Striker(index).unlock);
  EXPECT_EQ(Striker(index).level, 1);
  auto& item = *tree().Find(Tile("StrikersPanel", index))->GetComponent<StrikerItem>();
  // The data changes at the tap, ahead of the animation, so the tile is still folding when the
  // striker is already owned.
  EXPECT_TRUE(item.Folding());
  RunFor(0.3);
  EXPECT_TRUE(Shown(Tile("StrikersPanel", index) + "/Properties")) << "redrawn while folded";
  // Together with the 0.3 seconds before, 0.65 seconds have passed, enough for the fold to end and
  // the scale to return to exactly 1.
  RunFor(0.35);
  EXPECT_FALSE(item.Folding());
  EXPECT_FLOAT_EQ(item.GetNode().LocalScale().x, 1.0f);
  EXPECT_FALSE(Shown(Tile("StrikersPanel", index) + "/Lock"));
  EXPECT_TRUE(Shown(Tile("StrikersPanel", index) + "/Level"));
}

TEST_F(EquipPage, TheDetailsSellTheChestsThatHoldTheItem) {
  OpenEquipment();
  Click(std::string(kPage) + "Tabs/Halos");
  Click(Tile("HaloPanel", 4));
  ASSERT_EQ(FrontPopup(), "Equip");
  // The cast is unchecked and relies on the assertion above that the front popup is the details.
  // The reference is used to the end of the test, while other popups open and close over it.
  auto& details = *static_cast<EquipPopup*>(popups().CurrentPopup());
  EXPECT_FALSE(Shown("Canvas/PopupRoot/Equip/Stage/Properties")) << "only strikers show properties";
  EXPECT_EQ(tree().Find("Canvas/PopupRoot/Equip/Cards/Text")->GetComponent<engine::Text>()->String(), "0/25");
  RunFor(3.0);
  EXPECT_TRUE(details.HaloTurning());
  // The angle depends on the frames run, so only a turn away from zero is checked.
  EXPECT_NE(tree().Find("Canvas/PopupRoot/Equip/Stage/Icon")->LocalRotation(), 0.0f);

  // The info button shows that chest's offer above the details.
  Click("Canvas/PopupRoot/Equip/Chests/Silver/Info");
  ASSERT_EQ(FrontPopup(), "StoreChest");
  EXPECT_EQ(static_cast<StoreChestPopup*>(popups().CurrentPopup())->Type(), ChestType::Silver);
  tree().BackKey();
  RunFor(0.4);
  EXPECT_EQ(FrontPopup(), "Equip");

  // A new player's 10 gems buy no chest; nothing is paid.
  saves_.saves.clear();
  Click("Canvas/PopupRoot/Equip/Chests/Tree");
  EXPECT_EQ(FrontPopup(), "GemNotEnough");
  EXPECT_EQ(GameData::Gem(), 10);
  EXPECT_TRUE(saves_.saves.empty());
  tree().BackKey();
  RunFor(0.4);
  // 10 gems plus 190 make 200. The chest takes 100 of them, which leaves the 100 checked below.
  GameData::AddGemData(190);
  Click("Canvas/PopupRoot/Equip/Chests/Tree");
  EXPECT_EQ(FrontPopup(), "ChestOpen");
  EXPECT_EQ(GameData::Gem(), 100);
  // The opening must exist before its type is read; a null here ends the test instead of crashing
  // it.
  ASSERT_NE(ChestOpening::Current(), nullptr);
  EXPECT_EQ(ChestOpening::Current()->type, ChestType::Tree);
  EXPECT_TRUE(details.IsOpen()) << "the details stay beneath the opening";
}

TEST_F(EquipPage, TheDetailsRedrawWhenThePopupAboveCloses) {
  OpenEquipment();
  Click(Tile("StrikersPanel", 4));
  ASSERT_EQ(FrontPopup(), "Equip");
  Click("Canvas/PopupRoot/Equip/Chests/Gold/Info");
  // Cards arrive while the offer is open (as an opening hands them out).
  Give(ItemKind::Striker, 4, 5);
  // The back key closes only the front popup, the offer. The details beneath come to the front
  // again and must read the card count anew.
  tree().BackKey();
  RunFor(0.4);
  EXPECT_EQ(tree().Find("Canvas/PopupRoot/Equip/Cards/Text")->GetComponent<engine::Text>()->String(),
            "5/" + std::to_string(Striker(4).UpgradeCount()));
}

TEST_F(EquipPage, ALegendStrikersDisplayIsReplacedWhenTheDetailsReopenForAnother) {
  OpenEquipment();
  auto& tile = *tree().Find(Tile("StrikersPanel", kSunforgedTempest))->GetComponent<StrikerItem>();
  // Only a legend striker's tile has a moving display of its own; for the others, the plain icon
  // is shown.
  ASSERT_NE(tile.legend, nullptr);
  EXPECT_TRUE(tile.legend->ActiveSelf());
  Click(Tile("StrikersPanel", kSunforgedTempest));
  // Under the popup's mask the tile's display rests as its flat picture.
  EXPECT_FALSE(tile.legend->ActiveSelf());
  EXPECT_TRUE(Shown(Tile("StrikersPanel", kSunforgedTempest) + "/IconHolder/Icon"));
  // This reference is used again after the popup has been hidden and reopened, so the test counts
  // on one details popup being kept and shown again.
  auto& details = *static_cast<EquipPopup*>(popups().CurrentPopup());
  ASSERT_NE(details.Legend(), nullptr);
  EXPECT_FLOAT_EQ(details.Legend()->LocalScale().x, 1.21f);
  EXPECT_EQ(details.Legend()->LocalPosition(), (engine::Vector2{-220, 10}));
  EXPECT_FALSE(Shown("Canvas/PopupRoot/Equip/Stage/Icon"));
  // Counted with one display in place. If the next legend striker added its display without
  // removing this one, the count would be one higher.
  const std::size_t children = tree().Find("Canvas/PopupRoot/Equip/Stage")->ChildCount();
  details.Hide();
  RunFor(0.4);
  Click(Tile("StrikersPanel", kMaelstromEternal));
  // A few frames run before the count, so that a removal finished at the end of a frame is
  // included.
  RunFor(0.1);
  EXPECT_EQ(tree().Find("Canvas/PopupRoot/Equip/Stage")->ChildCount(), children) << "the earlier display is gone";
  details.Hide();
  RunFor(0.4);
  // Striker 3 has no moving display, so the earlier one must go without a successor and the flat
  // icon return.
  Click(Tile("StrikersPanel", 3));
  RunFor(0.1);
  EXPECT_EQ(details.Legend(), nullptr);
  EXPECT_TRUE(Shown("Canvas/PopupRoot/Equip/Stage/Icon"));
  details.Hide();
  RunFor(0.4);
  EXPECT_TRUE(tile.legend->ActiveSelf()) << "the display moves again once the popups are gone";
  EXPECT_FALSE(Shown(Tile("StrikersPanel", kSunforgedTempest) + "/IconHolder/Icon"));
}

TEST_F(EquipPage, ThePropertyHelpNamesTheThreePropertiesAndTheBackKeyClosesIt) {
  OpenEquipment();
  Click(std::string(kPage) + "Flag/Explain");
  ASSERT_EQ(FrontPopup(), "PropertyExplain");
  // The labels are fields of the concrete popup, hence the cast; the name check above makes it
  // valid.
  auto& help = *static_cast<PropertyExplain*>(popups().CurrentPopup());
  EXPECT_EQ(help.labels[0]->String(), "Force: ");
  EXPECT_EQ(help.labels[1]->String(), "Aim: ");
  EXPECT_EQ(help.labels[2]->String(), "Time: ");
  tree().BackKey();
  RunFor(0.4);
  EXPECT_EQ(popups().OpenCount(), 0u);
}

}  // namespace
