#include "ui/PracticeScene.h"

#include "ai/AI.h"
#include "engine/node/Node.h"
#include "game/GameLogic.h"
#include "game/practice/PracticeManager.h"
#include "game/practice/PracticePanel.h"
#include "game/shot/GameManagerBase.h"
#include "ui/TableScene.h"
#include "ui/coach/CoachHint.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PracticeClearPopup.h"

void PracticeScene::BuildScene(engine::Node& root) {
  engine::Node& canvas = table_scene::CreateCanvas(root);
  PracticePanel& panel = PracticePanel::Build(canvas);
  PracticeManager& manager = canvas.AddChild("PracticeManager").AddComponent<PracticeManager>();
  manager.pp = &panel;
  // The top side plays the striker and halo of the last match's opponent:
  // its look, aim line and turn time.
  panel.aiStrikerIndex = AILogic::AI::striker;
  panel.aiHaloIndex = AILogic::AI::halo;
  // The coach helps whichever side is to move: both are people learning.
  CoachHint& hint = CoachHint::Build(canvas, *panel.board, table_scene::kHintPlaces);
  hint.sideToMove = [&manager] { return manager.SideToMove(); };
  hint.rules = [&manager]() -> const GameLogic* { return manager.gl.get(); };
  hint.playerMayAsk = [&manager] {
    return GameManagerBase::canCtrl && manager.gl && !manager.gl->gameOver && GameLogic::IsAllBallStatic();
  };
  table_scene::PauseWhilePopupsOpen(PopupManager::Create(canvas));
  canvas.AddComponent<PracticeScene>();

  // The table's settings button and the end of the match lead to this
  // scene's popups.
  table_scene::InstallSettingsButton();
  GameLogic::onMatchDecided = [](bool bottomWon) { PracticeClearPopup::Open(bottomWon); };
}

void PracticeScene::OnESCBtnClick() { table_scene::ShowSettings(); }

void PracticeScene::OnDestroy() {
  table_scene::ReleaseHooks();
  SceneCtrl::OnDestroy();
}
