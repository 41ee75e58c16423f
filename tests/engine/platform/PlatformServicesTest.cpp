#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Notifications.h"

namespace engine {
namespace {

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
      had_ = true;
    }
    if (value != nullptr) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_) ::setenv(name_, old_.c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(Clipboard, RoundTripsWithAndWithoutVideo) {
  ResetProcessState();
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  const std::string layout = "2;0;0.5824;0;1;0.50438;0.2912;0;0;0;0;0";
  EXPECT_TRUE(DeviceClipboard().SetText(layout));
  EXPECT_EQ(DeviceClipboard().GetText(), layout);

  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(DeviceClipboard().SetText("हिंदी layout"));
  EXPECT_EQ(DeviceClipboard().GetText(), "हिंदी layout");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(DataDirectory, OverrideThenEnvironmentThenPerUserFolder) {
  const auto root = std::filesystem::temp_directory_path() / ("carrom-datadir-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  const std::string fromFlag = (root / "flag").string();
  const std::string fromEnvironment = (root / "env" / "nested").string();
  ScopedEnv env("CARROM_DATA_DIR", fromEnvironment.c_str());
  ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").c_str());

  EXPECT_EQ(DataDirectory(fromFlag), fromFlag + "/");
  EXPECT_TRUE(std::filesystem::is_directory(fromFlag));
  EXPECT_EQ(DataDirectory(fromFlag + "/"), fromFlag + "/");
  EXPECT_EQ(DataDirectory(), fromEnvironment + "/");
  EXPECT_TRUE(std::filesystem::is_directory(fromEnvironment));
  {
    ScopedEnv empty("CARROM_DATA_DIR", "");
    EXPECT_EQ(DataDirectory(), (root / "xdg" / "Carrom" / "Carrom").string() + "/");
  }
  {
    ScopedEnv unset("CARROM_DATA_DIR", nullptr);
    EXPECT_EQ(DataDirectory(), (root / "xdg" / "Carrom" / "Carrom").string() + "/");
  }

  // A file where the folder should be: no folder, and a reason in the log.
  std::vector<std::string> errors;
  const LogSink previous = SetLogSink([&](LogLevel, const std::string& line) { errors.push_back(line); });
  const std::string blocked = (root / "blocked").string();
  std::ofstream(blocked) << "x";
  EXPECT_EQ(DataDirectory(blocked), "");
  SetLogSink(previous);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("--data-dir"), std::string::npos) << errors[0];
  std::filesystem::remove_all(root);
}

TEST(DeviceLanguage, FollowsThePreferredLocale) {
  struct Case {
    const char* lang;
    const char* code;
  } cases[] = {{"hi_IN.UTF-8", "hi"}, {"en_US.UTF-8", "en"}, {"C", "en"}};
  ScopedEnv language("LANGUAGE", nullptr);
  for (const auto& c : cases) {
    ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(DeviceLanguage(), c.code) << c.lang;
  }
  EXPECT_EQ(LanguageEnglishName("hi"), "Hindi");
  EXPECT_EQ(LanguageEnglishName("en"), "English");
  EXPECT_EQ(LanguageEnglishName("xx"), "xx");
}

TEST(Connectivity, DesktopIsOnlineUnlessToldOtherwise) {
  DesktopConnectivity desktop;
  struct Case {
    const char* value;
    bool reachable;
  } cases[] = {{nullptr, true}, {"0", true}, {"1", false}, {"", true}};
  for (const auto& c : cases) {
    ScopedEnv offline("CARROM_OFFLINE", c.value);
    EXPECT_EQ(desktop.IsReachable(), c.reachable) << (c.value ? c.value : "(unset)");
  }
}

TEST(Notifications, ScheduleReplacesByIdCancelsAndResets) {
  ResetProcessState();
  auto& notifications = LocalNotifications();
  notifications.Schedule({1, {2026, 3, 7, 20, 0, 0}, "Carrom", "Notification0", Color(0.0f, 0.6f, 1.0f)});
  notifications.Schedule({2, {2026, 3, 6, 20, 0, 0}, "Carrom", "Notification1", Color::White()});
  notifications.Schedule({1, {2026, 3, 8, 20, 0, 0}, "Carrom", "Notification2", Color::White()});
  auto pending = notifications.Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].id, 2) << "soonest first";
  EXPECT_EQ(pending[1].text, "Notification2") << "same id replaces";

  notifications.Cancel(2);
  notifications.Cancel(99);
  EXPECT_EQ(notifications.Pending().size(), 1u);
  notifications.CancelAll();
  EXPECT_TRUE(notifications.Pending().empty());

  notifications.Schedule({3, {2026, 3, 9, 20, 0, 0}, "Carrom", "x", Color::White()});
  ResetProcessState();
  EXPECT_TRUE(LocalNotifications().Pending().empty());
}

}  // namespace
}  // namespace engine
