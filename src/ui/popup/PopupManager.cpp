/*
 * Builds popups on demand, keeps them by kind and tracks the open ones on a stack whose last entry
 * is the front. Opening goes from LoadPopup to Open, which starts the popup's own motion before
 * pushing it. Closing runs the other way: the popup's Hide calls Hide(Popup&), which erases it,
 * tells the next one and moves the mask. The mask is one shared node that is shifted among the
 * siblings to lie behind the front popup. Coin and gem widgets are recycled through two separate
 * pools.
 */
#include "ui/popup/PopupManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/EventCallback.h"
#include "core/InvokeManager.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"
#include "ui/AppServices.h"
#include "ui/prefabs/FlyWidgets.h"

namespace {

// A function-local static exists from its first use, so registering a template is possible even
// during static initialisation.
std::map<PopupType, PopupManager::Template>& Templates() {
  static std::map<PopupType, PopupManager::Template> templates;
  return templates;
}

PopupManager* gCurrent = nullptr;

// Far larger than any canvas, so the mask also covers the margins of a
// window wider or taller than the layout.
constexpr float kMaskSize = 6000.0f;

// Lambdas cannot be compared, so the owner and the name stand for the callback. OnDestroy builds
// it again from the same manager and kind to cancel a pending show.
EventCallback<> DelayedShow(PopupManager* manager, PopupType kind) {
  return EventCallback<>(manager, std::string("PopupManager.Show.") + PopupTypeName(kind),
                         [manager, kind] { manager->Show(kind); });
}

}  // namespace

void PopupManager::RegisterTemplate(PopupType kind, Template build) { Templates()[kind] = std::move(build); }

bool PopupManager::HasTemplate(PopupType kind) { return Templates().contains(kind); }

PopupManager& PopupManager::Create(engine::Node& canvas) {
  engine::Node& root = canvas.AddChild("PopupRoot");
  root.SetSize({1080, 1920});
  root.SetSortingOrder(kSortingOrder);
  // The mask is added before the manager component, so Awake finds it by name and does not make a
  // second one.
  engine::Node& mask = root.AddChild("PopupMask");
  mask.SetSize({kMaskSize, kMaskSize});
  mask.AddComponent<engine::Image>().SetColor(engine::Color::Black());
  mask.SetActive(false);
  return root.AddComponent<PopupManager>();
}

PopupManager* PopupManager::Instance() { return gCurrent; }

void PopupManager::Awake() {
  mask_ = GetNode().Find("PopupMask");
  if (mask_ == nullptr) {
    // A manager added by hand: give it the mask Create would have built.
    mask_ = &GetNode().AddChild("PopupMask");
    mask_->SetSize({kMaskSize, kMaskSize});
    mask_->AddComponent<engine::Image>().SetColor(engine::Color::Black());
    mask_->SetActive(false);
  }
  gCurrent = this;
}

void PopupManager::OnDestroy() {
  // A pending show holds a raw pointer to this manager and must not fire after it is gone.
  for (PopupType kind : delayedShows_) InvokeManager::Remove(DelayedShow(this, kind));
  delayedShows_.clear();
  if (maskFade_) maskFade_->Kill();
  // Another manager may have become current in the meantime; its registration has to survive this
  // one's destruction.
  if (gCurrent == this) gCurrent = nullptr;
}

Popup* PopupManager::LoadPopup(PopupType kind) {
  auto found = popups_.find(kind);
  // The life token tells whether the kept popup's node still exists. Once it has expired the
  // stored pointer is unusable, and the popup is built anew below.
  if (found != popups_.end() && !popupLives_[kind].expired()) return found->second;
  auto build = Templates().find(kind);
  if (build == Templates().end()) {
    engine::LogError(std::string("PopupManager: no template for the popup kind ") + PopupTypeName(kind) +
                     "; register one with PopupManager::RegisterTemplate");
    return nullptr;
  }
  Popup& popup = build->second(GetNode());
  popup.kind = kind;
  popup.GetNode().SetActive(false);
  popups_[kind] = &popup;
  popupLives_[kind] = popup.GetNode().LifeToken();
  return &popup;
}

Popup* PopupManager::Show(PopupType kind) {
  Popup* popup = LoadPopup(kind);
  return popup == nullptr ? nullptr : Open(*popup, true);
}

void PopupManager::Show(PopupType kind, float delay) {
  // Each kind is noted once however often it is delayed. Entries stay after the delay has run and
  // serve only the clean-up in OnDestroy.
  if (std::find(delayedShows_.begin(), delayedShows_.end(), kind) == delayedShows_.end()) delayedShows_.push_back(kind);
  InvokeManager::Add(DelayedShow(this, kind), delay);
}

Popup* PopupManager::ShowWithOutMask(PopupType kind) {
  Popup* popup = LoadPopup(kind);
  return popup == nullptr ? nullptr : Open(*popup, false);
}

Popup* PopupManager::Show(Popup& popup) { return Open(popup, true); }

Popup* PopupManager::Open(Popup& popup, bool withMask) {
  // Open means on the stack: a popup still fading out after Hide is active
  // but closed, and opens again.
  if (std::find(stack_.begin(), stack_.end(), &popup) != stack_.end()) return &popup;
  if (withMask) ShowMask();
  popup.GetNode().SetAsLastSibling();
  popup.Show();
  stack_.push_back(&popup);
  // A first popup is in front of the mask simply by being the last sibling. From the second on,
  // the mask must also move up to cover the popup below.
  if (stack_.size() > 1) PlaceMask();
  app_services::PlaySound("popup");
  onOpenCountChanged.Invoke(stack_.size());
  return &popup;
}

// The stack half of closing, normally reached from Popup::Hide. It starts no motion on the popup.
void PopupManager::Hide(Popup& popup) {
  if (stack_.empty()) return;
  app_services::PlaySound("popup");
  // Taken off wherever it is: a popup closed from below the front must not
  // stay on the stack and later take a back key while invisible.
  auto at = std::find(stack_.begin(), stack_.end(), &popup);
  if (at == stack_.end()) return;
  const bool wasFront = (at + 1 == stack_.end());
  stack_.erase(at);
  if (stack_.empty()) {
    HideMask();
  } else {
    // Only losing the front popup changes which one is in front; closing one further down must not
    // trigger Recover.
    if (wasFront) stack_.back()->Recover();
    PlaceMask();
  }
  onOpenCountChanged.Invoke(stack_.size());
}

void PopupManager::Hide() {
  if (stack_.empty()) return;
  app_services::PlaySound("popup");
  Popup* front = stack_.back();
  front->Hide();
  // A popup whose own Hide forgot the manager still leaves the stack.
  if (!stack_.empty() && stack_.back() == front) Hide(*front);
}

// Hide takes the front popup off within the call, so the loop ends without waiting for the fades,
// provided no hook opens another popup.
void PopupManager::HideAll() {
  while (!stack_.empty()) Hide();
  app_services::PlaySound("popup");
}

bool PopupManager::OnESCBtnClick() {
  if (stack_.empty()) return false;
  Popup* front = stack_.back();
  if (front->responseESC) front->OnESCBtnClick();
  return true;
}

void PopupManager::RouteBackKey(const std::function<void()>& sceneHandler) {
  if (!OnESCBtnClick() && sceneHandler) sceneHandler();
}

void PopupManager::ShowMask() {
  if (maskFade_) maskFade_->Kill();
  auto* image = mask_->GetComponent<engine::Image>();
  // Only a hidden mask starts from clear. One still fading out keeps its present alpha and darkens
  // again from there without a jump.
  if (!mask_->ActiveSelf()) image->SetAlpha(0.0f);
  mask_->SetActive(true);
  maskFade_ = engine::DOFade(*image, kMaskAlpha, kMaskFade)->SetUpdate(true);
}

void PopupManager::HideMask() {
  if (maskFade_) maskFade_->Kill();
  auto* image = mask_->GetComponent<engine::Image>();
  engine::Node* mask = mask_;
  // The mask stays active until it is clear. ShowMask kills this fade if a popup opens in the
  // meantime.
  maskFade_ =
      engine::DOFade(*image, 0.0f, kMaskFade)->SetUpdate(true)->OnComplete([mask] { mask->SetActive(false); });
}

void PopupManager::PlaceMask() {
  if (stack_.empty()) return;
  const int front = stack_.back()->GetNode().SiblingIndex();
  const int mask = mask_->SiblingIndex();
  // Moving the mask from below the front shifts the front down by one, hence front - 1. With mask
  // 0, A 1 and B 2 in front, the mask goes to 1, giving A, mask, B. After B closes, A is at 0 and
  // the mask at 1, so it takes index 0 and A moves up to 1.
  mask_->SetSiblingIndex(mask < front ? front - 1 : front);
}

engine::Node& PopupManager::GetFlyCoin() { return TakeFly(flyCoinPool_, &fly_widgets::BuildFlyCoin); }

engine::Node& PopupManager::GetFlyGem() { return TakeFly(flyGemPool_, &fly_widgets::BuildFlyGem); }

engine::Node& PopupManager::TakeFly(FlyPool& pool, engine::Node& (*build)(engine::Node&)) {
  while (!pool.idle.empty()) {
    engine::Node* widget = pool.idle.back();
    pool.idle.pop_back();
    // A widget its user destroyed instead of clearing is not taken back.
    if (widget->IsDestroyQueued()) continue;
    widget->SetActive(true);
    return *widget;
  }
  if (pool.root == nullptr) {
    // The pool root goes beside the popup root where there is a parent, otherwise under the
    // manager's own node.
    engine::Node& parent = GetNode().Parent() != nullptr ? *GetNode().Parent() : GetNode();
    pool.root = &parent.AddChild(pool.rootName);
    pool.root->SetSize({1080, 1920});
    pool.root->SetSortingOrder(kFlySortingOrder);
    pool.root->SetBlocksRaycasts(false);
  }
  return build(*pool.root);
}

void PopupManager::Clear(engine::Node& flyWidget) {
  flyWidget.SetActive(false);
  // The parent decides the pool: a widget under the gem root returns there, and one with a
  // different parent goes to the coin pool.
  FlyPool& pool = flyGemPool_.root != nullptr && flyWidget.Parent() == flyGemPool_.root ? flyGemPool_ : flyCoinPool_;
  // A widget cleared twice is stored once, otherwise two later calls could be handed the same
  // node.
  if (std::find(pool.idle.begin(), pool.idle.end(), &flyWidget) == pool.idle.end()) pool.idle.push_back(&flyWidget);
}
