// The daily rewards on a clock that visits days in any order: at each start
// the player takes everything offered (the gift, the four videos, the pack
// and four won chests), and the table says what paid. Across each whole
// sequence no calendar day pays a video slot, its pack or more than its
// three quick chests twice, and no two gifts fall within five hours.
// Then a game running past midnight, and kills during a new day's start.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ChestTestSupport.h"
#include "KillTestSupport.h"
#include "chests/ChestManager.h"
#include "chests/DailyFreePack.h"
#include "chests/FreeCoinLadder.h"
#include "core/EventManager.h"
#include "data/CalendarDay.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"

namespace {

using chest_testing::ChestTest;
using chest_testing::DiskState;
using chest_testing::KillTest;

// What one start paid.
struct Paid {
  bool gift = false;
  int videos = 0;
  bool pack = false;
  int quick = 0;  // quick chests among four won

  bool operator==(const Paid&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Paid& paid) {
  return out << "{gift " << paid.gift << ", videos " << paid.videos << ", pack " << paid.pack << ", quick "
             << paid.quick << "}";
}

constexpr Paid kAll{true, 4, true, 3};
constexpr Paid kNothing{};
constexpr Paid kGiftOnly{true, 0, false, 0};

class RewardClockTest : public ChestTest {
 protected:
  // A new run of the game at `now`, with its start-up.
  void StartAt(const engine::DateTime& now) {
    engine::ResetProcessState();
    engine::OpenPrefs(folder + "prefs.json");
    GameData::SetAssetsDirectory(CARROM_DATA_FIXTURES);
    GameData::SetDataDirectory(folder);
    clock = &static_cast<engine::ManualDeviceClock&>(
        engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(now)));
    GameData::Init();
    ChestManager::Instance();
  }

  // A chest won: quick when its wait is one of the day's short ones. The
  // chest leaves the row so that the row never fills.
  bool WinChest() {
    const CChest chest = GameData::AddChest(ChestType::Free0);
    ChestManager::Instance().Remove(chest);
    return chest.duration.ToTimeSpan() < 3600;
  }

  // Everything offered, taken; each payment entered in the ledger.
  Paid TakeEverything() {
    const engine::DateTime now = clock->Now();
    const std::string day = calendar_day::Of(now);
    FreeCoinLadder& ladder = FreeCoinLadder::Instance();
    Paid paid;
    if (ladder.Collect(0)) {
      paid.gift = true;
      gifts.push_back(now.ToSeconds());
    }
    for (int k = 1; k <= FreeCoinLadder::kVideoSlots; ++k)
      if (ladder.Collect(k)) {
        ++paid.videos;
        ++videos[day + "#" + std::to_string(k)];
      }
    if (daily_free_pack::Take({false, 150})) {
      paid.pack = true;
      ++packs[day];
    }
    for (int i = 0; i < 4; ++i)
      if (WinChest()) {
        ++paid.quick;
        ++quick[day];
      }
    return paid;
  }

  void ExpectNothingPaidTwice() {
    for (const auto& [slot, times] : videos) EXPECT_EQ(times, 1) << "video " << slot;
    for (const auto& [day, times] : packs) EXPECT_EQ(times, 1) << "pack of " << day;
    for (const auto& [day, times] : quick) EXPECT_LE(times, 3) << "quick chests of " << day;
    for (std::size_t i = 0; i < gifts.size(); ++i)
      for (std::size_t j = i + 1; j < gifts.size(); ++j)
        EXPECT_GE(std::llabs(gifts[i] - gifts[j]), FreeCoinLadder::kGiftWait) << "gifts " << i << " and " << j;
  }

  std::map<std::string, int> videos;  // "day#slot"
  std::map<std::string, int> packs;
  std::map<std::string, int> quick;
  std::vector<std::int64_t> gifts;
};

TEST_F(RewardClockTest, EachDayAndEachGiftWindowPaysOnceWhateverOrderTheClockVisitsThem) {
  struct Step {
    engine::DateTime now;
    bool takes;  // the player takes what is offered (or only looks)
    Paid paid;
  };
  struct Sequence {
    const char* name;
    std::vector<Step> steps;
  };
  const Sequence sequences[] = {
      {"midnight nudges",
       {{{2026, 3, 5, 23, 50, 0}, true, kAll},
        {{2026, 3, 6, 0, 1, 0}, false, kNothing},
        {{2026, 3, 5, 23, 53, 0}, true, kNothing},
        {{2026, 3, 6, 0, 5, 0}, true, {false, 4, true, 3}},
        {{2026, 3, 5, 23, 58, 0}, true, kNothing},
        {{2026, 3, 6, 4, 49, 0}, true, kNothing},
        {{2026, 3, 6, 4, 53, 0}, true, kGiftOnly}}},
      {"forward, back, forward",
       {{{2026, 3, 10, 12, 0, 0}, true, kAll},
        {{2026, 3, 11, 12, 0, 0}, true, kAll},
        {{2026, 3, 10, 13, 0, 0}, true, kNothing},
        {{2026, 3, 11, 18, 0, 0}, true, kGiftOnly},
        {{2026, 3, 12, 9, 0, 0}, true, kAll}}},
      {"back a week and more, then put right",
       {{{2026, 3, 10, 10, 0, 0}, true, kAll},
        {{2026, 3, 1, 10, 0, 0}, true, kAll},  // a day not played yet
        {{2026, 3, 10, 10, 30, 0}, true, kNothing},
        {{2026, 3, 10, 15, 0, 0}, true, kGiftOnly},
        {{2026, 3, 1, 11, 0, 0}, true, kNothing},
        {{2026, 3, 10, 16, 0, 0}, true, kNothing},
        {{2026, 2, 20, 8, 0, 0}, true, kAll},
        {{2026, 3, 11, 8, 0, 0}, true, kAll}}},
      {"a month ahead and back, twice",
       {{{2026, 3, 5, 10, 0, 0}, true, kAll},
        {{2026, 4, 5, 10, 0, 0}, true, kAll},
        {{2026, 3, 5, 11, 0, 0}, true, kNothing},
        {{2026, 4, 5, 11, 0, 0}, true, kNothing},
        {{2026, 3, 5, 16, 0, 0}, true, kGiftOnly},
        {{2026, 4, 5, 16, 0, 0}, true, kGiftOnly},
        {{2026, 3, 6, 9, 0, 0}, true, kAll}}},
      {"a year ahead by mistake blocks nothing once put right",
       {{{2027, 3, 5, 10, 0, 0}, true, kAll},
        {{2026, 3, 5, 10, 0, 0}, true, kAll},
        {{2026, 3, 6, 10, 0, 0}, true, kAll}}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    TearDown();
    SetUp();
    videos.clear();
    packs.clear();
    quick.clear();
    gifts.clear();
    StartAt(sequence.steps.front().now);
    GameData::stats().chestCount = 5;  // past the new player's chests
    GameData::SaveData();
    for (const Step& step : sequence.steps) {
      SCOPED_TRACE(step.now.ToIso());
      StartAt(step.now);
      EXPECT_EQ(step.takes ? TakeEverything() : Paid{}, step.paid);
    }
    ExpectNothingPaidTwice();
  }
}

TEST_F(RewardClockTest, AGameRunningPastMidnightOffersTheNewDayAtTheNextTick) {
  StartAt({2026, 3, 5, 23, 59, 0});
  GameData::stats().chestCount = 5;
  ASSERT_EQ(TakeEverything(), kAll);
  int packUpdates = 0;
  const EventCallback<> counted(this, "packUpdates", [&packUpdates] { ++packUpdates; });
  EventManager::StartListening("FreePackUpdate", counted);
  clock->Set({2026, 3, 5, 23, 59, 59});
  EventManager::TriggerEvent("Tiktok");
  EXPECT_EQ(packUpdates, 0) << "the same day";
  EXPECT_TRUE(daily_free_pack::Taken());
  clock->Set({2026, 3, 6, 0, 0, 1});
  EventManager::TriggerEvent("Tiktok");
  EXPECT_EQ(packUpdates, 1) << "the store redraws its pack";
  EventManager::TriggerEvent("Tiktok");
  EXPECT_EQ(packUpdates, 1) << "once a day";
  EXPECT_FALSE(engine::Prefs().HasKey(GameData::kDailyFreePack));
  EXPECT_EQ(GameData::stats().dailyChestCount, 0);
  EXPECT_EQ(TakeEverything(), (Paid{false, 4, true, 3})) << "without a restart";
  EventManager::StopListening("FreePackUpdate", counted);
  ExpectNothingPaidTwice();
}

// --- kills during the first start of a new day

class NewDayKillTest : public KillTest {
 protected:
  static constexpr engine::DateTime kNextDay{2026, 3, 6, 9, 0, 0};
  // The day of kNow played out: its pack and three quick chests taken.
  void PlayTheDay() {
    GameData::stats().chestCount = 5;
    ASSERT_TRUE(daily_free_pack::Take({false, 150}));
    for (int i = 0; i < 3; ++i) ChestManager::Instance().Remove(GameData::AddChest(ChestType::Free0));
    ASSERT_EQ(GameData::stats().dailyChestCount, 3);
  }
};

TEST_F(NewDayKillTest, AKillAfterAnyWriteOfTheNewDaysStartLeavesItsResetToDoAndPaysNoDayTwice) {
  PlayTheDay();
  const DiskState before = disk->Now();
  Record();
  Start(kNextDay);
  std::vector<DiskState> writes = StopRecording();
  ASSERT_GE(writes.size(), 2u) << "the counter, then the marks";
  writes.insert(writes.begin(), before);  // killed before its first write
  for (std::size_t i = 0; i < writes.size(); ++i) {
    SCOPED_TRACE("killed after write " + std::to_string(i));
    KilledAt(writes[i], kNextDay);
    EXPECT_EQ(GameData::stats().dailyChestCount, 0) << "the new day's quick chests";
    EXPECT_FALSE(daily_free_pack::Taken()) << "the new day's pack";
    EXPECT_EQ(engine::Prefs().GetString(GameData::kDailyUpdateKey), "03/06/2026 00:00:00");
    const int coins = GameData::Coin();
    EXPECT_TRUE(daily_free_pack::Take({false, 120}));
    EXPECT_FALSE(daily_free_pack::Take({false, 120}));
    EXPECT_EQ(GameData::Coin(), coins + 120);
    // The day before keeps what it paid.
    Start(kNow);
    EXPECT_EQ(GameData::stats().dailyChestCount, 3);
    EXPECT_TRUE(daily_free_pack::Taken());
  }
}

}  // namespace
