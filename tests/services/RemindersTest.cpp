/*
 * Checks which reminders are scheduled when the player leaves, at what times and with which texts,
 * and that they are cancelled on return. The device clock is set by hand, so the dates can be
 * written out. The first tests call Reminders directly; the later ones go through the application
 * manager, which reacts to the app moving to the background, coming back and quitting, and the
 * last reads the record kept on disk.
 */
#include "services/Reminders.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ServicesFixture.h"
#include "core/LanguageService.h"
#include "data/GameData.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Notifications.h"
#include "engine/time/DeviceClock.h"
#include "services/ApplicationManager.h"

namespace {

class RemindersTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // 21:30 is already past the reminder hour, and the late December date makes the longest
    // reminder cross into the next year.
    engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(engine::DateTime{2026, 12, 24, 21, 30, 0}));
  }
  void Play(int matches, bool notificationsOn) {
    GameData::stats().played = matches;
    GameData::SetNotification(notificationsOn);
  }
  std::vector<engine::LocalNotification> Pending() { return engine::LocalNotifications().Pending(); }
};

TEST_F(RemindersTest, LeavingAfterMoreThanFourMatchesWithRemindersOnSchedulesSix) {
  // The limit lies between 4 and 5 matches; many more matches still give six reminders, and none
  // are scheduled with the setting off.
  struct Case {
    int played;
    bool on;
    std::size_t scheduled;
  } cases[] = {{0, true, 0}, {4, true, 0}, {5, true, 6}, {5, false, 0}, {200, true, 6}};
  for (const auto& c : cases) {
    // Clears what the row before left behind, so that the count belongs to this row alone.
    engine::LocalNotifications().CancelAll();
    Play(c.played, c.on);
    Reminders::OnLeave();
    EXPECT_EQ(Pending().size(), c.scheduled) << c.played << " matches, reminders " << (c.on ? "on" : "off");
  }
}

TEST_F(RemindersTest, EachReminderIsAtEightInTheEveningOfItsDay) {
  Play(5, true);
  Reminders::OnLeave();
  const auto pending = Pending();
  ASSERT_EQ(pending.size(), 6u);
  const engine::DateTime now = engine::DeviceTime().Now();
  // Left at 21:30: the first is tomorrow at 20:00, 22.5 hours on.
  EXPECT_EQ(pending[0].when.ToSeconds() - now.ToSeconds(), 81000);
  const int days[] = {1, 2, 3, 4, 7, 15};
  // Indexes into the texts, in step with the days: days 1 and 2 share text 0, days 3 and 4 text 1,
  // days 7 and 15 text 2.
  const int keys[] = {0, 0, 1, 1, 2, 2};
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // Counts whole days from 20:00 on the day of leaving, not from 21:30. The last one is 24
    // December plus 15 days, which is 8 January.
    EXPECT_EQ(pending[i].when, (engine::DateTime{2026, 12, 24, 20, 0, 0}).AddSeconds(days[i] * 86400LL)) << i;
    EXPECT_EQ(pending[i].title, "Carrom");
    EXPECT_EQ(pending[i].text, LanguageService::GetStringByKey("Notification" + std::to_string(keys[i])));
    EXPECT_FLOAT_EQ(pending[i].accent.b, 1.0f);
    EXPECT_FLOAT_EQ(pending[i].accent.g, 0.6f);
  }
  EXPECT_EQ(pending[5].when.ToIso(), "2027-01-08T20:00:00") << "across the year's end";
  // The loop above would also pass if the lookup merely handed back its key, so this rules that
  // out.
  EXPECT_NE(pending[0].text, "Notification0") << "a real text";
  // Left in the morning, the first is still tomorrow evening's: the days start at 1.
  EXPECT_EQ(Reminders::Plan({2026, 12, 24, 8, 0, 0})[0].when.ToIso(), "2026-12-25T20:00:00");
}

TEST_F(RemindersTest, TheAppSchedulesOnTheWayOutAndCancelsOnTheWayBack) {
  Play(5, true);
  // The manager must exist before the foreground reports below, since it is what acts on them.
  ApplicationManager::Instance();
  EXPECT_TRUE(Pending().empty());
  engine::ReportAppForeground(false);
  EXPECT_EQ(Pending().size(), 6u);
  engine::ReportAppForeground(true);
  EXPECT_TRUE(Pending().empty());
  // Quitting is leaving too.
  engine::SceneTree::Instance().Reset();
  EXPECT_EQ(Pending().size(), 6u);
  // The next start finds the player back.
  ApplicationManager::Instance();
  EXPECT_TRUE(Pending().empty());
}

TEST_F(RemindersTest, TheDesktopRecordsTheScheduleInTheDataFolder) {
  const auto folder = std::filesystem::temp_directory_path() / ("reminders-" + std::to_string(::getpid()));
  // Removes anything an earlier run with the same process id may have left.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Set before the manager is created and the app leaves, so that the record goes to this folder.
  GameData::SetDataDirectory(folder.string() + "/");
  Play(5, true);
  ApplicationManager::Instance();
  engine::ReportAppForeground(false);
  std::ifstream in(folder / "reminders.json");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<engine::LocalNotification> recorded;
  // Reads the file back with the parser that belongs to it, so writing and reading are tested
  // together.
  ASSERT_TRUE(engine::DesktopNotifications::FromRecord(text.str(), recorded)) << text.str();
  ASSERT_EQ(recorded.size(), 6u);
  EXPECT_EQ(recorded[0].when.ToIso(), "2026-12-25T20:00:00");
  EXPECT_NE(text.str().find("\"when\": \"2027-01-08T20:00:00\""), std::string::npos) << "readable by a person";
  // The reset comes before the folder is removed, while the state that points to it is still in
  // use.
  engine::ResetProcessState();
  std::filesystem::remove_all(folder);
}

}  // namespace
