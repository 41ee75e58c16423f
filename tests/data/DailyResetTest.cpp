// The daily reset on a clock that jumps: only a day later than the last
// reset resets, so setting the clock back, and putting it right again,
// hands out nothing new; a clock behind the last reset waits for the day
// after it, unless the last reset lies more than a week ahead (a clock
// that was wrong and was put right), which gives way to today without a
// reset.

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/GameData.h"
#include "engine/prefs/Preferences.h"

namespace {

using data_testing::DataTest;

class DailyResetTest : public DataTest {};

TEST_F(DailyResetTest, OnlyALaterDayResetsWhateverTheClockDoes) {
  struct Step {
    const char* name;
    engine::DateTime now;
    bool resets;
    const char* stored;  // the last reset's date afterwards
  };
  const Step steps[] = {
      {"the first start", {2026, 3, 5, 14, 0, 0}, true, "03/05/2026 00:00:00"},
      {"later the same day", {2026, 3, 5, 23, 59, 0}, false, "03/05/2026 00:00:00"},
      {"past midnight", {2026, 3, 6, 0, 1, 0}, true, "03/06/2026 00:00:00"},
      {"back before midnight", {2026, 3, 5, 23, 58, 0}, false, "03/06/2026 00:00:00"},
      {"past midnight again", {2026, 3, 6, 0, 5, 0}, false, "03/06/2026 00:00:00"},
      {"back again", {2026, 3, 5, 23, 59, 0}, false, "03/06/2026 00:00:00"},
      {"three days on", {2026, 3, 9, 10, 0, 0}, true, "03/09/2026 00:00:00"},
      {"put right, three days back", {2026, 3, 6, 10, 0, 0}, false, "03/09/2026 00:00:00"},
      {"the next real day waits", {2026, 3, 7, 8, 0, 0}, false, "03/09/2026 00:00:00"},
      {"the day after the last reset", {2026, 3, 10, 8, 0, 0}, true, "03/10/2026 00:00:00"},
      {"a week back waits too", {2026, 3, 3, 8, 0, 0}, false, "03/10/2026 00:00:00"},
      {"more than a week back", {2026, 3, 2, 8, 0, 0}, false, "03/02/2026 00:00:00"},
      {"the next day from there", {2026, 3, 3, 8, 0, 0}, true, "03/03/2026 00:00:00"},
      {"a year on", {2027, 3, 4, 8, 0, 0}, true, "03/04/2027 00:00:00"},
  };
  for (const Step& step : steps) {
    clock->Set(step.now);
    Restart();
    GameData::Init();
    EXPECT_EQ(GameData::stats().dailyChestCount == 0, step.resets) << step.name;
    EXPECT_EQ(engine::Prefs().HasKey("DailyFreePack"), !step.resets) << step.name;
    EXPECT_EQ(engine::Prefs().GetString("DailyUpdateKey"), step.stored) << step.name;
    // What the day's play leaves behind, for the next step to reset or keep.
    GameData::stats().dailyChestCount = 3;
    GameData::SaveData();
    engine::Prefs().SetInt("DailyFreePack", 1);
  }
}

}  // namespace
