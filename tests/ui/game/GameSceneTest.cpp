#include "ui/GameScene.h"

#include <gtest/gtest.h>

#include "ai/AI.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Button.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "engine/node/Toggle.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/match/GameManager.h"
#include "game/match/GamePanel.h"
#include "game/MatchInfo.h"
#include "game/hud/TestObj.h"
#include "game/shot/GameManagerBase.h"
#include "game/table/LayoutTools.h"
#include "ui/QuitRequest.h"
#include "ui/Scenes.h"

namespace {

// The match scene, headless, at 60 frames a second, with the opponent to open.
class Match : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(11);
    ShareClass::mode = GetParam();
    AILogic::AI::level = 20;
    // Reading the first mover alternates it: make the scene's read the opponent's.
    while (!GameData::PlayerFirst()) {
    }
    EventManager::StartListening(table_events::kOverControl, EventCallback<>(this, &Match::OnOverControl));
    RegisterScenes(tree());
    tree().LoadScene(GameScene::kSceneName);
    Step();
    Step();
  }
  void TearDown() override {
    EventManager::StopListening(table_events::kOverControl, EventCallback<>(this, &Match::OnOverControl));
    tree().LoadScene("Splash");
    Step();
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }
  void OnOverControl() {
    ++strikes_;
    strikerMoving_ = GameLogic::aiCue != nullptr && GameLogic::aiCue->GetNode().ActiveSelf();
  }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  void Step() { loop_.Step(1.0f / 60.0f); }
  GameManager& manager() { return *tree().Find("Canvas/GameManager")->GetComponent<GameManager>(); }
  // The player's turn without playing the opponent's break first.
  void StopTheOpponentAndHandThePlayerTheTurn() {
    manager().gl->matchInfo.ChangeTurn();
    MatchInfo::exchange = true;
    EventManager::TriggerEvent(table_events::kTurnOver);
    const double end = engine::GameTime().Time() + 5.0;
    while (!GameManagerBase::canCtrl && engine::GameTime().Time() < end) Step();
    ASSERT_TRUE(GameManagerBase::canCtrl);
  }
  engine::Slider& slider() { return *tree().Find("Canvas/Slider")->GetComponent<engine::Slider>(); }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
  int strikes_ = 0;
  bool strikerMoving_ = false;
};

TEST_P(Match, TheOpponentOpensAndStrikesWhileThePlayersSliderStaysLockedUntilTheTurnPasses) {
  ASSERT_FALSE(manager().playerFirst);
  // The opponent thinks, slides, aims and strikes its break on its own.
  const double start = engine::GameTime().Time();
  while (strikes_ == 0 && engine::GameTime().Time() < start + 30.0) {
    Step();
    ASSERT_FALSE(GameManagerBase::canCtrl);
    ASSERT_FALSE(slider().Interactable());
  }
  ASSERT_EQ(strikes_, 1) << "the opponent never struck";
  EXPECT_TRUE(strikerMoving_);

  // Its turns go on until one passes the turn to the player.
  const double waitEnd = engine::GameTime().Time() + 240.0;
  while (manager().SideToMove() == RoleType::AI && !manager().gl->gameOver &&
         engine::GameTime().Time() < waitEnd) {
    Step();
    if (manager().SideToMove() == RoleType::AI) {
      ASSERT_FALSE(slider().Interactable());
    }
  }
  if (manager().gl->gameOver) GTEST_SKIP() << "the opponent cleared the board in one go";
  ASSERT_EQ(manager().SideToMove(), RoleType::Player);
  const double arrive = engine::GameTime().Time() + 2.0;
  while (!GameManagerBase::canCtrl && engine::GameTime().Time() < arrive) Step();
  EXPECT_TRUE(GameManagerBase::canCtrl);
  EXPECT_TRUE(slider().Interactable());
}

TEST_P(Match, ADecidedMatchShowsWhoWonAndBackLeaves) {
  manager().gl->Win();
  Step();
  ASSERT_NE(tree().Find("Canvas/MatchResult"), nullptr);
  const int before = QuitRequest::Count();
  tree().BackKey();
  Step();
  EXPECT_EQ(QuitRequest::Count(), before + 1);
}

TEST_P(Match, TestToolsShowOnlyInTestModeAndAutoSaveKeepsTheLayoutAsTheOpponentMoves) {
  engine::Node& bar = *tree().Find("Canvas/TestMode");
  EXPECT_FALSE(bar.ActiveSelf());
  ShareClass::isTest = true;
  EventManager::TriggerEvent(TestObj::kTestModeChange);
  EXPECT_TRUE(bar.ActiveSelf());

  // The switch is the stored setting.
  manager().autoSaveToggle->SetIsOn(true);
  EXPECT_TRUE(GameData::AutoSave());
  ASSERT_FALSE(engine::Prefs().HasKey(LayoutTools::kPrefsKey));
  // The opponent moves again: its turn starts with the layout saved.
  ASSERT_EQ(manager().SideToMove(), RoleType::AI);
  MatchInfo::exchange = false;
  EventManager::TriggerEvent(table_events::kTurnOver);
  EXPECT_EQ(engine::Prefs().GetString(LayoutTools::kPrefsKey), LayoutTools::Current());
  EXPECT_FALSE(LayoutTools::Current().empty());

  // Reset waits for the player's turn; Win does not.
  manager().TestReset();
  EXPECT_EQ(manager().SideToMove(), RoleType::AI);
  bar.Find("Win")->GetComponent<engine::Button>()->Click();
  Step();
  EXPECT_TRUE(manager().gl->gameOver);
  EXPECT_NE(tree().Find("Canvas/MatchResult"), nullptr);
}

TEST_P(Match, OnThePlayersTurnTestToolsLoadASavedLayoutAndResetTheTable) {
  const std::size_t standard = GameLogic::balls.size();
  StopTheOpponentAndHandThePlayerTheTurn();
  engine::Prefs().SetString(LayoutTools::kPrefsKey, "2;1.5;-1;0;1;-2;0.5;0");
  manager().TestLoadLayout();
  ASSERT_EQ(GameLogic::balls.size(), 2u);
  EXPECT_EQ(GameLogic::cue, GameLogic::playerCue);
  EXPECT_NEAR(GameLogic::balls[0]->LocalPosition().x, 1.5f, 1e-4f);

  // A malformed or impossible entry leaves the table as it is and says why.
  std::vector<std::string> tips;
  const EventCallback<std::string> onTip(this, "tips", [&](std::string tip) { tips.push_back(std::move(tip)); });
  EventManager::StartListening(table_events::kGameTip, onTip);
  for (const char* entry : {"2;1.5;oops;0", "2;1.5;-1;0;2;1.5;-1;0"}) {
    engine::Prefs().SetString(LayoutTools::kPrefsKey, entry);
    manager().TestLoadLayout();
    EXPECT_EQ(GameLogic::balls.size(), 2u) << entry;
  }
  EventManager::StopListening(table_events::kGameTip, onTip);
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[1].rfind("could not load the layout: layout group 2", 0), 0u) << tips[1];
  EXPECT_NE(tips[1].find("overlaps group 1"), std::string::npos) << tips[1];

  manager().TestReset();
  EXPECT_EQ(GameLogic::balls.size(), standard);
  EXPECT_EQ(manager().SideToMove(), RoleType::Player);
  EXPECT_EQ(manager().gl->matchInfo.player.score, 0);
  EXPECT_TRUE(GameManagerBase::canCtrl);
}

TEST_P(Match, TheOpponentsPanelShowsTheMatchedOpponentWhenShown) {
  AILogic::AI::name = "Meera Pillai";
  engine::Node& panel = *tree().Find("Canvas/AIInfo");
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(panel.Find("Name")->GetComponent<engine::Text>()->String(), "Meera Pillai");
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, Match, ::testing::Values(Mode::Carrom, Mode::Freestyle, Mode::DiscPool),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
