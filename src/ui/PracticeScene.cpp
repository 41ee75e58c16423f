#include "ui/PracticeScene.h"

#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "game/GameLogic.h"
#include "game/hud/GamePanelBase.h"
#include "game/practice/PracticeManager.h"
#include "game/practice/PracticePanel.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/PracticeClearPopup.h"

namespace {

void ShowSettings() {
  if (PopupManager* manager = PopupManager::Instance()) manager->Show(PopupType::SettingGame);
}

}  // namespace

void PracticeScene::BuildScene(engine::Node& root) {
  RegisterPopupTemplates();
  engine::Node& canvas = root.AddChild("Canvas");
  canvas.SetSize({1080, 1920});
  PracticePanel& panel = PracticePanel::Build(canvas);
  PracticeManager& manager = canvas.AddChild("PracticeManager").AddComponent<PracticeManager>();
  manager.pp = &panel;
  PopupManager::Create(canvas);
  canvas.AddComponent<PracticeScene>();

  // The table's settings button and the end of the match lead to this
  // scene's popups.
  GamePanelBase::settingRequest = &ShowSettings;
  GameLogic::onMatchDecided = [](bool bottomWon) { PracticeClearPopup::Open(bottomWon); };
}

void PracticeScene::Update(float deltaTime) {
  (void)deltaTime;
  if (!GetNode().Tree().BackPressedThisFrame()) return;
  if (PopupManager* manager = PopupManager::Instance()) {
    manager->RouteBackKey([this] { OnESCBtnClick(); });
  } else {
    OnESCBtnClick();
  }
}

void PracticeScene::OnESCBtnClick() { ShowSettings(); }

void PracticeScene::OnDestroy() {
  GamePanelBase::settingRequest = nullptr;
  GameLogic::onMatchDecided = nullptr;
}
