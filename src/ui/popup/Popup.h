#pragma once
// Base of every dialog. A popup is a component on the node it shows and
// hides as a whole; the PopupManager of its scene creates it once, keeps it
// and stacks it over a dimming mask.
//
// Show and Hide run the common motions (a pop-in scale with a fade, and
// the reverse) and call the hooks in a fixed order:
//   Show: OnPopupShow when the motion starts, AfterPopupShow when it ends.
//   Hide: OnPopupHide when the motion starts; when it ends the node is
//         deactivated and AfterPopupHide runs. The manager takes the popup
//         off its stack at once, so the next popup is usable during the fade.
// A popup may replace the motions but keeps that order.

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/popup/PopupType.h"

class PopupManager;

class Popup : public engine::Behaviour {
 public:
  static constexpr float kMotionTime = 0.3f;

  // The back key closes or otherwise answers this popup; when false the
  // back key is swallowed while it is the front popup.
  bool responseESC = true;
  // The kind it was created as (End for one made outside the kinds).
  PopupType kind = PopupType::End;

  virtual void Show();
  virtual void Hide();
  virtual void OnESCBtnClick() { Hide(); }
  // This popup is the front one again after the one above it closed.
  virtual void Recover() {}

  // Shown and not yet asked to hide.
  bool IsOpen() const { return open_; }
  // The manager that shows it: the one of its scene.
  PopupManager* Manager() const;

 protected:
  virtual void OnPopupShow() {}
  virtual void OnPopupHide() {}
  virtual void AfterPopupShow() {}
  virtual void AfterPopupHide() {}

  void StopMotions();

 private:
  friend class PopupManager;
  engine::TweenPtr scaleMotion_;
  engine::TweenPtr fadeMotion_;
  bool open_ = false;
};
