// The practice table is the player's: the bottom side shows and plays the
// selected board, striker (picture, force, aim line, turn time), halo and
// puck set. The top side, a second person, plays the last opponent's
// striker and halo with the classic puck design that is not the player's.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../support/FirstStepSpeed.h"
#include "../../support/SelectedEquipment.h"
#include "ai/AI.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/hud/PlayerInfoView.h"
#include "game/practice/PracticeManager.h"
#include "game/practice/PracticePanel.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/shot/VirtualCue.h"
#include "game/shot/VirtualCueIcon.h"
#include "game/table/TableBoard.h"
#include "game/table/TableWorld.h"
#include "services/ApplicationManager.h"
#include "ui/PracticeScene.h"
#include "ui/Scenes.h"

namespace {

using selected_equipment::kBoard;
using selected_equipment::kHalo;
using selected_equipment::kPuck;
using selected_equipment::kStriker;
using selected_equipment::Picture;
constexpr int kTopStriker = 3;  // Cobalt Squall: aim 3, time 2
constexpr int kTopHalo = 1;     // Sapphire Aura

class PracticeEquipment : public ::testing::Test {
 protected:
  void Open(Mode mode, int puck = kPuck) {
    engine::ResetProcessState();
    engine::GameRandom().Seed(3);
    ShareClass::mode = mode;
    selected_equipment::OwnAndSelect(puck);
    AILogic::AI::striker = kTopStriker;  // the last match's opponent
    AILogic::AI::halo = kTopHalo;
    RegisterScenes(tree());
    ApplicationManager::Instance();
    tree().LoadScene(PracticeScene::kSceneName);
    RunFor(1.0);  // the bottom handle enters
  }
  void TearDown() override {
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
  PracticePanel& panel() { return *tree().Find("Canvas/PracticePanel")->GetComponent<PracticePanel>(); }
  PracticeManager& manager() { return *tree().Find("Canvas/PracticeManager")->GetComponent<PracticeManager>(); }
  std::string PuckPicture(BallType type) {
    for (const Ball* puck : GameLogic::balls)
      if (puck->type == type) return puck->sr->Path();
    return "no puck";
  }
  float TurnSeconds(PlayerInfoView& view) {
    return selected_equipment::TurnSeconds(view, [this](double seconds) { RunFor(seconds); });
  }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};

TEST_F(PracticeEquipment, TheBottomSideIsThePlayersSelection) {
  Open(Mode::Carrom);
  PracticePanel& table = panel();
  EXPECT_EQ(table.board->BoardImage().Path(), "Game/Board/Ebony Palace Board");
  EXPECT_EQ(Picture("Canvas/Background"), "Game/Board/Ebony Palace BG");
  EXPECT_EQ(Picture("Canvas/BottomSliderBg"), "Game/Board/Ebony Palace Slider");

  const std::string striker = "Game/Striker/Sunforged Tempest";
  EXPECT_EQ(Picture("Canvas/BottomSlider/Handle"), striker);
  EXPECT_EQ(table.shot->playerVCue->virtualCue->icon->Path(), striker);
  EXPECT_EQ(GameLogic::playerCue->sr->Path(), striker);
  EXPECT_EQ(table.shot->playerVCue->halo->Path(), "Game/Halo/Moonbeam");
  EXPECT_EQ(PuckPicture(BallType::White), "Game/Puck/Imperial Jade");
  EXPECT_EQ(table.playerInfo->puckImg->Path(), "Game/Puck/Imperial Jade");

  // Aim 5 and time 4: a 3.28 guide and a 36 s turn.
  EXPECT_NEAR(table.shot->aim->AimLineLength(), 3.28f, 1e-4f);
  EXPECT_NEAR(TurnSeconds(*table.playerInfo), 36.0f, 0.1f);

  // Force 5: a half-power shot straight up leaves at 29 × 0.5 × 1.5, read
  // after the first physics step (less the friction step's 0.2).
  const first_step::Reading shot = first_step::StrikeStraightUp(*table.shot, table.board->World(), [this] { Step(); });
  ASSERT_TRUE(shot.struck);
  ASSERT_NEAR(shot.stepSeconds, 0.02, 1e-6) << "one physics step";
  EXPECT_NEAR(shot.speed, shot.perUnitOfFactor * 1.5f, 0.01f);
}

TEST_F(PracticeEquipment, TheTopSidePlaysTheLastOpponentsStrikerWithTheOtherClassicPucks) {
  Open(Mode::Carrom);
  PracticePanel& table = panel();
  EXPECT_EQ(PuckPicture(BallType::Black), "Game/Puck/Ebony Classic");
  EXPECT_EQ(table.aiInfo->puckImg->Path(), "Game/Puck/Ebony Classic");
  EXPECT_EQ(table.shot->aiVCue->virtualCue->icon->Path(), "Game/Striker/Cobalt Squall");
  EXPECT_EQ(table.shot->aiVCue->halo->Path(), "Game/Halo/Sapphire Aura");
  EXPECT_EQ(Picture("Canvas/TopSlider/Handle"), "Game/Striker/Cobalt Squall");

  const float bottomTurn = TurnSeconds(*table.playerInfo);
  RunFor(34.5);  // the rest of the bottom side's turn runs out
  ASSERT_EQ(manager().SideToMove(), RoleType::AI);
  RunFor(1.0);
  // The one striker both sides shoot now shows the top side's; its guide
  // (aim 3) and turn (time 2) are that striker's: less time, a shorter turn.
  EXPECT_EQ(GameLogic::cue, GameLogic::playerCue);
  EXPECT_EQ(GameLogic::playerCue->sr->Path(), "Game/Striker/Cobalt Squall");
  EXPECT_NEAR(table.shot->aim->AimLineLength(), 2.76f, 1e-4f);
  const float topTurn = TurnSeconds(*table.aiInfo);
  EXPECT_NEAR(topTurn, 33.0f, 0.1f);
  EXPECT_NEAR(bottomTurn, 36.0f, 0.1f);
}

TEST_F(PracticeEquipment, PucksKeepTheirColoursApart) {
  // A player whose set is the classic black one: the top side takes the
  // classic white, so the two sides never look alike.
  Open(Mode::Carrom, 1);
  EXPECT_EQ(PuckPicture(BallType::White), "Game/Puck/Ebony Classic");
  EXPECT_EQ(PuckPicture(BallType::Black), "Game/Puck/Ivory Classic");

  // Freestyle scores by colour: the classic pair, as in a match; the board
  // and the striker are still the player's.
  Open(Mode::Freestyle);
  EXPECT_EQ(PuckPicture(BallType::White), "Game/Puck/Ivory Classic");
  EXPECT_EQ(PuckPicture(BallType::Black), "Game/Puck/Ebony Classic");
  EXPECT_EQ(panel().playerInfo->puckImg->Path(), "Game/Puck/Ivory Classic");
  EXPECT_EQ(panel().board->BoardImage().Path(), "Game/Board/Ebony Palace Board");
  EXPECT_EQ(GameLogic::playerCue->sr->Path(), "Game/Striker/Sunforged Tempest");
}

}  // namespace
