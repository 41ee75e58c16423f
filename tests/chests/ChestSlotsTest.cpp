// The slot row as it is kept: its defaults, the chests' states on the
// device clock, and the preference entry it reads and writes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ChestTestSupport.h"
#include "chests/ChestJson.h"
#include "chests/ChestManager.h"
#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"

namespace {

using chest_testing::ChestTest;

// Drives the ChestManager singleton on the fresh folder and manual clock of its fixture, and
// checks the row both through the manager and as the JSON kept under its key. A test that needs a
// certain entry writes it before its first Instance() call, because that is when the row is read.
// Waits are worked out from the device clock, so a test moves the clock or starts a new run at a
// later moment instead of sleeping.
class ChestSlotsTest : public ChestTest {};

TEST_F(ChestSlotsTest, ANewPlayerHasThreeOpenSlotsAndTwoQuickChestsStoredAtOnce) {
  const ChestManager& chests = ChestManager::Instance();
  ASSERT_EQ(chests.Slots().size(), 7u);
  EXPECT_EQ(chests.UnlockedSlots(), 3);
  ASSERT_EQ(chests.Chests().size(), 2u);
  EXPECT_EQ(chests.Chests()[0].duration.ToTimeSpan(), 30);
  EXPECT_EQ(chests.Chests()[1].duration.ToTimeSpan(), 60);
  EXPECT_EQ(chests.Chests()[0].State(), ChestState::Idle);
  EXPECT_FALSE(chests.IsFullChest());

  // The test has changed nothing, so this entry was written when the row was first made.
  const auto stored = nlohmann::json::parse(engine::Prefs().GetString(ChestManager::kSaveKey));
  EXPECT_EQ(stored["chests"].size(), 2u);
  // A wait that has not started is stored as the smallest moment, and state 1 stands beside it for
  // Idle.
  EXPECT_EQ(stored["chests"][0]["openTime_dt"], "0001-01-01T00:00:00");
  EXPECT_EQ(stored["chests"][0]["State"], 1);
  // Indexes start at 0: index 2 is the last of the three open slots and index 3 the first closed
  // one.
  EXPECT_EQ(stored["slots"][2]["unlock"], true);
  EXPECT_EQ(stored["slots"][3]["unlock"], false);
}

TEST_F(ChestSlotsTest, AChestCountsDownOnTheDeviceClockAndSkipsAnHourAndAHalf) {
  ChestManager& chests = ChestManager::Instance();
  CChest chest;
  // Three hours: the hour is the last argument, as the 3 * 3600 seconds below show.
  chest.duration = CTime(0, 0, 3);
  chests.OnAddChest(chest);
  // The local chest is passed, yet it is the row's own chest, added at the back, that starts to
  // run.
  chests.OpenChest(chest);
  const CChest& running = chests.Chests().back();
  EXPECT_EQ(running.State(), ChestState::Open);
  EXPECT_EQ(running.SecondsLeft(), 3 * 3600);
  // 10800 seconds less 5400 leaves 5400, which is the 90 minutes expected next.
  chests.Skip(running);
  EXPECT_EQ(chests.Chests().back().SecondsLeft(), 90 * 60);
  // The clock moves by exactly what is left, so this checks that zero seconds already counts as
  // Claim.
  clock->Advance(90 * 60);
  EXPECT_EQ(chests.Chests().back().State(), ChestState::Claim);

  // A wait that has not started has nothing to skip.
  CChest idle = chests.Chests().front();
  chests.Skip(idle);
  EXPECT_EQ(chests.Chests().front().State(), ChestState::Idle);
}

TEST_F(ChestSlotsTest, TheRowComesBackAfterARestartWithItsRunningWait) {
  ChestManager& chests = ChestManager::Instance();
  // The second chest waits 60 seconds from 14:22:01, and the new run begins at 14:22:31, so 30 are
  // left.
  chests.OpenChest(chests.Chests()[1]);
  chests.UnlockSlot(3);
  engine::ResetProcessState();  // a new run reads the entry again
  engine::OpenPrefs(folder + "prefs.json");
  engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(engine::DateTime{2026, 3, 5, 14, 22, 31}));
  const ChestManager& again = ChestManager::Instance();
  ASSERT_EQ(again.Chests().size(), 2u);
  EXPECT_EQ(again.Chests()[1].State(), ChestState::Open);
  EXPECT_EQ(again.Chests()[1].SecondsLeft(), 30);
  EXPECT_EQ(again.UnlockedSlots(), 4);
}

TEST_F(ChestSlotsTest, AnEntryThatCannotBeReadIsKeptAndTheRowStartsAfresh) {
  // This is valid JSON with the wrong shape, a number where the list of chests belongs, so parsing
  // alone does not find the fault.
  engine::Prefs().SetString(ChestManager::kSaveKey, "{\"chests\": 7}");
  const ChestManager& chests = ChestManager::Instance();
  EXPECT_EQ(chests.Chests().size(), 2u);
  EXPECT_EQ(engine::Prefs().GetString("ChestDataSaveKey.unreadable"), "{\"chests\": 7}");
}

TEST_F(ChestSlotsTest, ANonsenseChestIsLeftOutAndTheOthersKept) {
  engine::Prefs().SetString(ChestManager::kSaveKey,
                            R"({"chests":[{"type":9},{"type":4,"openTime_dt":"2026-03-05T15:00:00.1234567+01:00",)"
                            R"("duration":{"hour":2}}],"slots":[{"unlock":true}]})");
  const ChestManager& chests = ChestManager::Instance();
  ASSERT_EQ(chests.Chests().size(), 1u);
  EXPECT_EQ(chests.Chests()[0].type, ChestType::Silver);
  // The stored moment is the end of the wait: 15:00:00 less 14:22:01 is 37:59. The two hours are
  // not added to it, and the offset and the fraction of a second do not shift it.
  EXPECT_EQ(chests.Chests()[0].SecondsLeft(), 37 * 60 + 59);
  // The entry lists a single slot, and the rest of the seven are filled in with their defaults.
  EXPECT_EQ(chests.Slots().size(), 7u);
  EXPECT_EQ(chests.UnlockedSlots(), 3);
}

TEST_F(ChestSlotsTest, MomentsReadInTheirWrittenForms) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The fraction and the offset may be left out, but a dot needs digits after it and an offset
  // needs its colon. The day is checked against its month, so 30 February fails even in a leap
  // year.
  const Case cases[] = {
      {"2024-03-05T14:22:01.1234567+01:00", true}, {"2024-03-05T14:22:01", true},
      {"2024-03-05T14:22:01Z", true},              {"0001-01-01T00:00:00", true},
      {"2024-02-30T14:22:01", false},              {"2024-03-05T14:22:01.+01:00", false},
      {"2024-03-05T14:22:01+0100", false},         {"yesterday", false},
  };
  for (const Case& c : cases) {
    engine::DateTime moment;
    EXPECT_EQ(chest_json::ParseMoment(c.text, moment), c.ok) << c.text;
  }
  engine::DateTime back;
  const engine::DateTime moment{2026, 12, 24, 20, 0, 5};
  ASSERT_TRUE(chest_json::ParseMoment(chest_json::FormatMoment(moment), back));
  EXPECT_EQ(back, moment);
}

}  // namespace
