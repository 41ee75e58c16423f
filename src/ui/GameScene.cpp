#include "ui/GameScene.h"

#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "game/GameLogic.h"
#include "game/hud/HudBuild.h"
#include "game/hud/HudText.h"
#include "game/hud/TestModeBar.h"
#include "match/GameManager.h"
#include "match/GamePanel.h"
#include "ui/QuitRequest.h"
#include "ui/TableScene.h"
#include "ui/popup/PopupManager.h"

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
  table_scene::PauseWhilePopupsOpen(PopupManager::Create(canvas));
  GameScene& scene = canvas.AddComponent<GameScene>();

  table_scene::InstallSettingsButton();
  // The result screen takes this over once it exists; until then the
  // decided match ends in a plain notice over the table.
  const std::weak_ptr<void> life = canvas.LifeToken();
  GameLogic::onMatchDecided = [&scene, life](bool playerWon) {
    if (!life.expired()) scene.ShowResult(playerWon);
  };
}

void GameScene::ShowResult(bool playerWon) {
  decided_ = true;
  engine::Node& canvas = GetNode();
  if (engine::Node* old = canvas.Find("MatchResult")) old->Destroy();
  engine::Node& result = canvas.AddChild("MatchResult");
  result.SetSize({1080, 1920});
  result.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 0.55f});
  hud_build::AddImage(result, "Panel", "Sprites/Table/Notice", {0, 0}, {900, 420});
  engine::Text& title = hud_build::AddText(
      result, "Title", hud_text::Localize(playerWon ? "You won the match!" : "The opponent won the match!"), {0, 60},
      {820, 120}, 64, hud_build::kGold);
  title.SetFont("Bold");
  title.SetOutline(hud_build::kInk);
  title.SetFit(true);
  hud_build::AddText(result, "Hint", hud_text::Localize("Press Back to leave the table"), {0, -90}, {820, 80}, 40,
                     hud_build::kCream)
      .SetFit(true);
}

void GameScene::OnESCBtnClick() {
  if (decided_) {
    SceneFlow::GoHome();
    return;
  }
  table_scene::ShowSettings();
}

void GameScene::OnDestroy() {
  table_scene::ReleaseHooks();
  SceneCtrl::OnDestroy();
}
