// The free-coin ladder and the daily free pack on a manual device clock:
// what a fresh install offers, the order of the videos, the day's reset,
// the gift's five hours, a video that ends after midnight, an entry that
// cannot be read or was written by an older version, and a kill after any
// write. The clock visiting days in any order is RewardClockTest's.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "ChestTestSupport.h"
#include "KillTestSupport.h"
#include "chests/DailyFreePack.h"
#include "chests/FreeCoinLadder.h"
#include "core/Tool.h"
#include "data/CalendarDay.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"

namespace {

using Slot = FreeCoinLadder::Slot;
using chest_testing::ChestTest;
using chest_testing::DiskState;
using chest_testing::KillTest;

// Drives the FreeCoinLadder singleton, GameData and the daily pack on a clock that moves only when
// a test sets it, then checks slot states, balances and the stored entry. Memory and the files
// under `folder` both hold state, so a test moves time with At and calls Reloaded to show that a
// result also survives on disk. Reloaded leaves out GameData::Init, so a test that needs the save
// file's daily reset must run that too. The kill tests at the end record the disk around one
// payment, then put a recorded state back, restart and check that the payment counts exactly once.
class FreeCoinLadderTest : public ChestTest {
 protected:
  // A new run of the game at the same moment: the data and the ladder read
  // afresh from the disk.
  FreeCoinLadder& Reloaded() {
    // The time is copied out first because the steps below replace the clock that `clock` points
    // to.
    const engine::DateTime now = clock->Now();
    engine::ResetProcessState();
    engine::OpenPrefs(folder + "prefs.json");
    GameData::SetAssetsDirectory(CARROM_DATA_FIXTURES);
    GameData::SetDataDirectory(folder);
    // The fixture's pointer moves to the new clock, otherwise a later At would not move the time
    // the game reads.
    clock = &static_cast<engine::ManualDeviceClock&>(
        engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(now)));
    return FreeCoinLadder::Instance();
  }
  FreeCoinLadder& ladder() { return FreeCoinLadder::Instance(); }
  // One letter per slot, the gift (slot 0) first and the videos after it. "ATAss" is the gift
  // offered, video 1 taken, video 2 offered, videos 3 and 4 shaded. Tests that care only about the
  // videos drop the gift with substr(1).
  std::string States() {
    std::string shown;
    for (int k = 0; k < FreeCoinLadder::kSlots; ++k) {
      switch (ladder().State(k)) {
        case Slot::Available: shown += 'A'; break;
        case Slot::Shaded: shown += 's'; break;
        case Slot::Taken: shown += 'T'; break;
        case Slot::Waiting: shown += 'w'; break;
      }
    }
    return shown;
  }
  void At(engine::DateTime now) { clock->Set(now); }
  // A new run of the game at `now`, the save file's daily reset included.
  FreeCoinLadder& StartedAt(engine::DateTime now) {
    // The clock is set before the reload because Reloaded carries the current time over to the new
    // run.
    At(now);
    FreeCoinLadder& reloaded = Reloaded();
    GameData::Init();
    return reloaded;
  }
  void TakeAllVideos() {
    // Ascending order matters, since a shaded slot refuses Collect until the one before it is
    // taken. A failed ASSERT here leaves only this helper, not the test that called it.
    for (int k = 1; k <= FreeCoinLadder::kVideoSlots; ++k) ASSERT_TRUE(ladder().Collect(k)) << k;
  }
};

TEST_F(FreeCoinLadderTest, AFreshInstallOffersTheGiftAndTheFirstVideoAndTheVideosGoInOrder) {
  EXPECT_EQ(States(), "AAsss");
  EXPECT_EQ(ladder().BadgeCount(), 2) << "the shaded videos wait, so they are not counted";
  const int coins = GameData::Coin();
  const int gems = GameData::Gem();
  EXPECT_FALSE(ladder().Collect(2)) << "slot 2 is shaded until slot 1 is taken";
  EXPECT_EQ(GameData::Coin(), coins);
  ASSERT_TRUE(ladder().Collect(1));
  EXPECT_EQ(States(), "ATAss") << "taking slot 1 unshades slot 2 at once";
  EXPECT_EQ(ladder().BadgeCount(), 2);
  EXPECT_FALSE(ladder().Collect(1)) << "once a day";
  ASSERT_TRUE(ladder().Collect(2));
  ASSERT_TRUE(ladder().Collect(3));
  ASSERT_TRUE(ladder().Collect(4));
  EXPECT_EQ(States(), "ATTTT");
  // Slot 1 pays 600 and slot 2 pays 900, so the other 1200 coins and the 10 gems come from slots 3
  // and 4 together.
  EXPECT_EQ(GameData::Coin(), coins + 600 + 900 + 1200);
  EXPECT_EQ(GameData::Gem(), gems + 10);
  EXPECT_EQ(ladder().BadgeCount(), 1);
  ASSERT_TRUE(ladder().Collect(0));
  EXPECT_EQ(GameData::Coin(), coins + 600 + 900 + 1200 + 300);
  EXPECT_EQ(ladder().BadgeCount(), 0);
  // All of it is in the entry.
  const FreeCoinConfig kept = ladder().Config();
  EXPECT_EQ(Reloaded().Config(), kept);
  // The reload keeps the same moment, so the gift just taken has its whole wait ahead and shows
  // 'w', while the videos stay taken for the day.
  EXPECT_EQ(States(), "wTTTT");
}

TEST_F(FreeCoinLadderTest, TheVideosComeBackAtMidnightAfterTheLastOne) {
  At({2026, 3, 5, 23, 59, 0});
  TakeAllVideos();
  At({2026, 3, 5, 23, 59, 59});
  EXPECT_EQ(States().substr(1), "TTTT");
  At({2026, 3, 6, 0, 0, 0});
  EXPECT_EQ(States().substr(1), "Asss") << "slot 1 first";
  EXPECT_EQ(ladder().BadgeCount(), 2) << "the gift, never taken, and the first video";
  EXPECT_TRUE(ladder().Collect(1));
  // Index 0 of `videos` is slot 1, because the gift is not kept in this array. The day key is the
  // date of the new day, although the last videos were taken only a minute before it began.
  EXPECT_EQ(Reloaded().Config().days.at("2026-03-06").videos, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(States().substr(1), "TAss");
}

TEST_F(FreeCoinLadderTest, TheGiftTakenAt22ComesBackAt3) {
  At({2026, 3, 5, 22, 0, 0});
  ASSERT_TRUE(ladder().Collect(0));
  EXPECT_FALSE(ladder().Collect(0));
  At({2026, 3, 5, 22, 0, 1});
  EXPECT_EQ(Tool::CountDownString(ladder().GiftEnd()), "04:59:59") << "just under five hours";
  // The wait runs from 22:00:00 to 03:00:00. One second before the end the gift still waits, and
  // at exactly five hours it is offered, so the end itself is outside the wait.
  At({2026, 3, 6, 2, 59, 59});
  EXPECT_EQ(ladder().State(0), Slot::Waiting);
  EXPECT_EQ(ladder().GiftSecondsLeft(), 1);
  At({2026, 3, 6, 3, 0, 0});
  EXPECT_EQ(ladder().State(0), Slot::Available);
  EXPECT_EQ(ladder().BadgeCount(), 2) << "a new day too: the gift and the first video";
}

TEST_F(FreeCoinLadderTest, AVideoThatEndsAfterMidnightPaysItsSlotOnceForTheNewDay) {
  At({2026, 3, 5, 23, 59, 0});
  ASSERT_TRUE(ladder().Collect(1));
  const int coins = GameData::Coin();
  // The video for slot 2 was asked for before midnight and ends after it.
  At({2026, 3, 6, 0, 0, 20});
  EXPECT_EQ(ladder().State(2), Slot::Shaded);
  EXPECT_FALSE(ladder().Collect(2)) << "shaded for a new tap";
  ASSERT_TRUE(ladder().CollectWatched(2));
  EXPECT_EQ(GameData::Coin(), coins + 900);
  // Slot 2 is now taken for 6 March while slot 1 is still on offer. Slot 3 opens because slot 2 is
  // taken, even with slot 1 open, and slot 4 stays shaded behind slot 3.
  EXPECT_EQ(States().substr(1), "ATAs");
  EXPECT_FALSE(ladder().CollectWatched(2)) << "once";
  // The gift has not been taken in this test, so the refusal comes from the slot and not from a
  // wait: CollectWatched pays video slots only.
  EXPECT_FALSE(ladder().CollectWatched(0));
  EXPECT_EQ(GameData::Coin(), coins + 900);
  Reloaded();
  EXPECT_EQ(States().substr(1), "ATAs");
}

TEST_F(FreeCoinLadderTest, WhatAFullListForgotCountsAsPaid) {
  const engine::DateTime first{2026, 1, 1, 12, 0, 0};
  // One day more than the list keeps, so exactly the first day drops out. The assertion below
  // makes sure the gift list overflows in the same run.
  constexpr int kTimes = static_cast<int>(calendar_day::kDaysKept) + 1;
  static_assert(FreeCoinLadder::kGiftsKept < kTimes);
  for (int i = 0; i < kTimes; ++i) {
    // Steps of 24 hours give each pass a new calendar day and put the gift's five hours well
    // behind it, so both Collect calls must succeed.
    At(first.AddSeconds(std::int64_t{i} * 24 * 3600));
    ASSERT_TRUE(ladder().Collect(0)) << i;
    ASSERT_TRUE(ladder().Collect(1)) << i;
  }
  EXPECT_EQ(Reloaded().Config().days.size(), calendar_day::kDaysKept);
  EXPECT_EQ(ladder().Config().gifts.size(), FreeCoinLadder::kGiftsKept);
  At(first);
  EXPECT_EQ(States(), "wTTTT") << "the first day, forgotten";
  EXPECT_FALSE(ladder().Collect(0));
  EXPECT_FALSE(ladder().Collect(1));
  At(first.AddSeconds(-30 * 24 * 3600));
  EXPECT_EQ(States(), "wTTTT") << "and every day before it";
  // No pack was taken on any day of this test, yet it is refused here. A day older than the kept
  // list counts as paid for the pack as well as for the videos and the gift.
  EXPECT_FALSE(daily_free_pack::Take({false, 150}));
}

TEST_F(FreeCoinLadderTest, AnEntryThatCannotBeReadIsKeptAndTheLadderStartsAfresh) {
  // Texts that fail in different ways: no JSON at all, dates and hours that do not exist, too few
  // flags, a serial or a pack mark of the wrong type, a video number above 4, and a list where the
  // days should be an object. Both the older and the newer layout are covered.
  const char* texts[] = {
      "not json",
      R"({"oneday":{"day":31,"month":2,"year":2026},"fivehour":{"day":5,"month":3,"year":2026,"hour":1,"minute":0,"second":0},"collect":[false,false,false,false,false]})",
      R"({"oneday":{"day":5,"month":3,"year":2026},"fivehour":{"day":5,"month":3,"year":2026,"hour":25,"minute":0,"second":0},"collect":[false,false,false,false,false]})",
      R"({"oneday":{"day":5,"month":3,"year":2026},"fivehour":{"day":5,"month":3,"year":2026,"hour":1,"minute":0,"second":0},"collect":[true,true]})",
      R"({"oneday":{"day":5,"month":3,"year":2026},"fivehour":{"day":5,"month":3,"year":2026,"hour":1,"minute":0,"second":0},"collect":[false,false,false,false,false],"rewardSerial":"x"})",
      R"({"days":{"2026-02-30":{"videos":[1],"pack":false}},"gifts":[],"rewardSerial":1})",
      R"({"days":{"2026-03-05":{"videos":[5],"pack":false}},"gifts":[],"rewardSerial":1})",
      R"({"days":{"2026-03-05":{"videos":[1],"pack":"yes"}},"gifts":[],"rewardSerial":1})",
      R"({"days":{},"gifts":["2026-03-05 25:00:00"],"rewardSerial":1})",
      R"({"days":[],"gifts":[]})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    engine::Prefs().SetString(FreeCoinLadder::kSaveKey, text);
    Reloaded();
    EXPECT_EQ(States(), "AAsss");
    // The rejected text is kept unchanged under its own key, and the save key again holds an entry
    // that FromJson accepts. Each pass replaces the text kept by the pass before.
    EXPECT_EQ(engine::Prefs().GetString(FreeCoinLadder::kUnreadableKey), text);
    FreeCoinConfig stored;
    EXPECT_TRUE(FreeCoinLadder::FromJson(engine::Prefs().GetString(FreeCoinLadder::kSaveKey), stored));
  }
  // An entry of an older version, without the serial, reads as what it had
  // paid: the videos of the day before `oneday`, the gift five hours before
  // `fivehour`, the pack of `packDay`.
  FreeCoinConfig older;
  // The flags start with the gift, so true, true, true, false, false means videos 1 and 2. With
  // `oneday` on 5 March they belong to 4 March, and `fivehour` at 01:00 on 5 March puts the gift
  // at 20:00 on 4 March.
  ASSERT_TRUE(FreeCoinLadder::FromJson(
      R"({"oneday":{"day":5,"month":3,"year":2026},"fivehour":{"day":5,"month":3,"year":2026,"hour":1,"minute":0,"second":0},"collect":[true,true,true,false,false],"packDay":{"day":2,"month":3,"year":2026}})",
      older));
  EXPECT_EQ(older.days.at("2026-03-04").videos, (std::array<bool, 4>{true, true, false, false}));
  EXPECT_TRUE(older.days.at("2026-03-02").pack);
  EXPECT_EQ(older.gifts, (std::set<std::int64_t>{engine::DateTime{2026, 3, 4, 20, 0, 0}.ToSeconds()}));
  FreeCoinConfig again;
  ASSERT_TRUE(FreeCoinLadder::FromJson(FreeCoinLadder::ToJson(older), again));
  EXPECT_EQ(again, older);
}

TEST_F(FreeCoinLadderTest, AnOlderEntryWithoutThePacksDayTakesItFromTheLastRecord) {
  const char* older =
      R"({"oneday":{"day":5,"month":3,"year":2026},"fivehour":{"day":5,"month":3,"year":2026,"hour":1,"minute":0,"second":0},"collect":[false,false,false,false,false],"rewardSerial":1})";
  struct Case {
    const char* name;
    const char* source;  // of the last free reward
    bool taken;          // today's pack, with its mark deleted
  } cases[] = {{"today's pack", daily_free_pack::kSource, true}, {"a ladder reward", "FreeCoin1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh install, so the fixture is taken down and set up by hand. The pairs
    // still match, because the framework's own SetUp came before and its TearDown follows.
    TearDown();
    SetUp();
    // The grant must return 1, the same number as the rewardSerial in `older`, so that the entry
    // and the record speak of the same reward.
    ASSERT_EQ(GameData::GrantFreeReward(c.source, 120, 0, clock->Now()), 1);
    engine::Prefs().SetString(FreeCoinLadder::kSaveKey, older);
    // With the mark gone, Taken cannot answer from it, and the source of the last reward has to
    // decide.
    engine::Prefs().DeleteKey(GameData::kDailyFreePack);
    Reloaded();
    EXPECT_EQ(daily_free_pack::Taken(), c.taken);
    // A second reload shows that the pack's day was written to the entry and not only worked out
    // in memory. The `contains` check comes first because `at` throws for a missing day.
    const auto& days = Reloaded().Config().days;
    EXPECT_EQ(days.contains("2026-03-05") && days.at("2026-03-05").pack, c.taken) << "stored";
  }
}

TEST_F(FreeCoinLadderTest, TheDailyPackDrawsAsTheRulesSayAndIsTakenOnceADay) {
  engine::Random random(11);
  int gemPacks = 0;
  for (int i = 0; i < 2000; ++i) {
    const daily_free_pack::Pack pack = daily_free_pack::Roll(random);
    if (pack.gems) {
      ++gemPacks;
      EXPECT_TRUE(pack.amount >= 2 && pack.amount <= 5) << pack.amount;
    } else {
      EXPECT_TRUE(pack.amount >= 100 && pack.amount <= 199) << pack.amount;
    }
  }
  // The fixed seed makes the draws repeatable. The margin accepts 520 to 680 gem packs out of
  // 2000, about four standard deviations either side of the expected 600.
  EXPECT_NEAR(gemPacks / 2000.0, 0.3, 0.04);
  GameData::Init();
  const int coins = GameData::Coin();
  EXPECT_FALSE(daily_free_pack::Taken());
  EXPECT_TRUE(daily_free_pack::Take({false, 150}));
  EXPECT_TRUE(daily_free_pack::Taken());
  // A different pack is refused too: what counts is that the day has been paid, not which pack was
  // drawn.
  EXPECT_FALSE(daily_free_pack::Take({true, 5}));
  EXPECT_EQ(GameData::Coin(), coins + 150);
  // The next day's start deletes the key.
  clock->Set({2026, 3, 6, 9, 0, 0});
  Reloaded();
  GameData::Init();
  EXPECT_FALSE(daily_free_pack::Taken());
}

// --- kills

class FreeRewardKillTest : public KillTest {};

TEST_F(FreeRewardKillTest, AVideoRewardIsNeitherLostNorRepeatedWhateverWriteAKillFollows) {
  const int coins = GameData::Coin();
  // The ladder is created before recording starts, so that a first entry it may write is not among
  // the writes of the reward.
  FreeCoinLadder::Instance();
  Record();
  ASSERT_TRUE(FreeCoinLadder::Instance().Collect(1));
  const std::vector<DiskState> writes = StopRecording();
  ASSERT_GE(writes.size(), 2u) << "the goods, then the ladder's entry";
  // After the first write the goods are paid but the ladder's entry is not yet stored, so the
  // restarted ladder must learn of slot 1 from the reward record. Later states must not pay it a
  // second time.
  for (std::size_t i = 0; i < writes.size(); ++i) {
    SCOPED_TRACE("killed after write " + std::to_string(i));
    KilledAt(writes[i]);
    EXPECT_EQ(GameData::Coin(), coins + 600);
    EXPECT_EQ(FreeCoinLadder::Instance().State(1), Slot::Taken);
    EXPECT_EQ(FreeCoinLadder::Instance().State(2), Slot::Available);
    EXPECT_FALSE(FreeCoinLadder::Instance().Collect(1));
    EXPECT_EQ(GameData::Coin(), coins + 600);
  }
  // Another free reward at the next start replaces the record only after
  // the ladder has taken it in.
  KilledAt(writes.front());
  ASSERT_TRUE(daily_free_pack::Take({false, 120}));
  Start();
  EXPECT_EQ(FreeCoinLadder::Instance().State(1), Slot::Taken);
  // Both rewards are there once: 600 from the video whose entry was never written, and 120 from
  // the pack.
  EXPECT_EQ(GameData::Coin(), coins + 600 + 120);
}

TEST_F(FreeRewardKillTest, TheGiftKilledBeforeItsEntryStillWaitsItsFiveHours) {
  FreeCoinLadder::Instance();
  Record();
  ASSERT_TRUE(FreeCoinLadder::Instance().Collect(0));
  const std::vector<DiskState> writes = StopRecording();
  KilledAt(writes.front(), kNow.AddSeconds(60));
  // The wait counts from the moment the gift was paid, not from the restart. Sixty seconds later
  // 17940 of the 18000 seconds are left.
  EXPECT_EQ(FreeCoinLadder::Instance().GiftSecondsLeft(), 5 * 3600 - 60);
}

TEST_F(FreeRewardKillTest, TheDailyPackIsTakenOnceWhateverWriteAKillFollows) {
  const int gems = GameData::Gem();
  FreeCoinLadder::Instance();  // its first entry is not the pack's
  Record();
  ASSERT_TRUE(daily_free_pack::Take({true, 4}));
  const std::vector<DiskState> writes = StopRecording();
  ASSERT_GE(writes.size(), 2u);
  for (std::size_t i = 0; i < writes.size(); ++i) {
    SCOPED_TRACE("killed after write " + std::to_string(i));
    KilledAt(writes[i]);
    EXPECT_TRUE(daily_free_pack::Taken());
    EXPECT_FALSE(daily_free_pack::Take({true, 4}));
    EXPECT_EQ(GameData::Gem(), gems + 4);
    EXPECT_TRUE(FreeCoinLadder::Instance().Config().days.at("2026-03-05").pack);
    // The day is stored: a clock set back and put right finds it.
    Start(kNow.AddSeconds(-2 * 24 * 3600));
    // Back to the original moment after a start two days earlier. The pack must still read as
    // taken, although the start-up has meanwhile run for another day.
    Start();
    EXPECT_TRUE(daily_free_pack::Taken());
    EXPECT_FALSE(daily_free_pack::Take({true, 4}));
    EXPECT_EQ(GameData::Gem(), gems + 4);
  }
  // The record of yesterday's pack does not count today.
  KilledAt(writes.front(), kNow.AddSeconds(24 * 3600));
  // In this state the last reward is a pack, but one paid on 5 March. The clock now shows 6 March,
  // so the record's date has to be compared as well as its source.
  EXPECT_FALSE(daily_free_pack::Taken());
}

}  // namespace
