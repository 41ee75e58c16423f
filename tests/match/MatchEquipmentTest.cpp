// The match table shows and uses what the player selected for it: the
// board, the striker (its picture, its force in the shot, its aim line and
// its turn time), the halo and the puck set; the opponent's side shows the
// opponent's own.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/FirstStepSpeed.h"
#include "../support/SelectedEquipment.h"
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
#include "game/shot/Aim.h"
#include "game/shot/GameManagerBase.h"
#include "game/shot/ShotInput.h"
#include "game/shot/VirtualCue.h"
#include "game/shot/VirtualCueIcon.h"
#include "game/table/TableBoard.h"
#include "game/table/TableWorld.h"
#include "match/GamePanel.h"
#include "services/ApplicationManager.h"
#include "ui/GameScene.h"
#include "ui/Scenes.h"

namespace {

using selected_equipment::kBoard;
using selected_equipment::kHalo;
using selected_equipment::kPuck;
using selected_equipment::kStriker;
using selected_equipment::Picture;

class MatchEquipment : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(5);
    ShareClass::mode = Mode::Carrom;
    selected_equipment::OwnAndSelect();
    AILogic::AI::level = 20;
    AILogic::AI::striker = 3;  // Cobalt Squall
    AILogic::AI::halo = 1;     // Sapphire Aura
    AILogic::AI::puck = 3;     // Onyx Mosaic
    // The scene's read of the first mover gives the player.
    while (GameData::PlayerFirst()) {
    }
    RegisterScenes(tree());
    ApplicationManager::Instance();
    tree().LoadScene(GameScene::kSceneName);
    RunFor(1.0);  // the opening: the player's handle on the baseline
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
  GamePanel& panel() { return *tree().Find("Canvas/GamePanel")->GetComponent<GamePanel>(); }
  float TurnSeconds(PlayerInfoView& view) {
    return selected_equipment::TurnSeconds(view, [this](double seconds) { RunFor(seconds); });
  }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};

TEST_F(MatchEquipment, TheTableShowsAndPlaysThePlayersSelection) {
  ASSERT_TRUE(GameManagerBase::canCtrl) << "the player opens";
  GamePanel& table = panel();

  // The board, its background and the slider's track.
  EXPECT_EQ(table.board->BoardImage().Path(), "Game/Board/Ebony Palace Board");
  EXPECT_EQ(Picture("Canvas/Background"), "Game/Board/Ebony Palace BG");
  EXPECT_EQ(Picture("Canvas/SliderBg"), "Game/Board/Ebony Palace Slider");

  // The striker on the slider's grip, the handle, the struck piece; the halo.
  const std::string striker = "Game/Striker/Sunforged Tempest";
  EXPECT_EQ(Picture("Canvas/Slider/Handle"), striker);
  EXPECT_EQ(table.shot->playerVCue->virtualCue->icon->Path(), striker);
  EXPECT_EQ(GameLogic::playerCue->sr->Path(), striker);
  EXPECT_EQ(table.shot->playerVCue->halo->Path(), "Game/Halo/Moonbeam");
  // The opponent's side keeps its own.
  EXPECT_EQ(table.shot->aiVCue->virtualCue->icon->Path(), "Game/Striker/Cobalt Squall");
  EXPECT_EQ(table.shot->aiVCue->halo->Path(), "Game/Halo/Sapphire Aura");
  EXPECT_EQ(GameLogic::aiCue->sr->Path(), "Game/Striker/Cobalt Squall");

  // The pucks on the board and in the side panels.
  ASSERT_FALSE(GameLogic::whiteBalls.empty());
  for (const Ball* puck : GameLogic::whiteBalls) {
    if (puck->type == BallType::White) {
      EXPECT_EQ(puck->sr->Path(), "Game/Puck/Imperial Jade");
    }
  }
  for (const Ball* puck : GameLogic::blackBalls) {
    if (puck->type == BallType::Black) {
      EXPECT_EQ(puck->sr->Path(), "Game/Puck/Onyx Mosaic");
    }
  }
  EXPECT_EQ(table.playerInfo->puckImg->Path(), "Game/Puck/Imperial Jade");
  EXPECT_EQ(table.aiInfo->puckImg->Path(), "Game/Puck/Onyx Mosaic");

  // Aim 5: a guide line of 1.98 + 5 × 0.26; time 4: a turn of 36 s.
  EXPECT_NEAR(table.shot->aim->AimLineLength(), 3.28f, 1e-4f);
  EXPECT_NEAR(TurnSeconds(*table.playerInfo), 36.0f, 0.1f);

  // Force 5: the strike is 29 × power × 1.5. A half-power shot straight up,
  // read after the first physics step (the friction step takes 0.2 off).
  const first_step::Reading shot = first_step::StrikeStraightUp(*table.shot, table.board->World(), [this] { Step(); });
  ASSERT_TRUE(shot.struck);
  ASSERT_NEAR(shot.stepSeconds, 0.02, 1e-6) << "one physics step";
  EXPECT_NEAR(shot.speed, shot.perUnitOfFactor * 1.5f, 0.01f);
}

}  // namespace
