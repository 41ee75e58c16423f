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
#include "engine/node/Slider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/match/GameManager.h"
#include "game/match/GamePanel.h"
#include "game/shot/GameManagerBase.h"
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

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, Match, ::testing::Values(Mode::Carrom, Mode::Freestyle, Mode::DiscPool),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
