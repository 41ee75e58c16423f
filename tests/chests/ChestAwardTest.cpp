// The chest a won match earns: its wait by the player's history, its look
// by its wait, and a full row that keeps nothing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ChestTestSupport.h"
#include "KillTestSupport.h"
#include "chests/ChestManager.h"
#include "data/GameData.h"
#include "engine/prefs/Preferences.h"

namespace {

using chest_testing::ChestTest;
using chest_testing::DiskState;

class ChestAwardTest : public ChestTest {};

TEST_F(ChestAwardTest, WaitsFollowTheNewPlayerThenTheDailySequence) {
  ChestManager& chests = ChestManager::Instance();
  struct Step {
    int seconds;
    ChestType type;
  };
  // The two starting chests used the first two waits; three slots hold at
  // most three chests, so each award's chest is taken out again.
  const std::vector<Step> expected = {
      {5 * 60, ChestType::Free0}, {10 * 60, ChestType::Free0}, {30 * 60, ChestType::Free0},
  };
  for (const Step& step : expected) {
    const CChest chest = GameData::AddChest(ChestType::Free0);
    EXPECT_EQ(chest.duration.ToTimeSpan(), step.seconds);
    EXPECT_EQ(chest.type, step.type);
    EXPECT_EQ(chests.Chests().size(), 3u);
    chests.Remove(chests.Chests().back());
  }
  // The daily reset ran at the first start of the day: the daily waits.
  GameData::stats().dailyChestCount = 0;
  for (int seconds : {60, 180, 180}) {
    EXPECT_EQ(GameData::AddChest(ChestType::Free0).duration.ToTimeSpan(), seconds);
    chests.Remove(chests.Chests().back());
  }
  for (int i = 0; i < 20; ++i) {
    const CChest chest = GameData::AddChest(ChestType::Free0);
    const auto seconds = chest.duration.ToTimeSpan();
    EXPECT_TRUE(seconds == 5 * 3600 || seconds == 8 * 3600) << seconds;
    EXPECT_EQ(chest.type, ChestType::Free2);
    chests.Remove(chests.Chests().back());
  }
}

TEST_F(ChestAwardTest, AFullRowKeepsNothingAndUsesNoWait) {
  ChestManager& chests = ChestManager::Instance();
  GameData::AddChest(ChestType::Free0);
  ASSERT_TRUE(chests.IsFullChest());
  const int counted = GameData::stats().chestCount;
  const CChest lost = GameData::AddChest(ChestType::Free0);
  EXPECT_EQ(chests.Chests().size(), 3u);
  EXPECT_EQ(GameData::stats().chestCount, counted);
  EXPECT_EQ(lost.duration.ToTimeSpan(), 10 * 60);  // the wait it would have had
}

TEST_F(ChestAwardTest, StoreChestsKeepTheirKind) {
  EXPECT_EQ(GameData::AddChest(ChestType::Gold).type, ChestType::Gold);
}

// The counters move in the save file and the chest joins the row in the
// preferences: a kill between the two must not lose the chest, and a
// restart after both must not add it twice.
class ChestAwardKillTest : public chest_testing::KillTest {};

TEST_F(ChestAwardKillTest, AKillBetweenTheCountersAndTheRowLosesNoChest) {
  Record();
  const CChest won = GameData::AddChest(ChestType::Free0);
  const auto writes = StopRecording();
  ASSERT_EQ(writes.size(), 2u);
  for (std::size_t k = 0; k < writes.size(); ++k) {
    SCOPED_TRACE("killed after write " + std::to_string(k + 1));
    KilledAt(writes[k]);
    const auto& chests = ChestManager::Instance().Chests();
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_EQ(chests.back(), won);
    EXPECT_EQ(GameData::stats().chestCount, 3);
    Start();  // and once more: nothing is added again
    EXPECT_EQ(ChestManager::Instance().Chests().size(), 3u);
  }
  // The next award is one more, not a repeat of the last.
  ChestManager::Instance().Remove(ChestManager::Instance().Chests()[0]);
  GameData::AddChest(ChestType::Free0);
  Start();
  EXPECT_EQ(ChestManager::Instance().Chests().size(), 3u);
  EXPECT_EQ(GameData::stats().chestCount, 4);
}

TEST_F(ChestAwardKillTest, AChestTurnedAwayByAFullRowIsNotAddedLater) {
  GameData::AddChest(ChestType::Free0);
  ASSERT_TRUE(ChestManager::Instance().IsFullChest());
  GameData::AddChest(ChestType::Free0);
  ChestManager::Instance().Remove(ChestManager::Instance().Chests()[0]);
  Start();
  EXPECT_EQ(ChestManager::Instance().Chests().size(), 2u);
}

// A staked win pays the pot and earns a chest: one save for both, then the
// row. A kill after any write keeps the pot and the chest together, and a
// second start adds nothing.
TEST_F(ChestAwardKillTest, AKillAfterAnyWriteOfAWinsSettlementKeepsThePotAndItsChestOnce) {
  GameData::SetCoin(1000);
  ASSERT_TRUE(GameData::EnterStakedMatch(400, 15));
  Record();
  CChest won;
  bool full = true;
  const auto settled = GameData::SettleStakedMatchWithChest(true, 25, won, full);
  const auto writes = StopRecording();
  ASSERT_TRUE(settled.chestEarned);
  EXPECT_FALSE(full);
  ASSERT_EQ(writes.size(), 2u) << "the pot with the chest, then the row";
  for (std::size_t k = 0; k < writes.size(); ++k) {
    SCOPED_TRACE("killed after write " + std::to_string(k + 1));
    for (int start = 0; start < 2; ++start) {
      KilledAt(writes[k]);
      EXPECT_EQ(GameData::Coin(), 1200);
      EXPECT_EQ(GameData::stats().won, 1);
      const auto& chests = ChestManager::Instance().Chests();
      ASSERT_EQ(chests.size(), 3u) << "the two starting chests and the one won";
      EXPECT_EQ(chests.back(), won);
    }
  }
}

// The row's count of the awards it took, or the save file's serial of the
// last one, damaged: the row cannot tell whether it holds that chest, so it
// never adds it again. The row's entry as it was is kept, and the row
// written mended.
TEST_F(ChestAwardKillTest, AnAwardSerialThatCannotBeTrustedNeverAddsTheChestAgain) {
  GameData::AddChest(ChestType::Free0);  // serial 1, in the row
  ChestManager::Instance().Remove(ChestManager::Instance().Chests()[0]);
  const CChest second = GameData::AddChest(ChestType::Free0);  // serial 2, in the row
  ASSERT_EQ(GameData::LastChestAward()->serial, 2);
  // A slot free, so a second copy would find room.
  ChestManager::Instance().Remove(ChestManager::Instance().Chests()[0]);
  const DiskState good = disk->Now();
  ASSERT_NE(good.prefs.find("\\\"awardedSerial\\\":2"), std::string::npos) << good.prefs;
  const auto withRowSerial = [&](const std::string& value) {
    DiskState state = good;
    const std::string from = "\\\"awardedSerial\\\":2";
    state.prefs.replace(state.prefs.find(from), from.size(), "\\\"awardedSerial\\\":" + value);
    return state;
  };
  const auto withAwardSerial = [&](const std::string& value) {
    DiskState state = good;
    const std::string from = "\"chestAward\":{\"chest\"";
    const std::size_t at = state.data.find("\"serial\":2", state.data.find("\"chestAward\""));
    EXPECT_NE(state.data.find(from), std::string::npos) << state.data;
    state.data.replace(at, 10, "\"serial\":" + value);
    return state;
  };
  // What was mended is kept as it was: the row's entry beside it, or the
  // save file as a repaired copy. A row merely behind reads as it is.
  enum class Kept { RowEntry, SaveFileCopy, Nothing };
  struct Case {
    const char* what;
    DiskState disk;
    Kept kept;
  };
  const std::vector<Case> cases = {
      {"the row's serial as a text", withRowSerial("\\\"3\\\""), Kept::RowEntry},
      {"the row's serial negative", withRowSerial("-1"), Kept::RowEntry},
      {"the row's serial past any award", withRowSerial("2147483647"), Kept::RowEntry},
      {"the row's serial behind by more than a kill leaves", withRowSerial("0"), Kept::Nothing},
      {"the award's serial at the int limit", withAwardSerial("2147483647"), Kept::SaveFileCopy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KilledAt(c.disk);
    const auto& chests = ChestManager::Instance().Chests();
    ASSERT_EQ(chests.size(), 2u) << "no second copy of the last won chest";
    EXPECT_EQ(chests.back(), second);
    if (c.kept == Kept::RowEntry) {
      EXPECT_EQ(engine::Prefs().GetString("ChestDataSaveKey.unreadable"),
                nlohmann::json::parse(c.disk.prefs)[ChestManager::kSaveKey].get<std::string>());
    }
    EXPECT_EQ(!GameData::RepairedCopyPath().empty(), c.kept == Kept::SaveFileCopy);
    Start();  // the mended row reads clean and adds nothing either
    EXPECT_EQ(ChestManager::Instance().Chests().size(), 2u);
    // The next award is numbered past the damage and joins the row once.
    const CChest next = GameData::AddChest(ChestType::Free0);
    Start();
    ASSERT_EQ(ChestManager::Instance().Chests().size(), 3u);
    EXPECT_EQ(ChestManager::Instance().Chests().back(), next);
  }
}

}  // namespace
