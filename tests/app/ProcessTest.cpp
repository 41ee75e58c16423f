// The two programs as a shell runs them: what a bad command line or script
// prints and the status it exits with, stopping a headless run by signal,
// the start-up of a run that opens the match table straight away, and the
// reminders a run leaves in the data folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {

const std::string kCarrom = CARROM_BINARY;
const std::string kSim = CARROM_SIM_BINARY;

// A fresh folder per test for data, scripts and screenshots.
class Programs : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("carrom_app_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path) << text;
    return path.string();
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Headless(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--seed", "3", "--data-dir", (dir_ / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  fs::path dir_;
};

// One line naming the fault, then exit status 2, from either program.
void ExpectOneLineAndStatus2(const ChildResult& result, const std::string& prefix, const std::string& message) {
  EXPECT_EQ(result.status, 2);
  const auto lines = result.ErrLines();
  ASSERT_EQ(lines.size(), 1u) << result.err;
  EXPECT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(message), std::string::npos) << lines[0];
}

TEST_F(Programs, BadCommandLinesGetOneLineAndStatus2) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case carrom[] = {
      {{"--level", "20", "--level", "30"}, "--level is given twice"},
      {{"--headless", "--headless"}, "--headless is given twice"},
      {{"--level", "0"}, "--level must be a whole number from 1 to 99"},
      {{"--fast"}, "unknown argument \"--fast\""},
      {{"--scene", "Nowhere"}, "unknown scene \"Nowhere\""},
      {Headless({"--script", dir_.string()}), "it is a folder, not a file"},
      {Headless({"--script", (dir_ / "missing.txt").string()}), "cannot read the script"},
  };
  for (const Case& c : carrom) {
    SCOPED_TRACE(c.message);
    ExpectOneLineAndStatus2(RunChild(kCarrom, c.args), "carrom: ", c.message);
  }
  // A data folder that cannot be used is no malformed argument (status 1), but still one line.
  const std::string file = Write("file", "");
  const ChildResult noFolder = RunChild(kCarrom, {"--headless", "--data-dir", file});
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_EQ(noFolder.ErrLines().size(), 1u) << noFolder.err;
  EXPECT_NE(noFolder.err.find("cannot use data folder " + file), std::string::npos) << noFolder.err;

  const std::vector<std::string> shot = {"shot", "--mode", "carrom", "--striker-x", "0", "--power", "1"};
  const auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = shot;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  const Case sim[] = {
      {{}, "no command given"},
      {with({"--dir", "0,1", "--seed", "-5"}), "--seed: '-5' is negative"},
      {with({"--dir", "1e38,1e38"}), "--dir: '1e38,1e38'"},
      {with({"--dir", "0,1", "--dir", "0,1"}), "--dir is given twice"},
      {with({"--dir", "0,1", "--layout", "1;0;0;0;1;0.1;0;0"}), "overlaps group 1"},
      {{"duel", "--mode", "carrom", "--levels", "5,5", "--matches", "1", "--seed", "-5"}, "--seed: '-5' is negative"},
  };
  for (const Case& c : sim) {
    SCOPED_TRACE(c.message);
    ExpectOneLineAndStatus2(RunChild(kSim, c.args), "carrom-sim", c.message);
  }
}

TEST_F(Programs, ScriptFaultsReadAsFileLineAndMessage) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"wait 0.1\ntap 10 10\n", ": line 2: unknown command \"tap\""},
      {"click 540\n", ": line 1: click X Y is missing its Y coordinate"},
      {"click 5000 -20\n", ": line 1: the point 5000 -20 lies outside the canvas"},
      // Found only when the line runs: the same shape.
      {"wait 0.1\nclick Canvas/Splash/Nowhere\n", ": line 2: no node at path \"Canvas/Splash/Nowhere\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string script = Write("script.txt", c.source);
    ExpectOneLineAndStatus2(RunChild(kCarrom, Headless({"--script", script})), "carrom: " + script, c.message);
  }
}

// A headless run reads no events; a signal must still stop it, at the next
// frame, through the normal quit path and with the shell's status for it.
TEST_F(Programs, SigtermAndSigintStopAHeadlessRun) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    fs::remove(dir_ / "ready.png");
    const std::string script = Write("long.txt", "screenshot " + (dir_ / "ready.png").string() + "\nwait 1000000\n");
    ChildProcess child(kCarrom, Headless({"--script", script}));
    // The screenshot says the run is past its start-up and inside the wait.
    for (int i = 0; i < 3000 && !fs::exists(dir_ / "ready.png"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(dir_ / "ready.png"));
    child.Signal(signal);
    bool timedOut = false;
    const ChildResult result = child.Wait(60.0, &timedOut);
    EXPECT_FALSE(timedOut) << "the run went on after the signal";
    EXPECT_FALSE(result.signaled) << "it died of the signal instead of stopping";
    EXPECT_EQ(result.status, 128 + signal);
    // Every file of the data folder is whole: no temporary file left behind.
    for (const auto& entry : fs::directory_iterator(dir_ / "data"))
      EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST_F(Programs, AMatchOpenedStraightAwayStartsLikeAnyOtherStart) {
  const std::string script = Write("match.txt", "wait 0.5\n");
  const ChildResult result = RunChild(kCarrom, Headless({"--scene", "Game", "--mode", "carrom", "--script", script}));
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string analytics = Read("data/analytics.jsonl");
  EXPECT_NE(analytics.find("\"NetworkConnect\""), std::string::npos) << analytics;
  // No stake was entered: the table is no match against the opponent.
  EXPECT_EQ(analytics.find("\"GameModeBetSelect\""), std::string::npos) << "no bet was placed";
  EXPECT_NE(Read("data/data.json").find("\"played\":0"), std::string::npos) << "no match was counted";
  EXPECT_NE(Read("data/prefs.json").find("FirstEnterGame"), std::string::npos);
}

TEST_F(Programs, AGameLeftByAPlayerOfSomeMatchesLeavesItsRemindersInTheDataFolder) {
  // The first run makes the save; the second finds a player of six matches
  // and, quitting, schedules the reminders where a person can see them.
  const std::string script = Write("short.txt", "wait 0.2\n");
  ASSERT_EQ(RunChild(kCarrom, Headless({"--script", script})).status, 0);
  std::string save = Read("data/data.json");
  const std::string played = "\"played\":0";
  const auto at = save.find(played);
  ASSERT_NE(at, std::string::npos) << save;
  save.replace(at, played.size(), "\"played\":6");
  Write("data/data.json", save);
  const ChildResult result = RunChild(kCarrom, Headless({"--script", script}));
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string reminders = Read("data/reminders.json");
  EXPECT_NE(reminders.find("\"title\": \"Carrom\""), std::string::npos) << reminders;
}

}  // namespace
