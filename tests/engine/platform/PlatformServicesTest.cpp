/*
 * Checks the clipboard, data folder, device language, connectivity, reminders and foreground state
 * as a desktop player's machine would drive them. The inputs are mostly environment variables, set
 * for one scope at a time, and folders under the system's temporary directory that carry the
 * process id so that parallel runs stay apart. Clipboard, reminders and foreground state belong to
 * the whole process, so their tests call ResetProcessState before relying on a starting state.
 * Messages are caught by swapping the log sink and putting the previous one back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Notifications.h"
#include "../../support/ScopedEnv.h"

namespace engine {
namespace {

using test_support::ScopedEnv;

TEST(Clipboard, RoundTripsWithAndWithoutVideo) {
  ResetProcessState();
  // Makes sure the first round trip really runs without SDL's video subsystem, where SDL's own
  // clipboard cannot be used.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  const std::string layout = "2;0;0.5824;0;1;0.50438;0.2912;0;0;0;0;0";
  EXPECT_TRUE(DeviceClipboard().SetText(layout));
  EXPECT_EQ(DeviceClipboard().GetText(), layout);

  // SDL reads this variable when video starts, so it has to be set before SDL_InitSubSystem. The
  // offscreen driver needs no display.
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(DeviceClipboard().SetText("हिंदी layout"));
  EXPECT_EQ(DeviceClipboard().GetText(), "हिंदी layout");
  // Balances the SDL_InitSubSystem above, so a later test does not find video already running.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The argument beats CARROM_DATA_DIR, which beats XDG_DATA_HOME. Each result ends in exactly one
// slash, and the folder is there once the call returns.
TEST(DataDirectory, OverrideThenEnvironmentThenPerUserFolder) {
  const auto root = std::filesystem::temp_directory_path() / ("carrom-datadir-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  const std::string fromFlag = (root / "flag").string();
  const std::string fromEnvironment = (root / "env" / "nested").string();
  ScopedEnv env("CARROM_DATA_DIR", fromEnvironment.c_str());
  ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").c_str());

  EXPECT_EQ(DataDirectory(fromFlag), fromFlag + "/");
  EXPECT_TRUE(std::filesystem::is_directory(fromFlag));
  // A slash already given is not doubled.
  EXPECT_EQ(DataDirectory(fromFlag + "/"), fromFlag + "/");
  EXPECT_EQ(DataDirectory(), fromEnvironment + "/");
  EXPECT_TRUE(std::filesystem::is_directory(fromEnvironment));
  {
    // Set but empty counts the same as unset: both fall through to the per-user folder under
    // XDG_DATA_HOME.
    ScopedEnv empty("CARROM_DATA_DIR", "");
    EXPECT_EQ(DataDirectory(), (root / "xdg" / "Carrom" / "Carrom").string() + "/");
  }
  {
    ScopedEnv unset("CARROM_DATA_DIR", nullptr);
    EXPECT_EQ(DataDirectory(), (root / "xdg" / "Carrom" / "Carrom").string() + "/");
  }

  // A file where the folder should be: no folder, and a reason in the log.
  std::vector<std::string> errors;
  // The sink writes into a local vector by reference, so the previous sink must be back before
  // this test returns.
  const LogSink previous = SetLogSink([&](LogLevel, const std::string& line) { errors.push_back(line); });
  const std::string blocked = (root / "blocked").string();
  // The unnamed stream closes at the end of this statement, so the file is complete before
  // DataDirectory meets it.
  std::ofstream(blocked) << "x";
  EXPECT_EQ(DataDirectory(blocked), "");
  SetLogSink(previous);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("--data-dir"), std::string::npos) << errors[0];
  std::filesystem::remove_all(root);
}

// Whichever way the folder was chosen, what the game makes of it is the
// player's alone, as SDL's own per-user folder is.
TEST(DataDirectory, FoldersItMakesArePrivateAndAnEmptyXdgDataHomeCountsAsUnset) {
  const auto root = std::filesystem::temp_directory_path() / ("carrom-datamode-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // With this mask a folder made with default modes would come out as 0755, so the 0700 expected
  // below has to come from the code that makes the folders.
  const mode_t previous = ::umask(022);
  ScopedEnv env("CARROM_DATA_DIR", (root / "env" / "nested").c_str());
  EXPECT_EQ(DataDirectory((root / "flag" / "deeper").string()), (root / "flag" / "deeper").string() + "/");
  EXPECT_EQ(DataDirectory(), (root / "env" / "nested").string() + "/");
  {
    ScopedEnv unset("CARROM_DATA_DIR", nullptr);
    ScopedEnv home("HOME", (root / "home").c_str());
    // Made by the test with ordinary modes, which is why home itself is not in the list of folders
    // checked below.
    std::filesystem::create_directories(root / "home");
    // The XDG rules call for an absolute path, so the empty and the relative value both lead to
    // .local/share under HOME.
    for (const char* dataHome : {"", "relative/share"}) {
      ScopedEnv xdg("XDG_DATA_HOME", dataHome);
      EXPECT_EQ(DataDirectory(), (root / "home" / ".local" / "share" / "Carrom" / "Carrom").string() + "/")
          << "XDG_DATA_HOME=\"" << dataHome << "\"";
    }
  }
  ::umask(previous);
  // The parents made on the way count too, not only the last folder of each path.
  for (const auto& made : {root / "flag", root / "flag" / "deeper", root / "env", root / "env" / "nested",
                           root / "home" / ".local", root / "home" / ".local" / "share" / "Carrom" / "Carrom"}) {
    EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
  }
  // A relative path would have been created under the current directory, outside root, so it is
  // looked for there.
  EXPECT_FALSE(std::filesystem::exists("relative/share")) << "a relative XDG_DATA_HOME is not used";
  std::filesystem::remove_all(root);
}

// The first non-empty value of LC_ALL, LC_MESSAGES and LANG gives the locale. C and POSIX mean
// English and end the search; otherwise the first non-empty entry of LANGUAGE replaces the
// locale's language. So LANG=hi_IN.UTF-8 with LANGUAGE=":en_US" skips the empty entry and gives
// en.
TEST(DeviceLanguage, ReadsTheLocaleAsTheDesktopsProgramsDo) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* language;
    const char* code;
  } cases[] = {
      {nullptr, nullptr, "hi_IN.UTF-8", nullptr, "hi"},
      {nullptr, nullptr, "en_US.UTF-8", nullptr, "en"},
      {nullptr, nullptr, "C", nullptr, "en"},
      {nullptr, nullptr, "C.UTF-8", "hi", "en"},  // LANGUAGE counts only beside a real locale
      {"hi_IN.UTF-8", nullptr, "en_US.UTF-8", nullptr, "hi"},
      {nullptr, "hi_IN", "en_US.UTF-8", nullptr, "hi"},
      {"POSIX", "hi_IN", "hi_IN", nullptr, "en"},
      {nullptr, nullptr, "en_GB.UTF-8", "hi_IN:en", "hi"},
      {nullptr, nullptr, "hi_IN.UTF-8", ":en_US", "en"},
      {nullptr, nullptr, "hi_IN.UTF-8", "", "hi"},
      {"", "", "", nullptr, "en"},
  };
  for (const auto& c : cases) {
    ScopedEnv all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang),
        language("LANGUAGE", c.language);
    // Streaming a null char pointer is undefined, so an unset variable is printed as a dash.
    EXPECT_EQ(DeviceLanguage(), c.code) << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
                                        << (c.lang ? c.lang : "-") << " " << (c.language ? c.language : "-");
  }
  EXPECT_EQ(LanguageEnglishName("hi"), "Hindi");
  EXPECT_EQ(LanguageEnglishName("en"), "English");
  // A code without a known name comes back as it is.
  EXPECT_EQ(LanguageEnglishName("xx"), "xx");
}

TEST(Connectivity, DesktopIsOnlineUnlessToldOtherwise) {
  DesktopConnectivity desktop;
  struct Case {
    const char* value;
    bool reachable;
  } cases[] = {{nullptr, true}, {"0", true}, {"1", false}, {"", true}};
  for (const auto& c : cases) {
    // The same object answers differently from case to case, so the variable is read at each call
    // and not once at construction. Of these values only "1" means offline.
    ScopedEnv offline("CARROM_OFFLINE", c.value);
    EXPECT_EQ(desktop.IsReachable(), c.reachable) << (c.value ? c.value : "(unset)");
  }
}

TEST(Notifications, ScheduleReplacesByIdCancelsAndResets) {
  ResetProcessState();
  auto& notifications = LocalNotifications();
  notifications.Schedule({1, {2026, 3, 7, 20, 0, 0}, "Carrom", "Notification0", Color(0.0f, 0.6f, 1.0f)});
  notifications.Schedule({2, {2026, 3, 6, 20, 0, 0}, "Carrom", "Notification1", Color::White()});
  // Reusing id 1 moves that reminder from 7 to 8 March, so id 2, due on 6 March, comes first in
  // the list.
  notifications.Schedule({1, {2026, 3, 8, 20, 0, 0}, "Carrom", "Notification2", Color::White()});
  auto pending = notifications.Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].id, 2) << "soonest first";
  EXPECT_EQ(pending[1].text, "Notification2") << "same id replaces";

  notifications.Cancel(2);
  // An id that was never scheduled is ignored: one reminder is still left afterwards.
  notifications.Cancel(99);
  EXPECT_EQ(notifications.Pending().size(), 1u);
  notifications.CancelAll();
  EXPECT_TRUE(notifications.Pending().empty());

  notifications.Schedule({3, {2026, 3, 9, 20, 0, 0}, "Carrom", "x", Color::White()});
  ResetProcessState();
  EXPECT_TRUE(LocalNotifications().Pending().empty());
}

TEST(Notifications, TheDesktopRecordsTheScheduleAndShowsWhatFallsDue) {
  const auto folder = std::filesystem::temp_directory_path() / ("carrom-reminders-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string record = (folder / "reminders.json").string();
  {
    // The inner scope ends this object before the next one opens the same record. The later
    // reminder is scheduled first, so the order read back cannot be mere insertion order.
    DesktopNotifications desktop(record);
    desktop.Schedule({2, {2026, 12, 26, 20, 0, 0}, "Carrom", "हिंदी \"text\"", Color(0.0f, 0.6f, 1.0f)});
    desktop.Schedule({1, {2026, 12, 25, 20, 0, 0}, "Carrom", "first", Color::White()});
  }
  // A later start takes the recorded schedule up.
  DesktopNotifications desktop(record);
  auto pending = desktop.Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].text, "first");
  EXPECT_EQ(pending[1].text, "हिंदी \"text\"");
  EXPECT_FLOAT_EQ(pending[1].accent.g, 0.6f);

  std::vector<std::string> shown;
  desktop.SetPresenter([&](const LocalNotification& n) {
    shown.push_back(n.text);
    return true;
  });
  // One second early shows nothing; the exact due time on the next call does.
  desktop.DeliverDue({2026, 12, 25, 19, 59, 59});
  EXPECT_TRUE(shown.empty());
  desktop.DeliverDue({2026, 12, 25, 20, 0, 0});
  EXPECT_EQ(shown, std::vector<std::string>{"first"});
  // A new object sees only what was written to disk, so this proves the delivered reminder has
  // left the record.
  EXPECT_EQ(DesktopNotifications(record).Pending().size(), 1u) << "the record follows";
  desktop.CancelAll();
  EXPECT_TRUE(DesktopNotifications(record).Pending().empty());

  // A record that makes no sense is kept aside, never lost or trusted.
  std::ofstream(record) << "{ not a schedule";
  std::vector<std::string> warnings;
  const LogSink previous = SetLogSink([&](LogLevel, const std::string& line) { warnings.push_back(line); });
  DesktopNotifications fresh(record);
  // The warning is raised while the object is being constructed, so the sink is needed no longer
  // than that.
  SetLogSink(previous);
  EXPECT_TRUE(fresh.Pending().empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("kept as"), std::string::npos) << warnings[0];
  int kept = 0;
  // find() == 0 holds for names that begin with the prefix, and each such name adds 1.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    kept += entry.path().filename().string().find("reminders.json.corrupt-") == 0;
  EXPECT_EQ(kept, 1);
  std::filesystem::remove_all(folder);
}

TEST(AppLifecycle, ListenersHearEachChangeOnce) {
  ResetProcessState();
  std::vector<bool> heard;
  const int id = AddAppLifecycleListener([&](bool foreground) { heard.push_back(foreground); });
  EXPECT_TRUE(AppInForeground());
  // The app already counts as in the foreground, so this report reaches no listener. The reports
  // true, false, false, true are heard as false, true, and the false after removal is not heard.
  ReportAppForeground(true);
  ReportAppForeground(false);
  ReportAppForeground(false);  // minimised and unfocused at once
  ReportAppForeground(true);
  RemoveAppLifecycleListener(id);
  ReportAppForeground(false);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // The last report was false, so the foreground seen next comes from the reset.
  ResetProcessState();
  EXPECT_TRUE(AppInForeground());
}

}  // namespace
}  // namespace engine
