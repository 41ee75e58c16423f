/*
 * Builds and runs the summary of an opened chest: up to six small cards on a panel, with buttons
 * to go back, go on or open one more. Build makes each part once and leaves it all hidden;
 * ShowPanel then fades the panel in and Fill places the cards and animates them. Fill and
 * FlipQuestionCard share questionCard: Fill sets it when the last card stays hidden, and the flip
 * clears it. ResetView hides everything again before the next chest.
 */
#include "ui/chestopen/ChestOpenInventory.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "game/hud/HudBuild.h"
#include "ui/AppServices.h"
#include "ui/chestopen/RewardCard.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using engine::Vector2;
using popup_widgets::ButtonStyle;

namespace {

constexpr float kColumn = 300.0f;
// A single row sits midway between these two heights: (150 - 230) / 2 = -40, the same height as
// the panel picture.
constexpr float kTopRow = 150.0f;
constexpr float kBottomRow = -230.0f;
constexpr float kRise = 75.0f;

// Two rewards that add cards to the same striker, puck set, board or halo.
bool SameItem(const ChestReward& a, const ChestReward& b) {
  // Relies on the order of ItemKind: a kind placed before Striker never matches, even when kind
  // and index are equal.
  return a.kind >= ItemKind::Striker && a.kind == b.kind && a.index == b.index;
}

// Where card j of `shown` cards sits: rows of three, each row centred.
Vector2 SlotPosition(int j, int shown) {
  const int row = j / 3;
  // The last row may be short. With 5 shown, card 4 is in row 1 with inRow = 2, so x = (1 - 0.5) *
  // 300 = 150, and card 3 mirrors it at -150.
  const int inRow = std::min(3, shown - row * 3);
  const float x = (static_cast<float>(j % 3) - static_cast<float>(inRow - 1) * 0.5f) * kColumn;
  const float y = shown > 3 ? (row == 0 ? kTopRow : kBottomRow) : (kTopRow + kBottomRow) * 0.5f;
  return {x, y};
}

}  // namespace

ChestOpenInventory& ChestOpenInventory::Build(Node& parent) {
  Node& root = parent.AddChild("Inventory");
  root.SetSize({1080, 1920});
  ChestOpenInventory& inventory = root.AddComponent<ChestOpenInventory>();
  hud_build::AddImage(root, "Panel", "Sprites/ChestOpen/SummaryPanel", {0, -40}, {1000, 900});
  for (int j = 0; j < kCards; ++j) {
    Node& slot = root.AddChild("Card" + std::to_string(j));
    // At half scale a card is 260 x 350, which leaves 40 between columns and 30 between rows.
    slot.SetSize({RewardCard::kWidth * kCardScale, RewardCard::kHeight * kCardScale});
    inventory.slots_[static_cast<std::size_t>(j)] = &slot;
    inventory.cards[static_cast<std::size_t>(j)] = &RewardCard::Build(slot, "Face", kCardScale);
    inventory.covers_[static_cast<std::size_t>(j)] =
        &hud_build::AddImage(slot, "Cover", "Sprites/ChestOpen/CardCover", {0, 0}, slot.Size());
  }
  inventory.tip = &ui_parts::AddLabel(root, "Tip", "Open one more chest", {0, -570}, {900, 70}, 40, ui_parts::kGold,
                                      true);
  inventory.backBtn = &ui_parts::AddTextButton(root, "Back", "Back", {-250, -720}, {400, 140}, ButtonStyle::Red);
  inventory.oneMoreBtn = &popup_widgets::AddButton(root, "OneMore", "", {250, -720}, {400, 140}, ButtonStyle::Green);
  // The one-more button carries the price: a gem and the number.
  Node& label = *inventory.oneMoreBtn->GetNode().Find("Label");
  // Shifted right of the button's centre to make room for the gem on the left.
  label.SetLocalPosition({40, 0});
  label.SetSize({240, 100});
  inventory.priceText = label.GetComponent<engine::Text>();
  hud_build::AddImage(inventory.oneMoreBtn->GetNode(), "Gem", "Sprites/Gem", {-100, 4}, {84, 84});
  // Takes the same place as the one-more button, so the two must not be active together.
  inventory.nextBtn = &ui_parts::AddTextButton(root, "Next", "Next", {250, -720}, {400, 140}, ButtonStyle::Green);
  // Must come last: ResetView uses the slots, cards, buttons and tip without null checks.
  inventory.ResetView();
  return inventory;
}

void ChestOpenInventory::ResetView() {
  Node& root = GetNode();
  root.SetActive(false);
  root.SetGroupAlpha(0.0f);
  questionCard = nullptr;
  // Each slot has its own active flag, and ShowPanel does not touch it. Left on, the cards of the
  // previous chest would show again with the panel until Fill runs.
  for (int j = 0; j < kCards; ++j) {
    slots_[static_cast<std::size_t>(j)]->SetActive(false);
    cards[static_cast<std::size_t>(j)]->onWatch = nullptr;
  }
  backBtn->GetNode().SetActive(false);
  oneMoreBtn->GetNode().SetActive(false);
  nextBtn->GetNode().SetActive(false);
  tip->GetNode().SetActive(false);
}

void ChestOpenInventory::SetPrice(int gems) { priceText->SetText(std::to_string(gems)); }

void ChestOpenInventory::ShowPanel(bool store) {
  Node& root = GetNode();
  root.SetActive(true);
  // Set before the fade so that it starts from transparent even if the panel was already visible.
  root.SetGroupAlpha(0.0f);
  engine::DOFade(root, 1.0f, 0.3f);
  backBtn->GetNode().SetActive(true);
  // Alone, the back button takes the middle.
  backBtn->GetNode().SetLocalPosition({store ? -250.0f : 0.0f, -720.0f});
  oneMoreBtn->GetNode().SetActive(store);
  tip->GetNode().SetActive(store);
  nextBtn->GetNode().SetActive(false);
}

void ChestOpenInventory::Fill(const std::vector<ChestReward>& revealed, bool lastHidden) {
  // Entries beyond the sixth are not shown; an empty list turns every slot off.
  const int shown = std::min(kCards, static_cast<int>(revealed.size()));
  questionCard = nullptr;
  for (int j = 0; j < kCards; ++j) {
    Node& slot = *slots_[static_cast<std::size_t>(j)];
    if (j >= shown) {
      slot.SetActive(false);
      continue;
    }
    RewardCard& card = *cards[static_cast<std::size_t>(j)];
    // The hidden card is filled too, because FlipQuestionCard later reads its reward back from the
    // card.
    card.Fill(revealed[static_cast<std::size_t>(j)]);
    const bool hidden = lastHidden && j == shown - 1;
    if (hidden) {
      card.ShowQuestion();
      questionCard = &card;
    } else {
      card.ShowInfo();
    }
    // Each card rises into view, then settles while its cover dissolves;
    // every card starts a little after the one before.
    const Vector2 home = SlotPosition(j, shown);
    // The step equals the rise time, so a card starts as the one before begins to settle. The
    // sixth starts at 1.5 s and rests at 2.55 s.
    const float delay = 0.3f * static_cast<float>(j);
    slot.SetActive(true);
    slot.SetLocalPosition(home);
    slot.SetGroupAlpha(0.0f);
    engine::Image& cover = *covers_[static_cast<std::size_t>(j)];
    cover.GetNode().SetActive(true);
    // An earlier fill left the cover faded out; it has to be opaque again before it can dissolve.
    cover.SetColor(engine::Color::White());
    auto rise = engine::Sequence::Create();
    rise->AppendInterval(delay)
        ->Append(engine::DOLocalMoveY(slot, home.y + kRise, 0.3f))
        ->Join(engine::DOFade(slot, 1.0f, 0.3f))
        ->Append(engine::DOLocalMoveY(slot, home.y, 0.75f)->SetEase(engine::Ease::OutBack))
        ->Join(engine::DOFade(cover, 0.0f, 0.75f))
        ->SetLink(slot.LifeToken());
  }
}

void ChestOpenInventory::FlipQuestionCard() {
  RewardCard* card = questionCard;
  if (card == nullptr) return;
  // Cleared before the animation starts, so a second call during the flip returns at once.
  questionCard = nullptr;
  card->onWatch = nullptr;
  Node& node = card->GetNode();
  // The card was filled before its reward was handed over: at the edge it
  // reads the player's data again, and so does every other card of the same
  // item, so no card shows the progress from before the video.
  std::vector<RewardCard*> sameItem;
  // Slots that Fill turned off may still hold rewards from an earlier chest, so the slot, which is
  // the card's parent, must be active.
  for (RewardCard* other : cards)
    if (other != card && other->GetNode().Parent()->ActiveSelf() && SameItem(other->Reward(), card->Reward()))
      sameItem.push_back(other);
  // The summary's cards are built small: the flip keeps their own size.
  auto flip = engine::Sequence::Create();
  // Only the width folds to zero. The callback runs 0.3 s later, after this method has returned,
  // so it captures the list by value.
  flip->Append(engine::DOScale(node, Vector2{0.0f, kCardScale}, 0.3f))
      ->AppendCallback([card, sameItem] {
        // Reward() returns a reference to the card's own field, so RewardCard::Fill has to cope
        // with being given that very object.
        card->Fill(card->Reward());
        card->ShowInfo();
        for (RewardCard* other : sameItem) other->Fill(other->Reward());
      })
      ->Append(engine::DOScale(node, Vector2{kCardScale, kCardScale}, 0.3f))
      ->SetLink(node.LifeToken());
}

bool ChestOpenInventory::Shown() const { return GetNode().ActiveSelf(); }
