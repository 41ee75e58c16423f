// Waits on the device clock when the clock jumps: set back, a running wait
// never lasts longer than its own length; set forward, the chest is ready
// (the device clock is all there is). Also the gem price of a wait.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "ChestTestSupport.h"
#include "chests/ChestManager.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"

namespace {

using chest_testing::ChestTest;

constexpr std::int64_t kDay = 24 * 3600;

class ChestClockTest : public ChestTest {
 protected:
  // A chest of `hours` hours started now, the last in the row.
  const CChest& Running(int hours, int minutes = 0) {
    ChestManager& row = ChestManager::Instance();
    CChest chest;
    chest.duration = CTime(0, minutes, hours);
    chest.type = ChestType::Free2;
    row.OnAddChest(chest);
    row.OpenChest(chest);
    return row.Chests().back();
  }
  std::string StoredEnd() const {
    return nlohmann::json::parse(engine::Prefs().GetString(ChestManager::kSaveKey))["chests"].back()["openTime_dt"];
  }
  void Restart() {
    const engine::DateTime now = clock->Now();
    engine::ResetProcessState();
    engine::OpenPrefs(folder + "prefs.json");
    GameData::SetAssetsDirectory(CARROM_DATA_FIXTURES);
    GameData::SetDataDirectory(folder);
    clock = &static_cast<engine::ManualDeviceClock&>(
        engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(now)));
    ChestManager::Instance();  // the row is read as the game starts
  }
};

TEST_F(ChestClockTest, AClockSetBackNeverStretchesAWaitBeyondItsLength) {
  struct Case {
    const char* name;
    std::int64_t jump;    // seconds the clock moves after an hour of waiting
    std::int64_t left;    // what the chest shows then
    bool restart;         // seen by a new run rather than by the running one
  };
  const Case cases[] = {
      {"three days back, seen by the running game", -3 * kDay, 8 * 3600, false},
      {"three days back, seen at the next start", -3 * kDay, 8 * 3600, true},
      {"an hour back: the wait is whole again but no longer", -3600, 8 * 3600, true},
      {"half an hour back", -1800, 7 * 3600 + 1800, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder + "prefs.json");
    std::filesystem::remove(folder + "data.json");
    clock->Set({2026, 3, 5, 14, 22, 1});
    Restart();
    const CChest& chest = Running(8);
    clock->Advance(3600);
    ASSERT_EQ(chest.SecondsLeft(), 7 * 3600);
    clock->Set(clock->Now().AddSeconds(c.jump));
    if (c.restart) Restart();
    const CChest& after = ChestManager::Instance().Chests().back();
    EXPECT_EQ(after.SecondsLeft(), c.left);
    EXPECT_EQ(after.State(), ChestState::Open);
    // A new run stores the moved end and counts from it.
    Restart();
    EXPECT_EQ(ChestManager::Instance().Chests().back().SecondsLeft(), c.left);
  }
}

TEST_F(ChestClockTest, ASetBackWaitCountsDownAgainAndAForwardJumpMakesItReady) {
  Running(5);
  clock->Set(clock->Now().AddSeconds(-3 * kDay));
  Restart();
  clock->Advance(2 * 3600);
  EXPECT_EQ(ChestManager::Instance().Chests().back().SecondsLeft(), 3 * 3600);
  // The clock put right again (three days on): the end lies behind it.
  clock->Set(clock->Now().AddSeconds(3 * kDay));
  EXPECT_EQ(ChestManager::Instance().Chests().back().State(), ChestState::Claim);

  // Forward alone does the same to a fresh wait.
  const CChest& other = Running(8);
  clock->Set(clock->Now().AddSeconds(3 * kDay));
  EXPECT_EQ(other.State(), ChestState::Claim);
  EXPECT_EQ(other.SecondsLeft(), 0);
}

TEST_F(ChestClockTest, AWaitAcrossMidnightFollowsTheClock) {
  clock->Set({2026, 3, 5, 23, 50, 0});
  const CChest& chest = Running(0, 30);
  clock->Set({2026, 3, 6, 0, 10, 0});
  EXPECT_EQ(chest.SecondsLeft(), 10 * 60);
  clock->Set({2026, 3, 5, 23, 55, 0});  // back over midnight, within the wait
  Restart();
  EXPECT_EQ(ChestManager::Instance().Chests().back().SecondsLeft(), 25 * 60);
  EXPECT_EQ(StoredEnd().substr(0, 19), "2026-03-06T00:20:00");
}

TEST_F(ChestClockTest, SkipsBringTheEndCloserAndCanMakeAChestReady) {
  ChestManager& row = ChestManager::Instance();
  const CChest& shortWait = Running(1);
  row.Skip(shortWait);
  EXPECT_EQ(row.Chests().back().State(), ChestState::Claim);

  const CChest& longWait = Running(5);
  row.Skip(longWait);
  EXPECT_EQ(row.Chests().back().SecondsLeft(), 3 * 3600 + 1800);
  EXPECT_EQ(row.Chests().back().State(), ChestState::Open);
  // A skip is not a clock jump: the wait is shorter, and stays so.
  Restart();
  EXPECT_EQ(ChestManager::Instance().Chests().back().SecondsLeft(), 3 * 3600 + 1800);
}

TEST_F(ChestClockTest, TheGemPriceIsTheTimeLeftInTenMinutesRoundedHalfToEven) {
  struct Case {
    int hours, minutes, seconds;  // the wait
    std::int64_t waited;          // seconds since it started; -1: idle
    int price;
  };
  const Case cases[] = {
      {8, 0, 0, -1, 48},                 // idle: the whole wait
      {0, 25, 0, 0, 2},                  // 2.5 → 2
      {0, 35, 0, 0, 4},                  // 3.5 → 4
      {0, 45, 0, 0, 4},                  // 4.5 → 4
      {0, 15, 0, 0, 2},                  // 1.5 → 2
      {0, 0, 20, 0, 1},                  // at least 1
      {0, 10, 0, 0, 1},
      {1, 0, 0, 3600 - 5 * 60 - 59, 1},  // 5 min 59 s: 0.6 → 1
      {5, 0, 0, 3600, 24},
      {0, 30, 0, 3600, 1},               // ready: still 1
  };
  for (const Case& c : cases) {
    CChest chest;
    chest.duration = CTime(c.seconds, c.minutes, c.hours);
    if (c.waited >= 0) {
      chest.Open();
      clock->Advance(static_cast<double>(c.waited));
    }
    EXPECT_EQ(chest.GemPrice(), c.price) << c.hours << "h " << c.minutes << "m " << c.seconds << "s, waited "
                                         << c.waited;
    if (c.waited > 0) clock->Advance(-static_cast<double>(c.waited));
  }
}

}  // namespace
