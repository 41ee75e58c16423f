/*
 * Asks the scene tree every frame whether back was pressed and passes a press to SceneManager.
 */
#include "ui/scene/BackKeyRoute.h"

#include "engine/node/Component.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "ui/scene/SceneManager.h"

namespace {

class BackKeyRouter : public engine::Component {
 protected:
  void Update(float deltaTime) override {
    (void)deltaTime;
    if (GetNode().Tree().BackPressedThisFrame()) SceneManager::OnESCBtnClick();
  }
};

}  // namespace

namespace back_key_route {

void Install(engine::SceneTree& tree) {
  engine::Node& root = tree.PersistentRoot();
  // The node's name is the only sign of an earlier install, so it must match the one added below.
  if (root.Find("BackKeyRoute")) return;
  root.AddChild("BackKeyRoute").AddComponent<BackKeyRouter>();
}

}  // namespace back_key_route
