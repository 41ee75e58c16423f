#include "ui/TableScene.h"

#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "game/GameLogic.h"
#include "game/hud/GamePanelBase.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PopupTemplates.h"

namespace table_scene {

engine::Node& CreateCanvas(engine::Node& root) {
  RegisterPopupTemplates();
  engine::Node& canvas = root.AddChild("Canvas");
  canvas.SetSize({1080, 1920});
  return canvas;
}

void InstallSettingsButton() { GamePanelBase::settingRequest = &ShowSettings; }

void ShowSettings() {
  if (PopupManager* manager = PopupManager::Instance()) manager->Show(PopupType::SettingGame);
}

void RouteBackKey(engine::Node& sceneNode, const std::function<void()>& onBack) {
  if (!sceneNode.Tree().BackPressedThisFrame()) return;
  if (PopupManager* manager = PopupManager::Instance()) {
    manager->RouteBackKey(onBack);
  } else {
    onBack();
  }
}

void ReleaseHooks() {
  GamePanelBase::settingRequest = nullptr;
  GameLogic::onMatchDecided = nullptr;
}

}  // namespace table_scene
