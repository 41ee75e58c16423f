/*
 * Shows a toast by switching its node on at full alpha and letting a delayed tween fade it out and
 * switch it off again. Awake publishes the component in gCurrent and hides the node, so the static
 * Notify can reach it without the caller holding a reference. Before Awake has run, or after
 * OnDestroy, Notify only writes a log line.
 */
#include "ui/popups/ComingSoon.h"

#include "engine/base/Log.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "ui/AppServices.h"
#include "ui/widgets/UiParts.h"

namespace {
ComingSoon* gCurrent = nullptr;
// Above the scene's popups, so the notice shows over a popup's button too.
constexpr int kLayer = 110;
}  // namespace

ComingSoon& ComingSoon::Build(engine::Node& canvas) {
  engine::Node& node = canvas.AddChild("ComingSoon");
  node.SetLocalPosition({0, -560});
  node.SetSize({760, 130});
  node.SetSortingOrder(kLayer);
  // The notice may lie over buttons, so its whole group lets taps through to what is below.
  node.SetBlocksRaycasts(false);
  node.AddComponent<engine::Image>("Sprites/Home/Toast").SetRaycastTarget(false);
  ui_parts::AddLabel(node, "Text", "Coming soon", {0, 4}, {680, 80}, 44, ui_parts::kCream, true);
  return node.AddComponent<ComingSoon>();
}

ComingSoon* ComingSoon::Instance() { return gCurrent; }

void ComingSoon::Notify() {
  if (gCurrent == nullptr) {
    engine::LogInfo("ComingSoon: no notice in this scene");
    return;
  }
  gCurrent->Show();
}

void ComingSoon::Awake() {
  gCurrent = this;
  text_ = GetNode().Find("Text")->GetComponent<engine::Text>();
  GetNode().SetGroupAlpha(0.0f);
  GetNode().SetActive(false);
}

void ComingSoon::OnDestroy() {
  // The tween's completion callback keeps a raw pointer to this node, so the tween must not
  // outlive it.
  if (fade_) fade_->Kill();
  // If another notice has already registered itself, the pointer is no longer ours to clear.
  if (gCurrent == this) gCurrent = nullptr;
}

bool ComingSoon::IsShowing() const { return GetNode().ActiveSelf(); }

void ComingSoon::Show() {
  ++count_;
  engine::Node* node = &GetNode();
  // A fade left from an earlier call would go on lowering the alpha and hide the node too soon.
  // Each call thus starts the full 1.6 s again.
  if (fade_) fade_->Kill();
  app_services::BindText(*text_, "Coming soon");
  node->SetActive(true);
  node->SetGroupAlpha(1.0f);
  // Real time: the notice also fades while a table's clock stands still.
  fade_ = engine::DOFade(*node, 0.0f, 0.35f)
              ->SetDelay(kShownTime)
              ->SetUpdate(true)
              ->OnComplete([node] { node->SetActive(false); });
}
