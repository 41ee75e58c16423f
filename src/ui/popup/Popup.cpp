/*
 * Runs the common opening and closing motions as a pair of tweens, scale and fade, with the hooks
 * hung on the scale tween alone. Showing and hiding both drop the tweens still running first, so a
 * popup reopened while it closes follows one motion only.
 */
#include "ui/popup/Popup.h"

#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"
#include "ui/popup/PopupManager.h"

// The nearest manager above the node wins over the current one. With neither the result is null,
// which Hide checks for.
PopupManager* Popup::Manager() const {
  if (auto* manager = GetNode().GetComponentInParent<PopupManager>()) return manager;
  return PopupManager::Instance();
}

void Popup::StopMotions() {
  if (scaleMotion_) scaleMotion_->Kill();
  if (fadeMotion_) fadeMotion_->Kill();
  scaleMotion_.reset();
  fadeMotion_.reset();
}

void Popup::Show() {
  StopMotions();
  engine::Node& node = GetNode();
  open_ = true;
  node.SetActive(true);
  node.SetInteractable(true);
  node.SetLocalScale(0.0f);
  node.SetGroupAlpha(0.0f);
  // Popups move in real time: a table stops its game clock while one is open.
  scaleMotion_ = engine::DOScale(node, 1.0f, kMotionTime)
                     ->SetUpdate(true)
                     ->SetEase(engine::Ease::OutBack)
                     ->OnStart([this] { OnPopupShow(); })
                     ->OnComplete([this] { AfterPopupShow(); });
  fadeMotion_ = engine::DOFade(node, 1.0f, kMotionTime)->SetUpdate(true)->SetEase(engine::Ease::OutSine);
}

void Popup::Hide() {
  StopMotions();
  engine::Node& node = GetNode();
  open_ = false;
  // A closing popup must not take a second tap on its buttons.
  node.SetInteractable(false);
  fadeMotion_ = engine::DOFade(node, 0.0f, kMotionTime)->SetUpdate(true);
  scaleMotion_ = engine::DOScale(node, 0.0f, kMotionTime)
                     ->SetUpdate(true)
                     ->OnStart([this] { OnPopupHide(); })
                     ->OnComplete([this] {
                       GetNode().SetActive(false);
                       AfterPopupHide();
                     });
  // This overload only takes the popup off the stack and never calls back into Popup::Hide, so the
  // two do not recurse.
  if (PopupManager* manager = Manager()) manager->Hide(*this);
}
