/*
 * Draws a card counter as a number over a small stack and animates one card leaving it. Build
 * creates three stack cards and a fourth, hidden one that plays the card in flight. Init sets the
 * count without motion, and CountDown lowers it and starts the tweens. Both go through ShowStack,
 * which matches number and stack to the count.
 */
#include "ui/chestopen/ChestOpenCount.h"

#include <string>

#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "game/hud/HudBuild.h"

using engine::Node;
using engine::Vector2;

namespace {

constexpr Vector2 kCardSize{64, 86};
constexpr Vector2 kLeft{-34, 8};
constexpr Vector2 kMiddle{-18, 4};
constexpr Vector2 kRight{0, 0};

engine::Image& StackCard(Node& parent, const char* name, Vector2 position, float tilt) {
  engine::Image& card = hud_build::AddImage(parent, name, "Sprites/ChestOpen/StackCard", position, kCardSize);
  card.GetNode().SetLocalRotation(tilt);
  return card;
}

}  // namespace

ChestOpenCount& ChestOpenCount::Build(Node& parent, Vector2 position) {
  Node& root = parent.AddChild("Count");
  root.SetLocalPosition(position);
  root.SetSize({150, 120});
  ChestOpenCount& badge = root.AddComponent<ChestOpenCount>();
  badge.left_ = &StackCard(root, "Left", kLeft, 12);
  badge.middle_ = &StackCard(root, "Middle", kMiddle, 6);
  badge.right_ = &StackCard(root, "Right", kRight, 0);
  badge.flying_ = &StackCard(root, "Flying", kRight, 0);
  badge.flying_->GetNode().SetActive(false);
  hud_build::AddImage(root, "Plate", "Sprites/ChestOpen/CountPlate", {40, -34}, {84, 84});
  badge.number_ = &hud_build::AddText(root, "Number", "6", {40, -34}, {76, 64}, 48, engine::Color::White());
  badge.number_->SetFont("Bold");
  badge.number_->SetOutline(hud_build::kInk);
  badge.number_->SetFit(true);
  return badge;
}

void ChestOpenCount::Init(int cards) {
  // A negative number of cards counts as none.
  count = cards < 0 ? 0 : cards;
  flying_->GetNode().SetActive(false);
  ShowStack();
}

void ChestOpenCount::CountDown() {
  // At zero there is no card left to send off, so extra calls change nothing.
  if (count <= 0) return;
  --count;
  ShowStack();
  // The card that left flies up towards the big card and fades.
  Node& flying = flying_->GetNode();
  // The same node flies each time, so place, tilt and colour are put back first; the last flight
  // left it turned by -25 degrees and fully faded.
  flying.SetActive(true);
  flying.SetLocalPosition(kRight);
  flying.SetLocalRotation(0);
  flying_->SetColor(engine::Color::White());
  engine::DOLocalMove(flying, kRight + Vector2{-150, 260}, kFlyTime)->SetEase(engine::Ease::OutQuad);
  engine::DOLocalRotate(flying, -25, kFlyTime);
  engine::DOFade(*flying_, 0.0f, kFlyTime)->OnComplete([this] { flying_->GetNode().SetActive(false); });
  // The stack shuffles forward: each card slides into the place in front.
  middle_->GetNode().SetLocalPosition(kLeft);
  // The cards jump back one place and slide to their usual one, so they end where Build put them
  // and repeated countdowns don't shift the stack.
  right_->GetNode().SetLocalPosition(kMiddle);
  engine::DOLocalMove(middle_->GetNode(), kMiddle, 0.2f);
  engine::DOLocalMove(right_->GetNode(), kRight, 0.2f);
}

void ChestOpenCount::ShowStack() {
  number_->SetText(std::to_string(count));
  // The stack hints at the count and doesn't match it card for card: from 2 up three backs show,
  // at 1 two, at 0 none.
  left_->GetNode().SetActive(count > 1);
  middle_->GetNode().SetActive(count > 0);
  right_->GetNode().SetActive(count > 0);
}
