// The entry fee and the pot move in one save each, and the pot in play is
// saved with them: a game stopped at any point (simulated by reading the
// data afresh from disk) neither loses a payout nor makes one twice.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "DataTestSupport.h"

namespace {

using data_testing::DataTest;

class StakedMatchTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    GameData::SetCoin(5000);
    GameData::SetPledge(2);  // 2,000 pot, 1,000 a side
  }
  nlohmann::json OnDisk() const { return nlohmann::json::parse(ReadAll(SavePath())); }
};

TEST_F(StakedMatchTest, EnteringTakesTheFeeAndGrantsExperienceInTheSameSave) {
  GameData::EnterStakedMatch(ShareClass::pledge, 15);
  const auto disk = OnDisk();
  EXPECT_EQ(disk["userData"]["coin"], 4000);
  EXPECT_EQ(disk["userData"]["exp"], 15);
  EXPECT_EQ(disk["stats"]["stakeInPlay"], 2000);
}

TEST_F(StakedMatchTest, AFeeLargerThanTheBalanceIsRefusedAndTakesNothing) {
  GameData::SetCoin(300);
  EXPECT_FALSE(GameData::EnterStakedMatch(2000, 15));
  EXPECT_EQ(GameData::Coin(), 300);
  EXPECT_EQ(GameData::StakeInPlay(), 0);
  EXPECT_EQ(GameData::data().userData.exp, 0);
}

TEST_F(StakedMatchTest, AWinPaysThePotOnceWhateverHappensBetweenDecisionAndScreen) {
  GameData::EnterStakedMatch(ShareClass::pledge, 15);
  Restart();  // the data read afresh: the pot in play was saved with the fee
  const auto first = GameData::SettleStakedMatch(true, 25);
  EXPECT_TRUE(first.paid);
  EXPECT_EQ(first.coins, 2000);
  EXPECT_EQ(OnDisk()["userData"]["coin"], 6000);
  EXPECT_EQ(OnDisk()["stats"]["stakeInPlay"], 0);

  // Killed right after the payout and started again: nothing is in play,
  // so a second settlement (the screen shown again) pays nothing.
  Restart();
  const auto again = GameData::SettleStakedMatch(true, 0);
  EXPECT_FALSE(again.paid);
  EXPECT_EQ(GameData::Coin(), 6000);
}

TEST_F(StakedMatchTest, ALossPaysNothingAddsNoExperienceButKeepsTheResult) {
  GameData::EnterStakedMatch(ShareClass::pledge, 15);
  const int exp = GameData::data().userData.exp;
  const auto result = GameData::SettleStakedMatch(false, 0);
  EXPECT_TRUE(result.paid);
  EXPECT_EQ(result.coins, 0);
  Restart();
  EXPECT_EQ(GameData::Coin(), 4000);
  EXPECT_EQ(GameData::data().userData.exp, exp);
  EXPECT_EQ(GameData::stats().failStreak, 1);
  EXPECT_EQ(GameData::StakeInPlay(), 0);
}

TEST_F(StakedMatchTest, TheGameOverAfterASettlementCountsTheResultOnce) {
  GameData::Init();
  GameData::EnterStakedMatch(ShareClass::pledge, 15);
  EventManager::TriggerEvent("GamePlay");
  GameData::SettleStakedMatch(true, 25);
  EventManager::TriggerEvent("GameOver", true);
  EXPECT_EQ(GameData::stats().won, 1);
  EXPECT_EQ(GameData::stats().winStreak, 1);

  // The rematch: a new match, a new result.
  GameData::EnterStakedMatch(ShareClass::pledge, 0);
  EventManager::TriggerEvent("GamePlay");
  GameData::SettleStakedMatch(true, 25);
  EventManager::TriggerEvent("GameOver", true);
  EXPECT_EQ(GameData::stats().won, 2);
  EXPECT_EQ(GameData::stats().played, 2);
}

TEST_F(StakedMatchTest, AGameOverWithoutSettlementCountsAStakedResultOnceAndNothingElse) {
  GameData::Init();
  EventManager::TriggerEvent("GameOver", false);
  EXPECT_EQ(GameData::stats().failStreak, 0) << "no stake in play: no match to count";

  GameData::EnterStakedMatch(ShareClass::pledge, 15);
  EventManager::TriggerEvent("GamePlay");
  EventManager::TriggerEvent("GameOver", false);
  EXPECT_EQ(GameData::stats().failStreak, 1);
  // The settlement that comes after pays, and counts nothing again.
  EXPECT_TRUE(GameData::SettleStakedMatch(false, 0).paid);
  EXPECT_EQ(GameData::stats().failStreak, 1);
}

// What a decided table records, by whether a stake was in play. A table
// without one (opened from the command line) or a practice table is no
// match against the opponent: no statistic, experience, chest or bet.
TEST_F(StakedMatchTest, OnlyAStakedMatchRecordsItsResult) {
  GameData::Init();
  ShareClass::mode = Mode::Carrom;
  struct Case {
    const char* what;
    bool staked, practice, win;
    int coins, winnings, played, won, exp;
    bool chest;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"staked win", true, false, true, 6000, 1000, 1, 1, 40, true,
       {"GameModeBetSelect", "LevelPassed", "GameResultStreak", "GameResultTotal", "GameResultModeBet"}},
      {"staked loss", true, false, false, 4000, 0, 1, 0, 15, false,
       {"GameModeBetSelect", "GameResultStreak", "GameResultTotal", "GameResultModeBet"}},
      {"unstaked win", false, false, true, 5000, 0, 0, 0, 0, false, {}},
      {"unstaked loss", false, false, false, 5000, 0, 0, 0, 0, false, {}},
      {"practice", false, true, true, 5000, 0, 0, 0, 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData::data().stats = Stats{};
    GameData::data().userData = UserData{};
    GameData::SetCoin(5000);
    ShareClass::isPractice = c.practice;
    events.clear();
    // As the table runs: the fee (matching), the start, the decision with
    // its screen, then the rules' "GameOver".
    if (c.staked) GameData::EnterStakedMatch(ShareClass::pledge, 15);
    EventManager::TriggerEvent("GamePlay");
    int chests = 0;
    const auto settled = GameData::SettleStakedMatch(c.win, c.win ? 25 : 0, [&] { ++chests; });
    EventManager::TriggerEvent("GameOver", c.win);
    Restart();
    EXPECT_EQ(GameData::Coin(), c.coins);
    EXPECT_EQ(GameData::stats().winnings, c.winnings);
    EXPECT_EQ(GameData::stats().played, c.played);
    EXPECT_EQ(GameData::stats().won, c.won);
    EXPECT_EQ(GameData::stats().winStreak + GameData::stats().failStreak, c.played);
    EXPECT_EQ(GameData::data().userData.exp, c.exp);
    EXPECT_EQ(settled.chestEarned, c.chest);
    EXPECT_EQ(chests, c.chest ? 1 : 0);
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.name);
    EXPECT_EQ(names, c.events);
  }
  ShareClass::isPractice = false;
}

TEST_F(StakedMatchTest, AMatchLeftOrKilledBeforeItsDecisionKeepsTheFeeWithTheTable) {
  GameData::EnterStakedMatch(ShareClass::pledge, 15);
  GameData::ForfeitStakedMatch();
  EXPECT_EQ(OnDisk()["stats"]["stakeInPlay"], 0);
  EXPECT_FALSE(GameData::SettleStakedMatch(true, 25).paid);
  EXPECT_EQ(GameData::Coin(), 4000);

  // A pot still in play when the game starts again is forfeited at start-up.
  GameData::EnterStakedMatch(ShareClass::pledge, 15);
  engine::ResetProcessState();
  GameData::SetAssetsDirectory(CARROM_DATA_FIXTURES);
  GameData::SetDataDirectory(folder);
  GameData::Init();
  EXPECT_EQ(GameData::StakeInPlay(), 0);
  EXPECT_EQ(GameData::Coin(), 3000);
}

TEST_F(StakedMatchTest, TheSettlementReportsALevelUp) {
  GameData::data().userData.exp = ShareClass::UpgradeExp(1) - 10;
  GameData::EnterStakedMatch(ShareClass::pledge, 0);
  const auto result = GameData::SettleStakedMatch(true, 25);
  EXPECT_EQ(result.levelBefore, 1);
  EXPECT_EQ(result.levelAfter, 2);
}

}  // namespace
