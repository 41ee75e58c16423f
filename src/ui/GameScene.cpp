#include "ui/GameScene.h"

#include "engine/node/Node.h"
#include "game/GameLogic.h"
#include "game/hud/HudBuild.h"
#include "game/hud/TestModeBar.h"
#include "match/GameManager.h"
#include "match/GamePanel.h"
#include "core/ShareClass.h"
#include "game/shot/GameManagerBase.h"
#include "ui/TableScene.h"
#include "ui/coach/CoachHint.h"
#include "ui/popup/PopupManager.h"
#include "ui/result/ClearPopup.h"

void GameScene::BuildScene(engine::Node& root) {
  engine::Node& canvas = table_scene::CreateCanvas(root);
  GamePanel& panel = GamePanel::Build(canvas);
  GameManager& manager = canvas.AddChild("GameManager").AddComponent<GameManager>();
  manager.gp = &panel;
  // Test mode's tools, between the opponent's panel and the board.
  manager.autoSaveToggle = &TestModeBar::Build(
      canvas, 548.0f,
      {[&manager] { manager.TestWin(); }, [&manager] { manager.TestCopyLayout(); },
       [&manager] { manager.TestSaveLayout(); }, [&manager] { manager.TestLoadLayout(); },
       [&manager] { manager.TestReset(); }});
  // In a staked match the coach is a test-mode tool: coins are at stake and
  // the opponent has no coach of its own.
  CoachHint& hint = CoachHint::Build(canvas, *panel.board, table_scene::kMatchHintPlaces);
  // Not once the match is over: the result stands where the table was.
  hint.offered = [&manager] { return ShareClass::isTest && !(manager.gl && manager.gl->gameOver); };
  hint.sideToMove = [&manager] { return manager.SideToMove(); };
  hint.rules = [&manager]() -> const GameLogic* { return manager.gl.get(); };
  hint.playerMayAsk = [&manager] {
    return GameManagerBase::canCtrl && manager.gl && !manager.gl->gameOver &&
           manager.SideToMove() == RoleType::Player && GameLogic::IsAllBallStatic();
  };
  table_scene::PauseWhilePopupsOpen(PopupManager::Create(canvas));
  GameScene& scene = canvas.AddComponent<GameScene>();

  table_scene::InstallSettingsButton();
  ClearPopup::BeginTable();
  const std::weak_ptr<void> life = canvas.LifeToken();
  GameLogic::onMatchDecided = [&scene, life](bool playerWon) {
    if (!life.expired()) scene.OnMatchDecided(playerWon);
  };
}

void GameScene::OnMatchDecided(bool playerWon) {
  decided_ = true;
  ClearPopup::Open(playerWon);
}

void GameScene::OnESCBtnClick() {
  // Also in the moments between the decision and the result screen: the
  // result is paid already, and leaving now would skip its screen.
  table_scene::ShowSettings();
}

void GameScene::OnDestroy() {
  table_scene::ReleaseHooks();
  SceneCtrl::OnDestroy();
}
