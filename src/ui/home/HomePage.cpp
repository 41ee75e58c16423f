/*
 * Slides a page in or out across one screen width, keeping both motions so that Kill can finish
 * them early.
 */
#include "ui/home/HomePage.h"

#include "core/ShareClass.h"
#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"

void HomePage::Show(bool left) {
  engine::Node& node = GetNode();
  node.SetActive(true);
  const float width = ShareClass::screenSize.x;
  node.SetLocalPosition({left ? -width : width, 0});
  showMotion_ = engine::DOLocalMoveX(node, 0.0f, duration)->SetEase(engine::Ease::OutCubic);
}

void HomePage::Hide(bool left) {
  engine::Node* node = &GetNode();
  const float width = ShareClass::screenSize.x;
  // The page stays active until it is out of view.
  hideMotion_ = engine::DOLocalMoveX(*node, left ? -width : width, duration)
                    ->SetEase(engine::Ease::OutCubic)
                    ->OnComplete([node] { node->SetActive(false); });
}

void HomePage::Kill() {
  // Completing, unlike killing, leaves the page at its end position and lets a hidden page
  // deactivate.
  if (showMotion_) showMotion_->Complete();
  if (hideMotion_) hideMotion_->Complete();
  showMotion_.reset();
  hideMotion_.reset();
}

// Killed because the motions work on this page's node.
void HomePage::OnDestroy() {
  if (showMotion_) showMotion_->Kill();
  if (hideMotion_) hideMotion_->Kill();
}
