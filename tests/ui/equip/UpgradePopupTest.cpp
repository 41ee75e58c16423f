// The striker upgrade from the strikers list: the price at exactly 200
// coins and one below, one save for coins and level, the button after an
// upgrade, and the legend display.

#include <climits>
#include <string>

#include "EquipFixture.h"
#include "ui/equip/StrikerItem.h"
#include "ui/equip/UpgradePopup.h"

namespace {

// Fixture for upgrading striker 0, from its tile in the list through to the popup. Tests call
// Prepare first, because it sets the balance and opens the page.
class UpgradeFromList : public EquipFixture {
 protected:
  static constexpr const char* kPopup = "Canvas/PopupRoot/Upgrade/";
  // Follows the path without a null check, so it may be called only once the upgrade popup has
  // been shown.
  UpgradePopup& popup() { return *tree().Find(kPopup)->GetComponent<UpgradePopup>(); }
  // Striker 0 owned (level 1) with `cards` cards, `coins` coins, and the page open.
  void Prepare(int cards, int coins) {
    // Cards and coins are set before the page opens, so the tiles are first drawn with them. The
    // balance is assigned, not added, which makes it exact whatever a new player starts with.
    Give(ItemKind::Striker, 0, cards, true);
    GameData::data().userData.coin = coins;
    GameData::SaveData();
    OpenEquipment();
  }
  StrikerItem& tile() { return *tree().Find(Tile("StrikersPanel", 0))->GetComponent<StrikerItem>(); }
};

TEST_F(UpgradeFromList, ExactlyTheUpgradePriceRaisesTheLevelInOneSave) {
  const int need = Striker(0).UpgradeCount();
  Prepare(need, 200);
  ASSERT_EQ(Striker(0).level, 1);
  EXPECT_TRUE(Shown(Tile("StrikersPanel", 0) + "/Upgrade"));
  EXPECT_FALSE(Shown(Tile("StrikersPanel", 0) + "/Progress"));
  // The result is an index into Force, Aim and Time, or negative when nothing blinks. The popup
  // must pick the same property as the tile.
  const int raised = tile().BlinkingProperty();
  ASSERT_GE(raised, 0) << "the next property blinks on the tile";
  Click(Tile("StrikersPanel", 0) + "/Upgrade");
  ASSERT_EQ(FrontPopup(), "Upgrade");
  EXPECT_EQ(popup().Property(), raised);
  EXPECT_EQ(popup().BlinkingProperty(), raised);
  // Taken before the upgrade, as a copy, so the text expected afterwards does not move with the
  // striker's new points.
  const auto before = equip_look::Points(Striker(0));
  const std::string names[] = {"Force", "Aim", "Time"};
  const std::string row = std::string(kPopup) + "Properties/" + names[raised] + "/";
  EXPECT_TRUE(Shown(row + "Preview"));
  // One point is worth 5 percent, and the preview counts the point to come: a property with 3
  // points shows "+20%".
  EXPECT_EQ(tree().Find(row + "Preview")->GetComponent<engine::Text>()->String(),
            "+" + std::to_string((before[static_cast<std::size_t>(raised)] + 1) * 5) + "%");
  RunFor(0.4);

  saves_.saves.clear();
  Click(std::string(kPopup) + "UpgradeButton");
  EXPECT_EQ(Striker(0).level, 2);
  EXPECT_EQ(GameData::Coin(), 0);
  ASSERT_EQ(saves_.saves.size(), 1u) << "coins and level in one save";
  const nlohmann::json disk = OnDisk();
  EXPECT_EQ(disk["userData"]["coin"].get<int>(), 0);
  EXPECT_EQ(disk["equipData"]["strikers"][0]["level"].get<int>(), 2);
  // The value shown as a preview has become the real one, so the same text now stands in the row
  // itself.
  EXPECT_EQ(tree().Find(row + "Percent")->GetComponent<engine::Text>()->String(),
            "+" + std::to_string((before[static_cast<std::size_t>(raised)] + 1) * 5) + "%");
  EXPECT_FALSE(Shown(row + "Preview"));
  EXPECT_TRUE(popup().Busy());
  // The list heard "EquipUpgrade": the tile shows the new level and its progress.
  EXPECT_FALSE(Shown(Tile("StrikersPanel", 0) + "/Upgrade"));
  EXPECT_TRUE(Shown(Tile("StrikersPanel", 0) + "/Progress"));
  EXPECT_EQ(tree().Find(Tile("StrikersPanel", 0) + "/Level")->GetComponent<engine::Text>()->String(), "Level 2");

  // A second press while the button shrinks does nothing.
  Click(std::string(kPopup) + "UpgradeButton");
  // The first press emptied the purse and the button is busy, so level 2 must stand.
  EXPECT_EQ(Striker(0).level, 2);
  // Too few cards for level 3: only the back button is offered.
  RunFor(1.4);
  EXPECT_FALSE(Shown(std::string(kPopup) + "UpgradeButton"));
  EXPECT_FLOAT_EQ(tree().Find(std::string(kPopup) + "Back")->LocalScale().x, 1.0f);
  Click(std::string(kPopup) + "Back");
  RunFor(0.4);
  EXPECT_EQ(popups().OpenCount(), 0u);
}

TEST_F(UpgradeFromList, OneCoinShortShowsTheShortageAndChangesNothing) {
  const int need = Striker(0).UpgradeCount();
  Prepare(need, 199);
  saves_.saves.clear();
  Click(Tile("StrikersPanel", 0) + "/Upgrade");
  EXPECT_EQ(FrontPopup(), "CoinNotEnough");
  EXPECT_EQ(popups().OpenCount(), 1u) << "the upgrade popup does not open";
  EXPECT_EQ(Striker(0).level, 1);
  // Neither cards nor coins are taken when the price cannot be paid in full.
  EXPECT_EQ(Striker(0).count, need);
  EXPECT_EQ(GameData::Coin(), 199);
  EXPECT_TRUE(saves_.saves.empty());

  // Coins spent elsewhere while the popup is open: its button shows the shortage too.
  popups().HideAll();
  RunFor(0.4);
  // 199 + 1 is exactly the price, so this time the tile opens the popup.
  GameData::AddCoinData(1);
  Click(Tile("StrikersPanel", 0) + "/Upgrade");
  ASSERT_EQ(FrontPopup(), "Upgrade");
  RunFor(0.4);
  // The balance drops to 199 behind the open popup. Its button has to check the coins again and
  // not rely on the check made at opening.
  GameData::AddCoinData(-1);
  // Cleared after the coin change, so that a save made by that change is not counted against the
  // button.
  saves_.saves.clear();
  Click(std::string(kPopup) + "UpgradeButton");
  EXPECT_EQ(FrontPopup(), "CoinNotEnough");
  EXPECT_EQ(Striker(0).level, 1);
  EXPECT_EQ(GameData::Coin(), 199);
  EXPECT_TRUE(saves_.saves.empty());
  // A refused press must not start the button's animation, or the popup would stay locked for a
  // while.
  EXPECT_FALSE(popup().Busy());
}

TEST_F(UpgradeFromList, AHugeBalanceLosesExactlyThePrice) {
  Prepare(Striker(0).UpgradeCount(), INT_MAX);
  Click(Tile("StrikersPanel", 0) + "/Upgrade");
  RunFor(0.4);
  Click(std::string(kPopup) + "UpgradeButton");
  EXPECT_EQ(Striker(0).level, 2);
  // The result must be exact to the coin. A 32-bit float could not hold it: near this size its
  // steps are over a hundred apart.
  EXPECT_EQ(GameData::Coin(), INT_MAX - 200);
  EXPECT_EQ(OnDisk()["userData"]["coin"].get<int>(), INT_MAX - 200);
}

TEST_F(UpgradeFromList, CardsForTwoLevelsBringTheButtonBackForTheNext) {
  // A reference to the live data. The level is raised for a moment only to read the second price,
  // and must be back at 1 before Prepare saves.
  DynamicConfig::Striker& striker = Striker(0);
  const int first = striker.UpgradeCount();
  striker.level = 2;
  const int second = striker.UpgradeCount();
  striker.level = 1;
  // Cards for both levels and twice 200 coins, so after two upgrades nothing is left of either.
  Prepare(first + second, 400);
  Click(Tile("StrikersPanel", 0) + "/Upgrade");
  RunFor(0.4);
  const int property = popup().Property();
  Click(std::string(kPopup) + "UpgradeButton");
  RunFor(0.8);
  EXPECT_FALSE(popup().Busy());
  EXPECT_TRUE(Shown(std::string(kPopup) + "UpgradeButton"));
  // The first upgrade went to one property, and the next level must offer another.
  EXPECT_NE(popup().Property(), property) << "the rotation moves on";
  // After 1.4 seconds in all, the button has grown back to full size and takes the second press.
  RunFor(0.6);
  EXPECT_FLOAT_EQ(tree().Find(std::string(kPopup) + "UpgradeButton")->LocalScale().x, 1.0f);
  Click(std::string(kPopup) + "UpgradeButton");
  EXPECT_EQ(Striker(0).level, 3);
  EXPECT_EQ(Striker(0).count, 0);
  EXPECT_EQ(GameData::Coin(), 0);
}

TEST_F(UpgradeFromList, ALegendStrikersDisplayReplacesTheEarlierOne) {
  // Owned, with no cards: enough for the popup to draw the striker, as no upgrade is made here.
  Give(ItemKind::Striker, 5, 0, true);
  Give(ItemKind::Striker, 12, 0, true);
  GameData::data().userData.coin = 1000;
  OpenEquipment();
  // Shown straight from the popup manager, without a tile. The checked cast gives null if another
  // type comes back.
  auto* shown = dynamic_cast<UpgradePopup*>(popups().Show(PopupType::Upgrade));
  ASSERT_NE(shown, nullptr);
  shown->Init(5);
  ASSERT_NE(shown->Legend(), nullptr);
  EXPECT_FLOAT_EQ(shown->Legend()->LocalScale().x, 1.65f);
  EXPECT_FLOAT_EQ(tree().Find(std::string(kPopup) + "Picture")->LocalPosition().y, 275.0f);
  EXPECT_FALSE(Shown(std::string(kPopup) + "Picture/Icon"));
  const std::size_t children = tree().Find(std::string(kPopup) + "Picture")->ChildCount();
  // Init is called again on the open popup, so the earlier display has to be removed here and not
  // by closing.
  shown->Init(12);
  RunFor(0.1);
  EXPECT_EQ(tree().Find(std::string(kPopup) + "Picture")->ChildCount(), children);
  // Striker 0 has no moving display: the old one is dropped and the flat icon comes back.
  shown->Init(0);
  RunFor(0.1);
  EXPECT_EQ(shown->Legend(), nullptr);
  EXPECT_TRUE(Shown(std::string(kPopup) + "Picture/Icon"));
}

}  // namespace
