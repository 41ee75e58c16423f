/*
 * Checks calendar dates against their seconds and text forms, then the two clocks: a process-wide
 * device clock that can be swapped for a manual one, and a game clock that is advanced frame by
 * frame.
 */
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>

#include "engine/time/GameClock.h"

namespace engine {
namespace {

TEST(DateTime, RoundTripsThroughSecondsAcrossLeapDays) {
  const DateTime cases[] = {
      {1970, 1, 1, 0, 0, 0}, {2024, 2, 29, 23, 59, 59}, {2026, 12, 31, 12, 0, 1}, {2000, 3, 1, 0, 0, 0}};
  for (const auto& t : cases) EXPECT_EQ(DateTime::FromSeconds(t.ToSeconds()), t) << t.ToIso();
  EXPECT_EQ((DateTime{2024, 2, 28, 23, 0, 0}.AddSeconds(3600)), (DateTime{2024, 2, 29, 0, 0, 0}));
}

TEST(DateTime, ParsesOnlyWellFormedDates) {
  // A text of the right shape can still be refused for its values: 30 February and hour 24 fail,
  // while 29 February 2024 passes.
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"2026-12-23T08:30:00", true}, {"2026-12-23 08:30:00", true}, {"2026-02-30T00:00:00", false},
               {"2026-12-23", false},         {"2026-12-23T24:00:00", false}, {"2026-12-23T08:30:00Z", false},
               {"", false},                   {"2026-12-23T 8:30:00", false}, {"2026-12-23T+8:30:00", false},
               {"2026-1-23T08:30:00", false}, {" 2026-12-23T08:30:00", false}, {"2024-02-29T23:59:59", true}};
  for (const auto& c : cases) {
    DateTime t;
    EXPECT_EQ(DateTime::ParseIso(c.text, t), c.ok) << c.text;
  }
  DateTime t;
  ASSERT_TRUE(DateTime::ParseIso("2026-12-23T08:30:05", t));
  EXPECT_EQ(t.ToIso(), "2026-12-23T08:30:05");
}

TEST(DeviceClock, ManualClockIsInstalledAndAdvancesWholeSeconds) {
  auto& clock = SetDeviceClock(std::make_unique<ManualDeviceClock>(DateTime{2026, 1, 1, 0, 0, 0}));
  auto& manual = static_cast<ManualDeviceClock&>(clock);
  // Fractions are kept between calls: 0.6 still shows second 0, and 0.6 + 0.6 = 1.2 shows second
  // 1.
  manual.Advance(0.6);
  EXPECT_EQ(DeviceTime().Now().second, 0);
  manual.Advance(0.6);
  EXPECT_EQ(DeviceTime().Now().second, 1);
  // Null takes the manual clock out again; the device clock is shared by the process, so leaving
  // it in would reach later tests.
  SetDeviceClock(nullptr);
  EXPECT_GT(DeviceTime().Now().year, 2000);
}

TEST(GameClock, ScalesGameTimeButNotUnscaledTime) {
  GameClock clock;
  clock.SetTimeScale(1.5f);
  clock.Advance(0.5f);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.75f);
  EXPECT_DOUBLE_EQ(clock.Time(), 0.75);
  EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 0.5);
  EXPECT_EQ(clock.FrameCount(), 1u);
}

}  // namespace
}  // namespace engine
