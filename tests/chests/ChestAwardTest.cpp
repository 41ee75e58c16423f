// The chest a won match earns: its wait by the player's history, its look
// by its wait, and a full row that keeps nothing.

#include <gtest/gtest.h>

#include <vector>

#include "ChestTestSupport.h"
#include "KillTestSupport.h"
#include "chests/ChestManager.h"
#include "data/GameData.h"

namespace {

using chest_testing::ChestTest;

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

}  // namespace
