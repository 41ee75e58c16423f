// A run with a set device time (--now) at a higher --speed: the device
// clock keeps pace with the game clock, so a script's wait covers the same
// stretch of a chest's countdown at any speed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/Script.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/GameClock.h"

namespace engine {
namespace {

TEST(DeviceClockSpeed, AScriptWaitPassesAsMuchDeviceTimeAsGameTimeAtAnySpeed) {
  const DateTime start{2026, 12, 24, 8, 0, 0};
  struct Case {
    float speed;
    const char* script;
    std::int64_t deviceSeconds;
    double realSeconds;  // unscaled frame time it took
  } cases[] = {
      {1.0f, "wait 3", 3, 3.0},
      {20.0f, "wait 30", 30, 1.5},
      {20.0f, "wait 600", 600, 30.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script + std::string(" at speed ") + std::to_string(c.speed));
    ResetProcessState();
    auto clock = std::make_unique<ManualDeviceClock>(start);
    clock->SetRate(c.speed);
    auto& manual = static_cast<ManualDeviceClock&>(SetDeviceClock(std::move(clock)));
    AppConfig config;
    config.headless = true;
    config.timeScale = c.speed;
    App app(config);
    std::string error;
    ASSERT_TRUE(app.Init(error)) << error;
    app.Tree().RegisterScene("Empty", [](Node& root) { root.AddChild("Canvas"); });
    app.Tree().LoadScene("Empty");
    const double realBefore = GameTime().UnscaledTime();
    auto parsed = ParseScript(c.script);
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    ASSERT_EQ(app.Run(&parsed.commands), 0) << app.ScriptError();
    const std::int64_t passed = manual.Now().ToSeconds() - start.ToSeconds();
    // The run's first frame and the rounding to whole seconds allow one second.
    EXPECT_NEAR(static_cast<double>(passed), static_cast<double>(c.deviceSeconds), 1.0);
    EXPECT_NEAR(GameTime().UnscaledTime() - realBefore, c.realSeconds, 0.1);
  }
  ResetProcessState();
}

TEST(DeviceClockSpeed, TheSystemClockIsNeverMovedAndAManualOneRunsAtRealTimeByDefault) {
  ResetProcessState();
  EXPECT_EQ(ManualDeviceClock(DateTime{}).Rate(), 1.0);
  EXPECT_EQ(dynamic_cast<ManualDeviceClock*>(&DeviceTime()), nullptr) << "no manual clock unless one is installed";
  ManualDeviceClock clock(DateTime{});
  clock.SetRate(-3.0);
  EXPECT_EQ(clock.Rate(), 0.0) << "a clock never runs backwards";
}

}  // namespace
}  // namespace engine
