/*
 * Builds the flying reward pictures and runs their flight from a start point to a balance display.
 * FlyChest sets up one tween sequence for path, scale and fading; its timed callback leads to
 * Land, which reports the arrival and gives the widget back. StopMotion is shared by a new flight,
 * the landing and destruction, so at most one sequence and one callback belong to a widget at a
 * time.
 */
#include "ui/prefabs/FlyWidgets.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "ui/AppServices.h"
#include "ui/common/GUIBezierPathTool.h"
#include "ui/common/PathMotion.h"
#include "ui/popup/PopupManager.h"

namespace fly_widgets {

namespace {

// The widget type decides the easing. The image is added before the widget, because the widget's
// Awake looks it up on the same node.
template <class Widget>
engine::Node& Build(engine::Node& parent, const char* name, const char* picture) {
  engine::Node& node = parent.AddChild(name);
  node.SetSize({kSize, kSize});
  engine::Image& image = node.AddComponent<engine::Image>(std::string(picture));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  node.SetBlocksRaycasts(false);
  node.AddComponent<Widget>();
  return node;
}

}  // namespace

engine::Node& BuildFlyCoin(engine::Node& parent) { return Build<FlyCoin>(parent, "FlyCoin", "Sprites/Coin"); }

engine::Node& BuildFlyGem(engine::Node& parent) { return Build<FlyGem>(parent, "FlyGem", "Sprites/Gem"); }

}  // namespace fly_widgets

void FlyWidget::Awake() {
  rt = &GetNode();
  img = GetNode().GetComponent<engine::Image>();
}

void FlyWidget::FlyChest(engine::Vector2 start, engine::Vector2 end, float delay, std::function<void()> callback) {
  // A reused widget may still be flying; its old flight ends here and its old callback is dropped.
  StopMotion();
  engine::Node& node = GetNode();
  node.SetLocalScale(1.0f);
  node.SetLocalPosition(start);
  if (img != nullptr) img->SetAlpha(0.0f);
  callback_ = std::move(callback);

  engine::Random& random = engine::GameRandom();
  const float bendX = random.Range(-1.0f, 1.0f);
  const float bendY = random.Range(-1.0f, 0.5f);
  // For an end at (0, 800), draws of 0.5 and -1 put the bend at (96, 608).
  const engine::Vector2 bend{end.x + bendX * kBendUnit, end.y + bendY * kBendUnit};
  std::vector<engine::Vector2> path = GUIBezierPathTool::bezierPathForPoints({start, bend, end}, kSamplesPerSpan);

  auto flight = engine::Sequence::Create();
  flight->Append(path_motion::MoveAlongPath(node, std::move(path), kFlightTime)->SetEase(ease));
  flight->Join(engine::DOScale(node, kEndScale, kFlightTime)->SetEase(ease));
  if (img != nullptr) {
    flight->Join(engine::DOFade(*img, 1.0f, kFadeIn));
    flight->Insert(kFadeOutAt, engine::DOFade(*img, 0.0f, kFadeOut));
  }
  // Fading out runs from 0.8 to 1.1 seconds, and landing follows at 1.1, though the path itself is
  // timed for 1.5.
  flight->InsertCallback(kLandTime, [this] { Land(); });
  // Ties the flight to the node's life, since the landing callback holds a bare pointer to this
  // widget.
  flight->SetDelay(delay)->SetLink(node.LifeToken());
  sequence = flight;
}

void FlyWidget::StopMotion() {
  callback_ = nullptr;
  if (sequence) sequence->Kill();
  sequence.reset();
}

void FlyWidget::Land() {
  // Moved out first, because StopMotion clears callback_. When the callback runs, the flight is
  // already over and Flying() is false.
  std::function<void()> arrived = std::move(callback_);
  StopMotion();
  if (arrived) arrived();
  // Others take widgets from the pool as they come.
  GetNode().SetLocalScale(1.0f);
  if (PopupManager* manager = PopupManager::Instance()) {
    manager->Clear(GetNode());
  } else {
    GetNode().SetActive(false);
  }
  app_services::PlaySound("coindone");
}
