// A chest being opened is kept in the save file: a kill after any write
// (the game started again on that disk) neither loses nor repeats a reward,
// a chest or a payment, and the opening resumes as it was.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "KillTestSupport.h"
#include "chests/ChestManager.h"
#include "chests/ChestOpening.h"
#include "data/ChestSerial.h"
#include "data/GameData.h"
#include "engine/prefs/Preferences.h"

namespace {

using chest_testing::DiskState;
using chest_testing::KillTest;

// What the player holds.
struct Holdings {
  int coin = 0;
  int gem = 0;
  DynamicConfig::EquipData equip;
  std::vector<CChest> row;
  bool opening = false;
  bool operator==(const Holdings&) const = default;
};

Holdings Held() {
  return {GameData::Coin(), GameData::Gem(), GameData::equipData(), ChestManager::Instance().Chests(),
          ChestOpening::Current() != nullptr};
}

std::string Describe(const Holdings& h) {
  int cards = 0;
  for (const auto& s : h.equip.strikers) cards += s.count;
  const auto add = [&cards](const auto& list) {
    for (const auto& item : list) cards += item.count + (item.unlock ? 100 : 0);
  };
  add(h.equip.pucks);
  add(h.equip.boards);
  add(h.equip.halos);
  std::ostringstream out;
  out << "coins " << h.coin << ", gems " << h.gem << ", cards " << cards << ", " << h.row.size()
      << " chests in the row" << (h.opening ? ", an opening in progress" : "");
  return out.str();
}

// The player goes on with an opening found at start-up: every card shown
// (the hidden one's video watched), then the screen closed.
void FinishAnyOpening() {
  if (const ChestOpeningView* view = ChestOpening::Current()) {
    for (int i = static_cast<int>(view->rewards.size()) - 1; i >= 0; --i) ChestOpening::Hand(i);
    ChestOpening::Finish();
  }
}

class ChestOpeningTest : public KillTest {
 protected:
  // A ready chest and an idle one, as a new player has them, and gems.
  void SetUp() override {
    KillTest::SetUp();
    ChestManager& row = ChestManager::Instance();
    row.OpenChest(row.Chests()[0]);
    clock->Advance(31);
    ASSERT_EQ(row.Chests()[0].State(), ChestState::Claim);
    GameData::SetGem(50);
  }
};

TEST_F(ChestOpeningTest, AKillAfterAnyWriteLosesAndRepeatsNothing) {
  struct Case {
    const char* name;
    int chest;  // in the row
    bool payWithGems;
  };
  // The first chest of the row each time: the ready one, then the idle one.
  for (const Case c : {Case{"a ready chest", 0, false}, Case{"an idle chest bought with gems", 0, true}}) {
    SCOPED_TRACE(c.name);
    const DiskState before = disk->Now();
    const Holdings start = Held();
    const CChest chest = ChestManager::Instance().Chests()[static_cast<std::size_t>(c.chest)];
    const int price = c.payWithGems ? chest.GemPrice() : 0;

    Record();
    ASSERT_TRUE(ChestOpening::BeginFromSlot(chest, price));
    const std::size_t entries = ChestOpening::Current()->rewards.size();
    FinishAnyOpening();
    const std::vector<DiskState> writes = StopRecording();
    const Holdings done = Held();
    // One write of each file to begin, one save per card, one to finish.
    EXPECT_EQ(writes.size(), 2 + entries + 1);
    EXPECT_GE(done.gem, start.gem - price);  // surplus cards may add gems
    EXPECT_EQ(done.row.size(), start.row.size() - 1);
    EXPECT_GT(done.coin, start.coin);

    // Killed before the first write the chest is still there, nothing paid;
    // after any later one the opening resumes and ends as the whole run did.
    KilledAt(before);
    FinishAnyOpening();
    EXPECT_EQ(Held(), start) << Describe(Held()) << " instead of " << Describe(start);
    for (std::size_t k = 0; k < writes.size(); ++k) {
      KilledAt(writes[k]);
      FinishAnyOpening();
      EXPECT_EQ(Held(), done) << "killed after write " << k + 1 << ": " << Describe(Held()) << " instead of "
                              << Describe(done);
    }
  }
}

TEST_F(ChestOpeningTest, TheGemsAreTakenOnceWithTheOpening) {
  const CChest idle = ChestManager::Instance().Chests()[1];
  ASSERT_EQ(idle.GemPrice(), 1);
  ASSERT_TRUE(ChestOpening::BeginFromSlot(idle, 7));
  EXPECT_EQ(GameData::Gem(), 43);
  Start();
  FinishAnyOpening();
  EXPECT_GE(GameData::Gem(), 43);  // surplus gems only add
}

TEST_F(ChestOpeningTest, TooFewGemsOrABusyOpeningChangeNothing) {
  const CChest idle = ChestManager::Instance().Chests()[1];
  const DiskState before = disk->Now();
  EXPECT_FALSE(ChestOpening::BeginFromSlot(idle, 51));
  EXPECT_FALSE(ChestOpening::BeginFromSlot(idle, -1));
  EXPECT_FALSE(ChestOpening::BeginFromSlot(idle, 0));  // not ready: not free
  EXPECT_FALSE(ChestOpening::BeginStore(ChestType::Gold));  // 500 gems
  EXPECT_FALSE(ChestOpening::BeginStore(ChestType::Free0));  // not sold
  CChest elsewhere = idle;
  elsewhere.type = ChestType::Gold;
  EXPECT_FALSE(ChestOpening::BeginFromSlot(elsewhere, 0));  // not in the row
  EXPECT_EQ(disk->Now().data, before.data);
  EXPECT_EQ(disk->Now().prefs, before.prefs);
  EXPECT_EQ(ChestOpening::Current(), nullptr);

  ASSERT_TRUE(ChestOpening::BeginFromSlot(ChestManager::Instance().Chests()[0], 0));
  const DiskState opening = disk->Now();
  EXPECT_FALSE(ChestOpening::BeginFromSlot(idle, 0));
  EXPECT_FALSE(ChestOpening::BeginStore(ChestType::Tree));
  EXPECT_EQ(disk->Now().data, opening.data);
}

TEST_F(ChestOpeningTest, OfTwoEqualChestsOneLeavesTheRowWhereverTheKillComes) {
  ChestManager& row = ChestManager::Instance();
  CChest twin;
  twin.duration = CTime(0, 0, 5);
  twin.type = ChestType::Free2;
  row.OnAddChest(twin);
  ASSERT_TRUE(row.IsFullChest());
  row.UnlockSlot(3);
  row.OnAddChest(twin);
  const auto twins = [] {
    const auto& chests = ChestManager::Instance().Chests();
    return std::count(chests.begin(), chests.end(), ChestManager::Instance().Chests()[2]);
  };
  ASSERT_EQ(twins(), 2);

  Record();
  ASSERT_TRUE(ChestOpening::BeginFromSlot(twin, twin.GemPrice()));
  const std::vector<DiskState> writes = StopRecording();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(twins(), 1);
  for (const DiskState& state : writes) {
    KilledAt(state);
    EXPECT_EQ(ChestManager::Instance().Chests().size(), 3u);
    EXPECT_EQ(twins(), 1);
    // Started again: the row is settled once, not at every start.
    Start();
    EXPECT_EQ(ChestManager::Instance().Chests().size(), 3u);
  }
}

TEST_F(ChestOpeningTest, ARunningChestCutBetweenTheWritesLeavesEvenWithTheClockSetBack) {
  ChestManager& row = ChestManager::Instance();
  const CChest idle = row.Chests()[1];
  row.OpenChest(idle);
  const CChest running = row.Chests()[1];
  Record();
  ASSERT_TRUE(ChestOpening::BeginFromSlot(running, running.GemPrice()));
  const std::vector<DiskState> writes = StopRecording();
  ASSERT_EQ(writes.size(), 2u);
  // Started three days earlier by the clock: the wait would be pulled back,
  // but the cut opening is settled first.
  KilledAt(writes[0], engine::DateTime{2026, 3, 2, 14, 22, 1});
  EXPECT_EQ(ChestManager::Instance().Chests().size(), 1u);
  EXPECT_NE(ChestOpening::Current(), nullptr);
}

TEST_F(ChestOpeningTest, AnOpeningResumesWithTheSameContentsAndWhatWasHanded) {
  ASSERT_TRUE(ChestOpening::BeginFromSlot(ChestManager::Instance().Chests()[0], 0));
  const ChestOpeningView drawn = *ChestOpening::Current();
  ASSERT_GE(drawn.rewards.size(), 2u);
  EXPECT_EQ(drawn.type, ChestType::Free0);
  EXPECT_TRUE(drawn.questionCard);
  const int last = static_cast<int>(drawn.rewards.size()) - 1;
  const int coins = GameData::Coin();
  const ChestHandOut first = ChestOpening::Hand(last);  // the coins come first
  EXPECT_TRUE(first.done);
  EXPECT_EQ(GameData::Coin(), coins + drawn.rewards.back().count);
  EXPECT_FALSE(ChestOpening::Hand(last).done);
  EXPECT_FALSE(ChestOpening::Hand(last + 1).done);
  EXPECT_FALSE(ChestOpening::Hand(-1).done);
  EXPECT_EQ(GameData::Coin(), coins + drawn.rewards.back().count);

  Start();
  const ChestOpeningView* resumed = ChestOpening::Current();
  ASSERT_NE(resumed, nullptr);
  EXPECT_EQ(resumed->rewards, drawn.rewards);
  EXPECT_EQ(resumed->questionCard, drawn.questionCard);
  std::vector<bool> handed(drawn.rewards.size(), false);
  handed.back() = true;
  EXPECT_EQ(resumed->handed, handed);
  EXPECT_EQ(resumed->Remaining(), last);
  EXPECT_FALSE(ChestOpening::Hand(last).done);

  // Every card shown but the screen still open: still the same opening.
  for (int i = last - 1; i >= 1; --i) ChestOpening::Hand(i);
  ASSERT_NE(ChestOpening::Current(), nullptr);
  EXPECT_EQ(ChestOpening::Current()->Remaining(), 1);  // the hidden card, never watched
  const DynamicConfig::EquipData cards = GameData::equipData();
  ChestOpening::Finish();
  EXPECT_EQ(ChestOpening::Current(), nullptr);
  EXPECT_EQ(GameData::equipData(), cards);  // the hidden card is given up
  Start();
  EXPECT_EQ(ChestOpening::Current(), nullptr);
}

TEST_F(ChestOpeningTest, StoreChestsArePaidFromTheGemsAndHideNoCard) {
  GameData::SetGem(230);
  const std::size_t row = ChestManager::Instance().Chests().size();
  ASSERT_TRUE(ChestOpening::BeginStore(ChestType::Silver));
  EXPECT_EQ(GameData::Gem(), 30);
  const ChestOpeningView* view = ChestOpening::Current();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->type, ChestType::Silver);
  EXPECT_EQ(view->rewards.size(), 6u);
  EXPECT_FALSE(view->questionCard);
  EXPECT_EQ(ChestManager::Instance().Chests().size(), row);
  Start();
  EXPECT_EQ(ChestManager::Instance().Chests().size(), row);
  for (int i = 5; i >= 0; --i) EXPECT_TRUE(ChestOpening::Hand(i).done);
  // Every card handed: the summary is still open, and so is the opening.
  ASSERT_NE(ChestOpening::Current(), nullptr);
  EXPECT_EQ(ChestOpening::Current()->Remaining(), 0);
  Start();
  ASSERT_NE(ChestOpening::Current(), nullptr);
  ChestOpening::Finish();
  EXPECT_EQ(ChestOpening::Current(), nullptr);
  EXPECT_GE(GameData::Gem(), 30 + 28);
}

TEST_F(ChestOpeningTest, CardsAnItemCannotTakeArePaidInGemsInTheSameSave) {
  struct Case {
    ChestReward reward;
    int cardsBefore;
    int surplus;
    int gems;
  };
  GameData::equipData().boards[1].unlock = true;  // an owned Legend board
  GameData::equipData().pucks[2].count = 20;      // an Epic puck set, locked
  const Case cases[] = {
      {{Quality::Legend, ItemKind::Board, 1, 30}, 0, 30, 150},
      {{Quality::Epic, ItemKind::Puck, 2, 8}, 20, 3, 15},
      {{Quality::Standard, ItemKind::Puck, 0, 4}, 0, 4, 4},      // owned from the start
      {{Quality::Rare, ItemKind::Striker, 1, 6}, 0, 0, 0},       // locked: takes every card
      {{Quality::Standard, ItemKind::Coin, 0, 60}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ChestOpeningRecord opening;
    opening.serial = 1;
    opening.rewards = {c.reward};
    ASSERT_NE(GameData::BeginChestOpening(opening, 0), 0);
    const int gems = GameData::Gem();
    Record();
    const ChestHandOut out = ChestOpening::Hand(0);
    EXPECT_EQ(StopRecording().size(), 1u);
    EXPECT_TRUE(out.done);
    EXPECT_EQ(out.cardsBefore, c.cardsBefore);
    EXPECT_EQ(out.surplus, c.surplus);
    EXPECT_EQ(out.surplusGems, c.gems);
    EXPECT_EQ(GameData::Gem(), gems + c.gems);
    ChestOpening::Finish();
  }
}

// The row's serial of the last opening damaged to the int limit: opening a
// chest from the row or the store still works (no overflow), takes a
// serial the next start can trust, and a kill between the opening's two
// writes still takes the chest out of the row once.
TEST_F(ChestOpeningTest, AnOpenedSerialAtTheIntLimitStillTiesTheNextOpening) {
  const auto damageRow = [] {
    auto row = nlohmann::json::parse(engine::Prefs().GetString(ChestManager::kSaveKey));
    row["openedSerial"] = 2147483647;
    engine::Prefs().SetString(ChestManager::kSaveKey, row.dump());
  };
  GameData::SetGem(1000);
  for (const bool store : {false, true}) {
    SCOPED_TRACE(store ? "a store chest" : "a chest of the row");
    damageRow();
    Start();
    const std::size_t rowBefore = ChestManager::Instance().Chests().size();
    Record();
    if (store) {
      ASSERT_TRUE(ChestOpening::BeginStore(ChestType::Tree));
    } else {
      const CChest chest = ChestManager::Instance().Chests().back();
      ASSERT_TRUE(ChestOpening::BeginFromSlot(chest, chest.GemPrice()));
    }
    const auto writes = StopRecording();
    ASSERT_FALSE(writes.empty());
    const int serial = GameData::CurrentChestOpening()->serial;
    EXPECT_GE(serial, 1);
    EXPECT_LE(serial, chest_serial::kMax);
    KilledAt(writes[0]);  // the opening saved, the row not yet written
    EXPECT_EQ(ChestManager::Instance().Chests().size(), rowBefore - (store ? 0 : 1));
    Start();
    EXPECT_EQ(ChestManager::Instance().Chests().size(), rowBefore - (store ? 0 : 1)) << "taken out once";
    FinishAnyOpening();
  }
}

}  // namespace
