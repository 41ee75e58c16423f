#include "services/ApplicationManager.h"
#include "ui/coach/CoachHint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/practice/PracticeManager.h"
#include "game/practice/PracticePanel.h"
#include "game/shot/GameManagerBase.h"
#include "game/shot/ShotInput.h"
#include "match/GameManager.h"
#include "ui/GameScene.h"
#include "ui/PracticeScene.h"
#include "ui/Scenes.h"
#include "ui/TableScene.h"
#include "ui/coach/CoachGhost.h"

namespace {

using engine::Vector2;

// A table scene, headless, at 60 frames a second. The coach searches on a
// thread of its own in real time, so waiting for its shot gives it a little
// wall time each frame.
class CoachAtTheTable : public ::testing::Test {
 protected:
  void Open(const char* scene, bool opponentFirst = false) {
    engine::ResetProcessState();
    // Reading the first mover alternates it: make the scene's read the opponent's.
    if (opponentFirst)
      while (!GameData::PlayerFirst()) {
      }
    engine::GameRandom().Seed(3);
    ShareClass::mode = Mode::Carrom;
    RegisterScenes(tree());
    ApplicationManager::Instance();  // the app hands the back key to the scenes
    tree().LoadScene(scene);
    Step();
    Step();
  }
  void TearDown() override {
    tree().LoadScene("Splash");
    Step();
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }
  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  void Step() {
    loop_.Step(1.0f / 60.0f);
    tree().EndFrame();
  }
  void RunFor(double seconds) {
    for (long frames = std::lround(seconds * 60.0); frames > 0; --frames) Step();
  }
  CoachHint& hint() { return *tree().Find("Canvas/CoachHint")->GetComponent<CoachHint>(); }
  engine::Node& ghostNode() { return hint().ghost->GetNode(); }
  bool LineShown() { return hint().line->GetNode().ActiveInHierarchy(); }
  // Frames until the coach's shot shows (at most 5 s of game time).
  bool WaitForTheHint() {
    for (int frames = 0; frames < 300 && !hint().Showing(); ++frames) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Step();
    }
    return hint().Showing();
  }
  void Press() {
    hint().button->Click();
    Step();
  }
  static Vector2 BoardToCanvas(Vector2 board) {
    const float unit = PracticePanel::kUnit;
    return {540.0f + board.x * unit, 960.0f - (board.y + PracticePanel::kBoardY) * unit};
  }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};

TEST_F(CoachAtTheTable, TheHintShowsAfterThePressAndGoesWithASecondPressOrTheKey) {
  Open(PracticeScene::kSceneName);
  RunFor(1.0);
  ASSERT_TRUE(GameManagerBase::canCtrl);
  EXPECT_TRUE(hint().button->IsInteractable());
  EXPECT_FALSE(ghostNode().ActiveSelf());

  Press();
  EXPECT_TRUE(hint().Searching());
  EXPECT_TRUE(LineShown()) << "the line says the coach is thinking";
  EXPECT_EQ(hint().line->String(), "The coach is thinking...");
  ASSERT_TRUE(WaitForTheHint());
  EXPECT_FALSE(hint().Searching());
  // On the bottom baseline, aimed up the board, with its line of text.
  EXPECT_FLOAT_EQ(ghostNode().LocalPosition().y, -3.5f);
  EXPECT_LE(std::abs(ghostNode().LocalPosition().x), 2.8f);
  EXPECT_GT(hint().ghost->power->FillAmount(), 0.0f);
  EXPECT_TRUE(LineShown());
  EXPECT_NE(hint().line->String(), "The coach is thinking...");

  Press();
  EXPECT_FALSE(hint().Showing());
  EXPECT_FALSE(LineShown());

  // The H key asks as the button does, and takes the hint away again.
  tree().KeyLetter('H');
  Step();
  EXPECT_TRUE(hint().Searching());
  ASSERT_TRUE(WaitForTheHint());
  tree().KeyLetter('h');
  Step();
  EXPECT_FALSE(hint().Showing());
  EXPECT_FALSE(hint().Searching());
}

TEST_F(CoachAtTheTable, AStrikeOrAPassedTurnTakesTheHintAway) {
  Open(PracticeScene::kSceneName);
  RunFor(1.0);
  Press();
  ASSERT_TRUE(WaitForTheHint());
  // A gentle shot into the bottom cushion.
  PracticePanel& panel = *tree().Find("Canvas/PracticePanel")->GetComponent<PracticePanel>();
  const Vector2 start = BoardToCanvas(panel.shot->GetVirtualCueLocalPos().XY());
  const Vector2 to = start + Vector2{0, -0.9f * PracticePanel::kUnit};
  tree().PointerDown(start);
  Step();
  tree().PointerMove(to);
  Step();
  tree().PointerUp(to);
  Step();
  ASSERT_FALSE(GameManagerBase::canCtrl) << "struck";
  EXPECT_FALSE(hint().Showing());
  Step();
  EXPECT_FALSE(hint().button->IsInteractable()) << "no hint while pieces roll";

  // The top side to move: it may ask, and the ghost stands on its baseline.
  PracticeManager& manager = *tree().Find("Canvas/PracticeManager")->GetComponent<PracticeManager>();
  for (int frames = 0; frames < 900 && !(GameManagerBase::canCtrl && manager.SideToMove() == RoleType::AI);
       ++frames)
    Step();
  ASSERT_EQ(manager.SideToMove(), RoleType::AI);
  Step();
  Press();
  EXPECT_TRUE(hint().Searching());
  ASSERT_TRUE(WaitForTheHint());
  EXPECT_FLOAT_EQ(ghostNode().LocalPosition().y, 3.5f);
  // The lamp and its line moved over to the top side's slider and baseline.
  EXPECT_FLOAT_EQ(hint().button->GetNode().LocalPosition().y, table_scene::kHintPlaces.topButton.y);
  EXPECT_FLOAT_EQ(hint().linePill()->LocalPosition().y, table_scene::kHintPlaces.topLine.y);
  // The top side lets its time run out: the turn passes and the hint goes.
  RunFor(46.0);
  ASSERT_EQ(manager.SideToMove(), RoleType::Player);
  EXPECT_FALSE(hint().Showing());
  EXPECT_FALSE(LineShown());
}

TEST_F(CoachAtTheTable, APieceMovedDuringTheSearchCancelsIt) {
  Open(PracticeScene::kSceneName);
  RunFor(1.0);
  Press();
  ASSERT_TRUE(hint().Searching());
  ASSERT_FALSE(GameLogic::balls.empty());
  Ball& piece = *GameLogic::balls.front();
  piece.SetLocalPosition(piece.LocalPosition() + engine::Vector3{0.0f, 0.5f, 0.0f});
  Step();
  EXPECT_FALSE(hint().Searching());
  EXPECT_FALSE(LineShown());
  // The cancelled search's shot never shows.
  for (int frames = 0; frames < 60; ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Step();
    ASSERT_FALSE(hint().Showing());
  }
}

TEST_F(CoachAtTheTable, AStakedMatchOffersItInTestModeOnlyAndNeverOnTheOpponentsTurn) {
  Open(GameScene::kSceneName, true);
  EXPECT_FALSE(tree().Find("Canvas/HintButton")->ActiveInHierarchy()) << "off outside test mode";

  ShareClass::isTest = true;
  Step();
  ASSERT_TRUE(tree().Find("Canvas/HintButton")->ActiveInHierarchy());
  GameManager& manager = *tree().Find("Canvas/GameManager")->GetComponent<GameManager>();
  ASSERT_EQ(manager.SideToMove(), RoleType::AI);
  EXPECT_FALSE(hint().button->IsInteractable());
  Press();
  tree().KeyLetter('h');
  Step();
  EXPECT_FALSE(hint().Searching());
  EXPECT_FALSE(hint().Showing());
}

}  // namespace
