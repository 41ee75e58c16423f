/*
 * Shows a short message in a box sized to fit it, then fades it away. Send does not touch a toast
 * itself: it raises an event, and a toast that has been through Awake answers with ShowAuto, which
 * measures the text, sizes the box and starts the fade.
 */
#include "game/hud/GameTip.h"

#include <algorithm>

#include "core/EventManager.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "game/TableEvents.h"
#include "game/hud/HudBuild.h"
#include "game/hud/HudText.h"

using engine::Node;
using engine::Vector2;

void GameTip::Send(const std::string& key) {
  EventManager::TriggerEvent(table_events::kGameTip, hud_text::Localize(key));
}

Vector2 GameTip::BoxSize(float lineWidth, float heightAtLayoutWidth) {
  const float height = std::min(heightAtLayoutWidth, kMaxTextHeight) + kVerticalPadding;
  if (lineWidth > kMaxLineWidth) return {kWrappedWidth, height};
  return {lineWidth + kPadding, height};
}

GameTip& GameTip::Build(Node& parent) {
  Node& tip = parent.AddChild("GameTip");
  tip.SetSize({600, 100});
  hud_build::AddImage(tip, "Background", "Sprites/Table/Tip", {0, 0}, {600, 100});
  engine::Text& label = hud_build::AddText(tip, "Text", "", {0, 0}, {500, 60}, 36, hud_build::kCream);
  label.SetWrap(true);
  label.SetFit(true);
  // Added after the children, because Awake finds "Text" by name and uses it unchecked.
  return tip.AddComponent<GameTip>();
}

void GameTip::Awake() {
  rt = &GetNode();
  text = rt->Find("Text")->GetComponent<engine::Text>();
  rt->SetGroupAlpha(0.0f);
  rt->SetActive(false);
  EventManager::StartListening(table_events::kGameTip, EventCallback<std::string>(this, &GameTip::ShowAuto));
}

void GameTip::OnDestroy() {
  EventManager::StopListening(table_events::kGameTip, EventCallback<std::string>(this, &GameTip::ShowAuto));
  if (fade_) fade_->Kill();
}

void GameTip::ShowAuto(std::string msg) {
  // The text must be set before it is measured below.
  text->SetText(std::move(msg));
  const float lineWidth = text->PreferredSizeAt(0.0f).x;
  const float layoutWidth = lineWidth > kMaxLineWidth ? kMaxLineWidth : lineWidth;
  const Vector2 box = BoxSize(lineWidth, text->PreferredSizeAt(layoutWidth).y);
  rt->SetSize(box);
  rt->Find("Background")->SetSize(box);
  // The text keeps the width it was measured at, so it wraps exactly there.
  text->GetNode().SetSize({layoutWidth + 2.0f, box.y - kVerticalPadding});
  ShowTip();
}

void GameTip::ShowTip() {
  // A fade left running would keep lowering the alpha and switch the node off under the new tip.
  if (fade_) fade_->Kill();
  rt->SetActive(true);
  rt->SetGroupAlpha(1.0f);
  Node* tip = rt;
  // The cubic ease keeps the tip readable at first: halfway, at 1.5 s, alpha is still 0.875.
  fade_ = engine::DOFade(*tip, 0.0f, kFade)->SetEase(engine::Ease::InCubic)->OnComplete([tip] {
    tip->SetActive(false);
  });
}

// No fade is started, so the tip stays until HideTip or another ShowTip.
void GameTip::KeepTip() {
  if (fade_) fade_->Kill();
  rt->SetActive(true);
  rt->SetGroupAlpha(1.0f);
}

void GameTip::HideTip() {
  if (fade_) fade_->Kill();
  rt->SetGroupAlpha(0.0f);
  rt->SetActive(false);
}
