// The game's start-up is the same whether the first scene is the splash or
// the match table that a command line opens straight away.

#include "ui/StartUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/AI.h"
#include "core/ShareClass.h"
#include "data/AnalyticsBackend.h"
#include "data/AnalyticsManager.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "ui/GameScene.h"
#include "ui/Scenes.h"
#include "ui/Splash.h"

namespace {

// Keeps the name of each logged event and drops its parameters. The list belongs to the fixture
// and is held by reference, so it must outlive the backend.
class RecordingAnalytics final : public AnalyticsBackend {
 public:
  explicit RecordingAnalytics(std::vector<std::string>& names) : names_(names) {}
  void LogEvent(const std::string& name, const std::optional<AnalyticsParams>&) override { names_.push_back(name); }

 private:
  std::vector<std::string>& names_;
};

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    // The backend goes in after the reset and before a test calls Run, so the events of start-up
    // itself are recorded.
    AnalyticsManager::SetBackend(std::make_unique<RecordingAnalytics>(events_));
    RegisterScenes(tree());
  }
  void TearDown() override {
    // A match may still be open here, so the splash replaces it first, and the zero-length step
    // lets the load happen before the process state is reset.
    tree().LoadScene(Splash::kSceneName);
    loop_.Step(0.0f);
    engine::ResetProcessState();
  }
  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  void RunFor(double seconds) {
    const double end = engine::GameTime().Time() + seconds;
    while (engine::GameTime().Time() < end - 1e-9) loop_.Step(1.0f / 60.0f);
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(events_.begin(), events_.end(), name)); }

  std::vector<std::string> events_;
  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};

TEST_F(StartUpTest, AMatchOpenedWithoutTheSplashRunsTheSameServices) {
  StartUp::Run({Mode::Freestyle, std::nullopt, false});
  // Entered for a stake, as the matching screen does before the table.
  GameData::EnterStakedMatch(ShareClass::pledge, 0);
  tree().LoadScene(GameScene::kSceneName);
  RunFor(0.5);

  EXPECT_EQ(AILogic::AI::level, 1) << "no level given: the default opponent";
  EXPECT_EQ(ShareClass::mode, Mode::Freestyle);
  EXPECT_TRUE(engine::Prefs().HasKey("FirstInstall"));
  EXPECT_TRUE(engine::Prefs().HasKey("FirstEnterGame"));
  EXPECT_EQ(Count("NetworkConnect"), 1);
  // The match counts: the player's data listens from start-up on.
  EXPECT_EQ(GameData::stats().played, 1);
  EXPECT_EQ(Count("GameModeBetSelect"), 1);
}

TEST_F(StartUpTest, RunsOnceAndTheSplashStillSendsAFirstStartToTheTutorial) {
  StartUp::Run({std::nullopt, 30, true});
  // FirstEntry keeps the answer taken during Run: the key exists by the next line, yet this still
  // says true.
  EXPECT_TRUE(StartUp::FirstEntry()) << "read before the player's data marked the entry";
  EXPECT_TRUE(engine::Prefs().HasKey("FirstEnterGame"));
  EXPECT_EQ(AILogic::AI::level, 30);
  EXPECT_TRUE(ShareClass::isTest);

  // The splash's own call changes nothing.
  tree().LoadScene(Splash::kSceneName);
  loop_.Step(0.0f);
  EXPECT_EQ(AILogic::AI::level, 30);
  // Events pile up over the whole test, so a second connect from the splash would make this 2.
  EXPECT_EQ(Count("NetworkConnect"), 1);
  EXPECT_TRUE(StartUp::FirstEntry());

  // A later start finds the mark kept from an earlier one.
  engine::ResetProcessState();
  // The reset lets Run work a second time, and the key has to be set before it, since Run is where
  // the first entry is decided.
  engine::Prefs().SetInt("FirstEnterGame", 1);
  StartUp::Run();
  EXPECT_FALSE(StartUp::FirstEntry());
}

}  // namespace
