// The daily reset on a clock that visits days in any order: every other day
// brings that day's own quick-chest count (0 for a day not played yet) and
// deletes the pack's mark, so a day met again goes on where it stopped. The
// counter's day is kept in the save file; a file of an older version counts
// the day of the last reset.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DataTestSupport.h"
#include "data/CalendarDay.h"
#include "data/GameData.h"
#include "engine/prefs/Preferences.h"

namespace {

using data_testing::DataTest;

class DailyResetTest : public DataTest {};

TEST_F(DailyResetTest, EachDayKeepsItsOwnQuickChestsWhateverOrderTheClockVisitsDays) {
  struct Step {
    const char* name;
    engine::DateTime now;
    int found;   // the quick chests already taken that day
    bool marks;  // the pack's mark was deleted and the reset's date written
    int played;  // the day's play leaves this count
  };
  const Step steps[] = {
      {"the first start", {2026, 3, 5, 23, 50, 0}, 0, true, 3},
      {"past midnight", {2026, 3, 6, 0, 1, 0}, 0, true, 1},
      {"back before midnight", {2026, 3, 5, 23, 53, 0}, 3, true, 3},
      {"later the same day", {2026, 3, 5, 23, 59, 0}, 3, false, 3},
      {"past midnight again", {2026, 3, 6, 0, 5, 0}, 1, true, 2},
      {"ten days back", {2026, 2, 24, 10, 0, 0}, 0, true, 3},
      {"a month on", {2026, 4, 6, 10, 0, 0}, 0, true, 2},
      {"put right", {2026, 3, 6, 10, 0, 0}, 2, true, 3},
      {"ten days back again", {2026, 2, 24, 12, 0, 0}, 3, true, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    clock->Set(step.now);
    Restart();
    GameData::Init();
    EXPECT_EQ(GameData::stats().dailyChestCount, step.found);
    EXPECT_EQ(!engine::Prefs().HasKey("DailyFreePack"), step.marks);
    EXPECT_EQ(engine::Prefs().GetString("DailyUpdateKey").substr(0, 10), step.now.ToIso().substr(5, 2) + "/" +
                                                                            step.now.ToIso().substr(8, 2) + "/" +
                                                                            step.now.ToIso().substr(0, 4));
    // What the day's play leaves behind.
    GameData::stats().dailyChestCount = step.played;
    GameData::SaveData();
    engine::Prefs().SetInt("DailyFreePack", 1);
  }
  const auto saved = nlohmann::json::parse(ReadAll(SavePath()))["stats"];
  EXPECT_EQ(saved["dailyChestDay"], "2026-02-24");
  EXPECT_EQ(saved["otherDailyChests"],
            (nlohmann::json{{"2026-03-05", 3}, {"2026-03-06", 3}, {"2026-04-06", 2}}));
}

TEST_F(DailyResetTest, AnOlderFileCountsTheDayOfTheLastResetAndABadDayIsRepaired) {
  struct Case {
    const char* name;
    const char* stats;       // the file's statistics
    const char* lastReset;   // "DailyUpdateKey"
    int found;
    bool repaired;
  } cases[] = {
      {"an older file, reset today", R"({"dailyChestCount":3})", "03/05/2026 00:00:00", 3, false},
      {"an older file, reset yesterday", R"({"dailyChestCount":3})", "03/04/2026 00:00:00", 0, false},
      {"a day that is none", R"({"dailyChestCount":3,"dailyChestDay":"2026-02-30"})", "03/05/2026 00:00:00", 3,
       true},
      {"another day's count that is none", R"({"dailyChestCount":1,"dailyChestDay":"2026-03-04","otherDailyChests":{"2026-03-05":-1,"x":2}})",
       "03/05/2026 00:00:00", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteAll(SavePath(), std::string(R"({"stats":)") + c.stats + "}");
    engine::Prefs().SetString("DailyUpdateKey", c.lastReset);
    Restart();
    GameData::Init();
    EXPECT_EQ(GameData::stats().dailyChestCount, c.found);
    EXPECT_EQ(GameData::stats().dailyChestDay, "2026-03-05");
    EXPECT_EQ(!GameData::RepairedCopyPath().empty(), c.repaired);
  }
}

}  // namespace
