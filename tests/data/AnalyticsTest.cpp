// The analytics events and their order, and the default JSON-lines file.

#include <nlohmann/json.hpp>

#include "DataTestSupport.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "engine/prefs/DataReadOnly.h"

namespace {

using data_testing::DataTest;
using data_testing::RecordedEvent;
using Params = AnalyticsParams;

using AnalyticsTest = DataTest;

// Checks what is reported for direct calls and for whole matches, then what reaches the disk. Up
// to the test of the default back end, reports land in the fixture's `events`, which is compared
// as a whole so that a missing, extra or misplaced event fails. The file tests build
// JsonLinesAnalytics with small byte limits, so the move to the older file can be worked out line
// by line.
TEST_F(AnalyticsTest, GroupKeyChangesEvery95Matches) {
  const struct {
    int played;
    const char* key;
  } cases[] = {{0, "group0"}, {94, "group0"}, {95, "group1"}, {190, "group2"}};
  // The number is the matches played divided by 95 with the remainder dropped: 94 gives 0, 95
  // gives 1 and 190 gives 2.
  for (const auto& c : cases) EXPECT_EQ(AnalyticsManager::GroupKey(c.played), c.key);

  // LevelPassed reports the count as it stands and adds nothing to it, so 95 comes back as "95"
  // under group1.
  GameData::stats().played = 95;
  AnalyticsManager::LevelPassed();
  EXPECT_EQ(events.back(), (RecordedEvent{"LevelPassed", Params{{"group1", "95"}}}));
}

TEST_F(AnalyticsTest, StakedWinAndLossReportInOrder) {
  GameData::Init();
  ShareClass::mode = Mode::Freestyle;
  GameData::SetPledge(3);  // pot 5000, fee 2.5K
  // A losing run is planted so that the win has one to end. The win then starts a run of 1, which
  // is what the following loss reports.
  GameData::stats().failStreak = 2;
  GameData::SetCoin(20000);
  for (const bool win : {true, false}) {
    GameData::EnterStakedMatch(ShareClass::pledge, 0);
    EventManager::TriggerEvent("GamePlay");
    EventManager::TriggerEvent("GameOver", win);
  }
  // LevelPassed appears only for the win, so the loss gives four events against the win's five.
  // The bet selection carries the pot and the result carries the entry fee.
  const std::vector<RecordedEvent> expected = {
      {"GameModeBetSelect", Params{{"Freestyle", "5000"}}},
      {"LevelPassed", Params{{"group0", "1"}}},
      {"GameResultStreak", Params{{"FailStreak", "2"}}},  // the losing run the win ends
      {"GameResultTotal", Params{{"Type", "win"}}},
      {"GameResultModeBet", Params{{"Freestyle_win", "2.5K"}}},
      {"GameModeBetSelect", Params{{"Freestyle", "5000"}}},
      {"GameResultStreak", Params{{"WinStreak", "1"}}},  // the winning run the loss ends
      {"GameResultTotal", Params{{"Type", "fail"}}},
      {"GameResultModeBet", Params{{"Freestyle_fail", "2.5K"}}},
  };
  EXPECT_EQ(events, expected);

  events.clear();
  // The matches above were never settled, so the last stake is still in play. The list was cleared
  // before this call, so forfeiting must report nothing either.
  GameData::ForfeitStakedMatch();
  ShareClass::isPractice = true;
  EventManager::TriggerEvent("GamePlay");
  EventManager::TriggerEvent("GameOver", true);
  EXPECT_TRUE(events.empty()) << "nothing is reported for practice";
}

TEST_F(AnalyticsTest, OtherOperations) {
  ShareClass::mode = Mode::DiscPool;
  GameData::stats().played = 190;
  AnalyticsManager::NetworkConnect(true);
  AnalyticsManager::NetworkUseable(false);
  // Practice swaps the parts of the parameter: the mode is the value here, while a staked match
  // has it as the key.
  AnalyticsManager::GameModeBetSelectPractice();
  AnalyticsManager::RateStar(4);
  // One call gives three events, the first with no parameters at all, and also adds to the
  // statistics. 190 matches played make group2.
  AnalyticsManager::VideoAds("FreeCoin");
  const std::vector<RecordedEvent> expected = {
      {"NetworkConnect", Params{{"state", "on"}}},
      {"NetworkUseable", Params{{"state", "off"}}},
      {"GameModeBetSelect", Params{{"Practice", "DiscPool"}}},
      {"RateStar", Params{{"star", "4"}}},
      {"VideoAdsShow", std::nullopt},
      {"VideoAdsByLevel", Params{{"group2", "190"}}},
      {"VideoAdsCount", Params{{"type", "FreeCoin"}}},
  };
  EXPECT_EQ(events, expected);
  // Nothing here calls SaveData, so a count that survives the restart was saved by VideoAds
  // itself.
  Restart();
  EXPECT_EQ(GameData::stats().rewardADCount, 1) << "the video is counted and saved";
}

TEST_F(AnalyticsTest, DefaultBackEndAppendsJsonLinesToTheDataFolder) {
  // A null back end selects the default one, which writes to the data folder.
  AnalyticsManager::SetBackend(nullptr);
  const std::string path = folder + "analytics.jsonl";
  WriteAll(path, "{\"earlier\":true}\n");
  AnalyticsManager::RateStar(5);
  clock->Advance(2);
  AnalyticsManager::VideoAds("Chest");

  std::istringstream lines(ReadAll(path));
  std::vector<nlohmann::json> read;
  for (std::string line; std::getline(lines, line);) read.push_back(nlohmann::json::parse(line));
  // One earlier line, one for RateStar and three for VideoAds.
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[0], nlohmann::json::parse(R"({"earlier":true})")) << "appended, never replaced";
  EXPECT_EQ(read[1], nlohmann::json::parse(
                         R"({"time":"2026-03-05T14:22:01","name":"RateStar","params":{"star":"5"}})"));
  EXPECT_EQ(read[2]["name"], "VideoAdsShow");
  // An event without parameters still gets the key, with an empty object.
  EXPECT_EQ(read[2]["params"], nlohmann::json::object());
  EXPECT_EQ(read[4]["time"], "2026-03-05T14:22:03");

  // A folder that cannot be written: one log line, then silence.
  GameData::SetDataDirectory(folder + "missing/");
  logged.clear();
  AnalyticsManager::RateStar(1);
  AnalyticsManager::RateStar(2);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("analytics"), std::string::npos);
}

TEST_F(AnalyticsTest, FullFileMovesToAnOlderOneAndANewFileStarts) {
  const std::string path = folder + "analytics.jsonl";
  // Each line is 71 bytes: three fit in 213, a fourth would pass it.
  JsonLinesAnalytics file(path, 213);
  const auto lines = [&](const std::string& file) {
    std::vector<std::string> stars;
    std::istringstream in(ReadAll(file));
    for (std::string line; std::getline(in, line);) stars.push_back(nlohmann::json::parse(line)["params"]["star"]);
    return stars;
  };
  const auto rate = [&](int star) { file.LogEvent("RateStar", Params{{"star", std::to_string(star)}}); };

  for (int star = 1; star <= 3; ++star) rate(star);
  EXPECT_EQ(lines(path), (std::vector<std::string>{"1", "2", "3"}));
  // Three lines fill the limit exactly, 3 x 71 = 213, and that alone moves nothing.
  EXPECT_FALSE(std::filesystem::exists(file.OlderPath()));

  // 213 + 71 = 284 would pass the limit, so the full file moves first and this line opens the new
  // one.
  rate(4);
  EXPECT_EQ(lines(file.OlderPath()), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(lines(path), (std::vector<std::string>{"4"}));

  // 5 and 6 fill the file that 4 began; 7 moves it over the older one, and events 1 to 3 are gone.
  for (int star = 5; star <= 7; ++star) rate(star);
  EXPECT_EQ(lines(file.OlderPath()), (std::vector<std::string>{"4", "5", "6"})) << "the older file is replaced";
  EXPECT_EQ(lines(path), (std::vector<std::string>{"7"}));
  EXPECT_EQ(std::filesystem::file_size(file.OlderPath()), 213u);

  // A line longer than the whole limit still gets a file of its own.
  JsonLinesAnalytics tiny(path, 10);
  // The file still holds the 71 bytes of event 7, already past 10, so it moves before event 8 is
  // written.
  tiny.LogEvent("RateStar", Params{{"star", "8"}});
  EXPECT_EQ(lines(file.OlderPath()), (std::vector<std::string>{"7"}));
  EXPECT_EQ(lines(path), (std::vector<std::string>{"8"}));
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(AnalyticsTest, FullFileThatCannotMoveDropsEventsAndSaysSoOnce) {
  const std::string path = folder + "analytics.jsonl";
  WriteAll(path, std::string(100, 'x') + "\n");
  std::filesystem::create_directory(path + ".1");  // a folder in the way of the move
  // With a file inside, the folder cannot be cleared by a plain remove either.
  WriteAll(path + ".1/keep", "x");
  JsonLinesAnalytics file(path, 120);
  // 101 bytes and a line of 71 make 172, past the limit of 120, so each of these events needs the
  // move that fails.
  file.LogEvent("RateStar", Params{{"star", "1"}});
  file.LogEvent("RateStar", Params{{"star", "2"}});
  EXPECT_EQ(std::filesystem::file_size(path), 101u) << "the limit holds";
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("cannot move the full " + path), std::string::npos) << logged[0];
}

TEST_F(AnalyticsTest, ReadOnlyCopyAppendsNothing) {
  const std::string path = folder + "analytics.jsonl";
  JsonLinesAnalytics file(path, 213);
  // Set after the writer is built, so the state has to be looked at when an event is logged. Not
  // even an empty file may appear.
  engine::SetDataReadOnly("another copy of the game holds the folder");
  file.LogEvent("RateStar", Params{{"star", "1"}});
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
