// Card intake, unlocking, upgrading and the catalogue lookups.

#include "DataTestSupport.h"
#include "core/EventManager.h"
#include "core/LanguageService.h"
#include "core/ShareClass.h"

namespace {

using data_testing::DataTest;

// Fixture catalogue: strikers 0 Standard, 1 Rare, 2 Epic, 3 Legend (force
// basic 0); pucks A, B, C; boards A, B; halos A, B.
using EquipmentTest = DataTest;

// The level also decides the lock: level 0 gives a locked striker and any level from 1 an unlocked
// one. Quality and maxLv are set by hand because these records never pass through the catalogue,
// which fills them in for loaded data.
DynamicConfig::Striker StrikerAt(Quality quality, int maxLv, int level, int count) {
  DynamicConfig::Striker striker;
  striker.quality = quality;
  striker.maxLv = maxLv;
  striker.level = level;
  striker.count = count;
  striker.unlock = level > 0;
  return striker;
}

// The price shows as the difference in cards: the Epic striker goes from 9 to 1, so 8 were spent,
// and the puck from 27 to 2, so 25 were spent.
TEST_F(EquipmentTest, UnlockingAStrikerSpendsTheUnlockPriceAndStartsLevelOne) {
  DynamicConfig::Striker& epic = GameData::equipData().strikers[2];
  epic.count = 9;
  GameData::UnlockEquip(ItemKind::Striker, 2);
  EXPECT_TRUE(GameData::IsHaveEquip(ItemKind::Striker, 2));
  EXPECT_EQ(epic.count, 1);
  EXPECT_EQ(epic.level, 1);
  EXPECT_EQ((std::array{epic.force, epic.aim, epic.time}), (std::array{3, 3, 2}));
  // Once unlocked, the striker asks for a different number, 10 cards, while the puck below still
  // reports the 25 it was unlocked for.
  EXPECT_EQ(GameData::GetUpgradleCount(ItemKind::Striker, 2), 10);

  GameData::equipData().pucks[2].count = 27;
  GameData::UnlockEquip(ItemKind::Puck, 2);
  EXPECT_EQ(GameData::GetEquipCount(ItemKind::Puck, 2), 2);
  EXPECT_EQ(GameData::GetUpgradleCount(ItemKind::Puck, 2), 25);

  // No SaveData is called in this test, so a level that survives the restart shows that
  // UnlockEquip saved by itself.
  Restart();
  EXPECT_EQ(GameData::equipData().strikers[2].level, 1) << "saved";
  EXPECT_EQ(GameData::equipData().strikers[2].quality, Quality::Epic) << "catalogue facts linked after a load";
}

TEST_F(EquipmentTest, UpgradeSpendsCardsNeverBelowZeroAndAddsOnePoint) {
  // A reference into the live tree: Upgrade works on this same record, so the checks below see its
  // changes without asking for it again.
  DynamicConfig::Striker& rare = GameData::equipData().strikers[1];
  rare.unlock = true;
  rare.level = 1;
  rare.count = 5;
  // Upgrade does not repeat this question. With 5 cards CanUpgrade says no, yet the call below
  // still raises the level and stops the count at 0, so a caller has to ask first.
  EXPECT_FALSE(rare.CanUpgrade());
  GameData::Upgrade(1, 0);
  EXPECT_EQ(rare.count, 0);
  EXPECT_EQ(rare.level, 2);
  EXPECT_EQ(rare.force, 3);

  const struct {
    // The rows build on one another, since each call upgrades the same striker. Property 1 adds to
    // aim and 2 to time; 7 names no property, so the points stay at 3, 3, 2 while the level still
    // rises.
    int property;
    std::array<int, 3> points;
  } cases[] = {{1, {3, 3, 1}}, {2, {3, 3, 2}}, {7, {3, 3, 2}}};
  for (const auto& c : cases) {
    GameData::Upgrade(1, c.property);
    EXPECT_EQ((std::array{rare.force, rare.aim, rare.time}), c.points) << c.property;
  }
  // Four calls so far, from level 1 to 5, the one with property 7 included.
  EXPECT_EQ(rare.level, 5);

  // Without a property the rotation picks it: level 5 → time.
  GameData::Upgrade(1);
  EXPECT_EQ(rare.time, 3);
  // The reward's fields are quality, kind, index and count. The index picks the striker to
  // upgrade; a count of 0 does not hold the upgrade back.
  ChestReward reward{Quality::Rare, ItemKind::Striker, 1, 0};
  GameData::Upgrade(reward);  // level 6 → force
  EXPECT_EQ(rare.force, 4);
}

// The start is level mod 3, with 0 for force, 1 for aim and 2 for time, and full properties are
// passed over in a circle. Level 5 starts at time; with time at 5 it wraps round to force. Level 3
// with force and aim full moves 0, 1, 2 and ends at time.
TEST_F(EquipmentTest, NextPropertyRotatesFromTheLevelSkippingFullProperties) {
  StaticConfig::Striker config;
  // The first number is the limit at which a property counts as full; the rows below use 5 for
  // full and 1 for room left.
  config.force = {5, 1};
  config.aim = {5, 1};
  config.time = {5, 1};
  const struct {
    int level, force, aim, time, expected;
  } cases[] = {
      {3, 1, 1, 1, 0}, {4, 1, 1, 1, 1}, {5, 1, 1, 1, 2},
      {4, 1, 5, 1, 2},  // aim full → time
      {5, 1, 1, 5, 0},  // time full → force
      {3, 5, 5, 1, 2},  // force and aim full
      {5, 5, 5, 5, 2},  // everything full: level mod 3
      {6, 5, 5, 5, 0},
  };
  for (const auto& c : cases) {
    // Only the level and the three points are set, so neither NextProperty nor ReachMax may depend
    // on cards, quality or the lock.
    DynamicConfig::Striker striker;
    striker.level = c.level;
    striker.force = c.force;
    striker.aim = c.aim;
    striker.time = c.time;
    EXPECT_EQ(GameData::NextProperty(config, striker), c.expected) << "level " << c.level;
    // One property with room left is enough to make ReachMax false, so it holds for the last two
    // rows alone. NextProperty still returns an index there, and a caller that must not pass the
    // limit has to ask ReachMax as well.
    EXPECT_EQ(GameData::ReachMax(config, striker), c.force == 5 && c.aim == 5 && c.time == 5);
  }
}

// GetReward on a record adds what it can to count and returns the rest. One level below the top
// the limit is the last upgrade's price: 20 + 10 = 30 cards against 24 leaves 6 over, while 10 +
// 10 = 20 all stay. At the top the count does not move and all 3 cards come back.
TEST_F(EquipmentTest, CardIntakeOfRecords) {
  struct Case {
    const char* what;
    DynamicConfig::Striker striker;
    int cards, wantCount, wantSurplus;
  };
  const Case strikers[] = {
      {"one below the top keeps the last upgrade's cards", StrikerAt(Quality::Standard, 9, 8, 20), 10, 24, 6},
      {"one below the top, still short", StrikerAt(Quality::Standard, 9, 8, 10), 10, 20, 0},
      {"at the top everything is surplus", StrikerAt(Quality::Epic, 12, 12, 4), 3, 4, 3},
      {"locked collects without limit", StrikerAt(Quality::Legend, 20, 0, 0), 500, 500, 0},
      {"far below the top collects without limit", StrikerAt(Quality::Rare, 20, 5, 90), 50, 140, 0},
  };
  // Copied on purpose: GetReward changes the record, and the table is const.
  for (Case c : strikers) {
    EXPECT_EQ(c.striker.GetReward(c.cards), c.wantSurplus) << c.what;
    EXPECT_EQ(c.striker.count, c.wantCount) << c.what;
  }

  // Cards that only unlock stop at the unlock price of 25: 20 + 8 = 28 keeps 25 and returns 3, and
  // 20 + 5 fits exactly. An unlocked one has no more use for cards, so 3 stays 3 and all 4 come
  // back.
  const struct {
    int count;
    bool unlocked;
    int cards, wantCount, wantSurplus;
  } equips[] = {{20, false, 8, 25, 3}, {20, false, 5, 25, 0}, {0, false, 4, 4, 0}, {3, true, 4, 3, 4}};
  for (const auto& c : equips) {
    DynamicConfig::Board board;
    board.count = c.count;
    board.unlock = c.unlocked;
    EXPECT_EQ(board.GetReward(c.cards), c.wantSurplus) << c.count << "+" << c.cards;
    EXPECT_EQ(board.count, c.wantCount) << c.count << "+" << c.cards;
  }
}

// The result is true in the one call that leaves cards over, and the number goes into surplus. The
// second argument decides whether the currency event is sent.
TEST_F(EquipmentTest, GetRewardHandsOutCurrenciesAndCards) {
  int coinEvents = 0;
  EventManager::StartListening("CoinChange", EventCallback<int>(this, "coin", [&](int) { ++coinEvents; }));
  // Starts at -1 so that the 0 expected below proves GetReward wrote it, even for a currency.
  int surplus = -1;
  EXPECT_FALSE(GameData::GetReward({Quality::Standard, ItemKind::Coin, 0, 300}, false, surplus));
  EXPECT_EQ(surplus, 0);
  EXPECT_EQ(coinEvents, 0);
  EXPECT_FALSE(GameData::GetReward({Quality::Standard, ItemKind::Coin, 0, 200}, true, surplus));
  EXPECT_EQ(coinEvents, 1);
  // The 1000 of a new player plus 300 and 200: the silent reward counts too, it just sends no
  // event.
  EXPECT_EQ(GameData::Coin(), 1500);
  GameData::GetReward({Quality::Standard, ItemKind::Gem, 0, 5}, true, surplus);
  EXPECT_EQ(GameData::Gem(), 15);

  GameData::equipData().pucks[2].count = 20;
  // 20 + 8 = 28 cards against the unlock price of 25 leaves 3.
  EXPECT_TRUE(GameData::GetReward({Quality::Epic, ItemKind::Puck, 2, 8}, true, surplus));
  EXPECT_EQ(surplus, 3);
  // A locked striker has no such limit, so all 8 cards are kept although this is as many as its
  // unlock price.
  EXPECT_FALSE(GameData::GetReward({Quality::Epic, ItemKind::Striker, 2, 8}, true, surplus));
  EXPECT_EQ(GameData::GetEquipCount({Quality::Epic, ItemKind::Striker, 2, 0}), 8);

  Restart();
  EXPECT_EQ(GameData::GetEquipCount(ItemKind::Puck, 2), 25) << "saved";
  EXPECT_EQ(GameData::Coin(), 1500);
}

// Coins and gems have no catalogue entry, so asking for one gives null without a log line. An
// index outside a real list, such as striker 4 or halo -1, gives null and is logged, which
// accounts for the two lines.
TEST_F(EquipmentTest, LookupsAndPicturePaths) {
  EXPECT_EQ(GameData::GetName(ItemKind::Board, 1), "Board B");
  EXPECT_EQ(GameData::GetQuality(ItemKind::Halo, 1), Quality::Epic);
  EXPECT_EQ(GameData::GetConfig(ItemKind::Coin, 0), nullptr);
  EXPECT_EQ(GameData::GetEquip(ItemKind::Gem, 0), nullptr);
  EXPECT_EQ(GameData::GetConfig(ItemKind::Striker, 4), nullptr);
  EXPECT_EQ(GameData::GetEquip(ItemKind::Halo, -1), nullptr);
  EXPECT_EQ(logged.size(), 2u) << "the two bad indices are reported";

  // Coins and gems ignore the index, as coin 9 shows; the other kinds use it to find the icon. A
  // kind past 5 gives an empty path.
  const struct {
    int kind, index;
    const char* path;
    const char* expected;
  } icons[] = {{0, 9, "Sprites", "Sprites/Coin"},           {1, 0, "Sprites", "Sprites/Gem"},
               {2, 3, "Game", "Game/Striker/s3"},           {3, 1, "Sprites", "Sprites/Puck/p1"},
               {4, 0, "Sprites", "Sprites/Board/b0"},       {5, 1, "Sprites", "Sprites/Halo/h1"},
               {6, 0, "Sprites", ""}};
  for (const auto& c : icons) EXPECT_EQ(GameData::GetIcon(c.kind, c.index, c.path), c.expected) << c.kind;
  EXPECT_EQ(GameData::GetIcon(ChestReward{Quality::Rare, ItemKind::Puck, 1, 3}), "Sprites/Puck/p1");
  // Unlike the icons above, these paths are built from the item's name, so renaming a catalogue
  // entry also changes where its picture is looked for.
  EXPECT_EQ(GameData::GetPuckSprite(2), "Game/Puck/Puck C");
  EXPECT_EQ(GameData::GetHaloSprite(0), "Game/Halo/Halo A");
  EXPECT_EQ(GameData::GetLegendDisplay(3), "Prefabs/Striker/Test Legend");

  const DynamicConfig::Striker& second = GameData::equipData().strikers[1];
  // GetStriker goes both ways: a player's record gives its catalogue entry, and a reward gives the
  // player's record. The assert stops the test before the next line follows a null pointer.
  ASSERT_NE(GameData::GetStriker(second), nullptr);
  EXPECT_EQ(GameData::GetStriker(second)->name, "Test Rare");
  EXPECT_EQ(GameData::GetStriker(ChestReward{Quality::Rare, ItemKind::Striker, 1, 0}), &second);
  EXPECT_EQ(GameData::MaxOffset(second), 18) << "a locked striker is a whole MaxLv from its top";
  EXPECT_EQ(GameData::equipConfig().strikers[1].MaxLv(), 18) << "a MaxLv key in the resource is ignored";

  EXPECT_FLOAT_EQ(GameData::StrikerForce(3), 1.0f);
  EXPECT_FLOAT_EQ(GameData::StrikerForce(2), 1.3f);
  // Without an argument StrikerForce takes the striker in use, so the answer must match the one
  // for index 2 above.
  GameData::SetStrikerIndex(2);
  EXPECT_FLOAT_EQ(GameData::StrikerForce(), 1.3f);
}

TEST_F(EquipmentTest, TitlesAreLocalisedAndFallBackToTheKey) {
  // Ordered by kind number, 0 to 5. Halos, kind 5, are shown to the player as "Powers".
  const char* titles[] = {"Coins", "Gems", "Strikers", "Pucks", "Boards", "Powers"};
  for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(GameData::GetTitle(kind), titles[kind]);
  EXPECT_EQ(GameData::GetTitle(6), "unknown");
  EXPECT_EQ(GameData::GetTitle(ChestReward{Quality::Standard, ItemKind::Gem, 0, 5}), "Gems");
  // A striker reward is titled with the striker's own name; a gem reward gets the title of its
  // kind.
  EXPECT_EQ(GameData::GetTitle(ChestReward{Quality::Legend, ItemKind::Striker, 3, 1}), "Test Legend");
  EXPECT_EQ(GameData::GetTitle(ChestReward{Quality::Legend, 9, 3, 1}), "unknown");
  // An unknown kind is answered without a log line.
  EXPECT_TRUE(logged.empty());

  // No table at all: keys show as themselves, each missing key logged once.
  LanguageService::SetAssetsDirectory(CARROM_DATA_FIXTURES);
  EXPECT_EQ(LanguageService::GetStringByKey("Coins"), "Coins");
  EXPECT_EQ(LanguageService::GetStringByKey("Coins"), "Coins");
  EXPECT_EQ(LanguageService::GetStringByKey("Gems"), "Gems");
  // The quotes round the key are part of the search, so a longer key that contains this one is not
  // counted.
  const auto mentions = [&](const char* key) {
    return std::count_if(logged.begin(), logged.end(),
                         [&](const std::string& line) { return line.find(std::string("\"") + key + "\"") != std::string::npos; });
  };
  // "Coins" was asked for twice and still has one line in the log.
  EXPECT_EQ(mentions("Coins"), 1);
  EXPECT_EQ(mentions("Gems"), 1);
}

}  // namespace
