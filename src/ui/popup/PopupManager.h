#pragma once
// The popups of one scene: creates each kind once from its template, keeps
// it, and stacks the open ones over a full-screen dimming mask. The front
// popup is the last on the stack; the mask sits right behind it.
//
// The manager lives on the scene's "PopupRoot" node (built by Create) and
// is the scene's current manager from its Awake to its destruction.
// Templates are builder functions registered by kind; a kind without one
// cannot be shown (logged).
//
// Pushes and pops happen inside the calls, but a closing popup fades for
// Popup::kMotionTime before it is deactivated, so a popup may close itself
// from its own button.

#include <functional>
#include <map>
#include <vector>

#include "engine/node/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupType.h"

namespace engine {
class Node;
}

class PopupManager : public engine::Behaviour {
 public:
  static constexpr float kMaskAlpha = 0.8f;
  static constexpr float kMaskFade = 0.3f;
  // Drawn above everything else of the scene.
  static constexpr int kSortingOrder = 100;

  // A template: builds the popup's nodes under `parent` and returns its
  // Popup component.
  using Template = std::function<Popup&(engine::Node& parent)>;
  // Process-wide, like packaged resources; a later registration replaces
  // an earlier one.
  static void RegisterTemplate(PopupType kind, Template build);
  static bool HasTemplate(PopupType kind);

  // Builds the popup root, its mask and the manager under `canvas`.
  static PopupManager& Create(engine::Node& canvas);
  // The current scene's manager, or nullptr.
  static PopupManager* Instance();

  // --- opening
  // Creates the kind on first use; an open popup is returned unchanged.
  Popup* Show(PopupType kind);
  // Show(kind) after `delay` seconds of game time.
  void Show(PopupType kind, float delay);
  Popup* ShowWithOutMask(PopupType kind);
  // A popup not made from a kind (it must lie under Root()).
  Popup* Show(Popup& popup);
  Popup* LoadPopup(PopupType kind);
  void Preload(PopupType kind) { LoadPopup(kind); }

  // --- closing
  // Takes the popup off the stack (the popup runs its own motion); the next
  // one down becomes the front and is told so by Recover.
  void Hide(Popup& popup);
  // Asks the front popup to hide.
  void Hide();
  void HideAll();

  // --- state
  Popup* CurrentPopup() const { return stack_.empty() ? nullptr : stack_.back(); }
  bool ExitOpenPopup() const { return !stack_.empty(); }
  std::size_t OpenCount() const { return stack_.size(); }
  const std::vector<Popup*>& Stack() const { return stack_; }
  // The back key: false when no popup is open; otherwise the front popup
  // answers it if it responds to the back key, and it is taken either way.
  bool OnESCBtnClick();
  // The scene's back key: the popups first, then `sceneHandler`.
  void RouteBackKey(const std::function<void()>& sceneHandler);

  // Fired with the new OpenCount() whenever a popup joins or leaves the
  // stack, inside the call that changed it (the table stops its clock on it).
  engine::Signal<std::size_t> onOpenCountChanged;

  // --- flying coins and gems (reward animations)
  // A pooled widget, active, under its own root ("FlyCoinRoot" or
  // "FlyGemRoot", beside the popup root and drawn above it at
  // kFlySortingOrder); the roots are made on first use.
  engine::Node& GetFlyCoin();
  engine::Node& GetFlyGem();
  // Deactivates the widget and keeps it for the next Get.
  void Clear(engine::Node& flyWidget);
  static constexpr int kFlySortingOrder = 105;

  engine::Node& Root() const { return GetNode(); }
  engine::Node& Mask() const { return *mask_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Popup* Open(Popup& popup, bool withMask);
  void ShowMask();
  void HideMask();
  void PlaceMask();

  struct FlyPool {
    const char* rootName;
    engine::Node* root = nullptr;
    std::vector<engine::Node*> idle;
  };
  engine::Node& TakeFly(FlyPool& pool, engine::Node& (*build)(engine::Node&));

  FlyPool flyCoinPool_{"FlyCoinRoot", nullptr, {}};
  FlyPool flyGemPool_{"FlyGemRoot", nullptr, {}};
  engine::Node* mask_ = nullptr;
  engine::TweenPtr maskFade_;
  std::map<PopupType, Popup*> popups_;
  std::map<PopupType, std::weak_ptr<void>> popupLives_;
  std::vector<Popup*> stack_;
  std::vector<PopupType> delayedShows_;
};
