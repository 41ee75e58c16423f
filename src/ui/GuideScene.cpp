#include "ui/GuideScene.h"

#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "ui/scene/SceneManager.h"

void Guide::BuildScene(engine::Node& root) {
  engine::Node& canvas = root.AddChild("Canvas");
  canvas.SetSize({1080, 1920});
  // The home scene's backdrop, so the one frame before Home is not blank.
  canvas.AddComponent<engine::Image>("Sprites/Home/Background").SetRaycastTarget(false);
  canvas.AddComponent<Guide>();
}

void Guide::Start() { SceneManager::LoadScene("Home"); }

void Guide::OnESCBtnClick() { SceneManager::LoadScene("Home"); }
