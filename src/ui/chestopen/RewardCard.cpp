// RewardCard: filling the faces from the player's data, the card progress,
// and the Unlock and Upgrade buttons with their animations.

#include "ui/chestopen/RewardCard.h"

#include <algorithm>
#include <cmath>

#include "core/LanguageText.h"
#include "data/GameData.h"
#include "data/SaturatingInt.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "ui/AppServices.h"
#include "ui/popups/CoinNotEnough.h"
#include "ui/prefabs/Prefabs.h"
#include "ui/widgets/QualityLook.h"
#include "ui/widgets/UiParts.h"

using engine::Ease;
using engine::Node;

namespace {

// A text that is not a localised key (a name, a number): the label stops
// following the language so a language change cannot put a key back.
void ShowPlain(engine::Text& text, std::string value) {
  if (auto* bound = text.GetNode().GetComponent<LanguageText>()) bound->SetKey("");
  text.SetText(std::move(value));
}

// The filled share of the progress bar: 3 of 10 gives 0.3, and 15 of 10 stays at 1. A target of 0
// or less counts as full, which also avoids the division by zero.
float Ratio(int have, int target) {
  if (target <= 0) return 1.0f;
  return std::clamp(static_cast<float>(have) / static_cast<float>(target), 0.0f, 1.0f);
}

}  // namespace

// --- Faces

void RewardCard::ShowBack() {
  // The three face methods each set all four parts, so they can be called in any order and leave
  // no part of the former face behind.
  question_ = false;
  parts_.back->SetActive(true);
  parts_.front->GetNode().SetActive(false);
  parts_.question->SetActive(false);
  parts_.info->SetActive(false);
}

void RewardCard::ShowQuestion() {
  question_ = true;
  parts_.back->SetActive(false);
  parts_.front->GetNode().SetActive(false);
  parts_.question->SetActive(true);
  parts_.info->SetActive(false);
}

void RewardCard::ShowInfo() {
  question_ = false;
  parts_.back->SetActive(false);
  parts_.front->GetNode().SetActive(true);
  parts_.question->SetActive(false);
  parts_.info->SetActive(true);
}

// --- Filling

bool RewardCard::IsItem() const { return reward_.kind >= ItemKind::Striker && reward_.kind <= ItemKind::Halo; }
bool RewardCard::IsStriker() const { return reward_.kind == ItemKind::Striker; }

// Puts a new reward on the card. Animations of the former reward are stopped first, since their
// callbacks would otherwise go on changing the card after `reward_` has changed.
void RewardCard::Fill(const ChestReward& reward) {
  StopAnimations();
  busy_ = false;
  reward_ = reward;
  // The legend display belongs to the former reward; it is destroyed and its pointer cleared
  // before a new one may be built.
  if (parts_.legend != nullptr) {
    parts_.legend->Destroy();
    parts_.legend = nullptr;
  }
  const bool legendStriker = IsStriker() && GameData::GetQuality(reward.kind, reward.index) == Quality::Legend;
  if (legendStriker) {
    Node& holder = *parts_.iconHolder;
    const std::size_t before = holder.ChildCount();
    // The child count is compared as well, so that the last child is taken as the display only if
    // the build really added one. When it fails, `legend` stays null and the flat icon is shown
    // instead.
    if (BuildPrefab(GameData::GetLegendDisplay(reward.index), holder) && holder.ChildCount() > before) {
      parts_.legend = &holder.Child(holder.ChildCount() - 1);
      // The display is drawn at 256; it takes the picture's place and size.
      parts_.legend->SetLocalScale(holder.Size().x / 256.0f);
      // Under the shade and the lock, like the flat picture.
      parts_.legend->SetSiblingIndex(1);
    }
  }
  parts_.icon->GetNode().SetActive(parts_.legend == nullptr);
  Refresh(true);
}

// Redraws the whole card from GameData. With `offerNow` it also shows the Unlock or Upgrade button
// if the cards suffice; the animated paths pass false and bring the button in themselves later. It
// does not stop the tweens in `tweens_`, so it can run from inside a flip or a sequence.
void RewardCard::Refresh(bool offerNow) {
  const Quality quality = IsItem() ? GameData::GetQuality(reward_.kind, reward_.index) : Quality::Standard;
  parts_.front->SetPath(std::string("Sprites/Card/Front") + quality_look::Name(quality));
  // Undoes the move to the centre that an unlock offer makes.
  parts_.iconHolder->SetLocalPosition(iconPlace_);
  if (IsItem()) {
    ShowPlain(*parts_.title, GameData::GetTitle(reward_));
  } else {
    app_services::BindText(*parts_.title, reward_.kind == ItemKind::Gem ? "Gems" : "Coins");
  }
  parts_.icon->SetPath(GameData::GetIcon(reward_));
  HideButtons();
  StopBlink();

  const bool item = IsItem();
  parts_.quality->GetNode().SetActive(item && detailed_);
  parts_.quality->SetColor(quality_look::TextColor(quality));
  if (item) app_services::BindText(*parts_.quality, quality_look::Name(quality));
  parts_.count->GetNode().SetActive(!item);
  ShowPlain(*parts_.count, "x" + std::to_string(reward_.count));
  parts_.cornerCount->SetActive(item);
  ShowPlain(*parts_.cornerText, "x" + std::to_string(reward_.count));

  const bool owned = item && GameData::IsHaveEquip(reward_.kind, reward_.index);
  const int have = item ? GameData::GetEquipCount(reward_) : 0;
  const int target = item ? GameData::GetUpgradleCount(reward_) : 0;
  const DynamicConfig::Striker* striker = IsStriker() ? GameData::GetStriker(reward_) : nullptr;
  const StaticConfig::Striker* config = striker != nullptr ? GameData::GetStriker(*striker) : nullptr;
  // An owned striker with nothing left to raise. It gets the full bar and the top level text
  // instead of a count, and no Upgrade button.
  const bool atTop = striker != nullptr && owned && GameData::MaxOffset(*striker) <= 0;

  parts_.mask->SetActive(item && !owned);
  parts_.lock->SetActive(item && !owned);
  parts_.find->GetNode().SetActive(item && !owned);
  // Earlier fades may have left this label at alpha 0, so it is restored along with its
  // visibility. The level text and the progress bar below are reset for the same reason.
  parts_.find->GetNode().SetGroupAlpha(1.0f);
  if (item && !owned) app_services::BindText(*parts_.find, "CardsToUnlock", {std::to_string(target)});
  parts_.level->GetNode().SetActive(owned);
  parts_.level->GetNode().SetLocalScale(1.0f);
  parts_.level->SetColor(ui_parts::kGold);
  if (striker != nullptr && owned) {
    app_services::BindText(*parts_.level, "Level {0}", {std::to_string(striker->level)});
  } else if (owned) {
    app_services::BindText(*parts_.level, "Owned");
  }

  parts_.progress->SetActive(item);
  parts_.progress->SetGroupAlpha(1.0f);
  parts_.progressFill->SetPath(atTop ? "Sprites/Card/ProgressFull" : "Sprites/Card/ProgressFill");
  if (atTop) {
    app_services::BindText(*parts_.progressText, "Top level");
    parts_.progressFill->SetFillAmount(1.0f);
  } else {
    ShowProgressText(have, target);
    SetProgressFill(have, target);
  }

  const bool showProperties = striker != nullptr && config != nullptr && owned && detailed_;
  parts_.properties->SetActive(showProperties);
  if (showProperties) {
    const StaticConfig::Property* limits[] = {&config->force, &config->aim, &config->time};
    // The order force, aim, time must match `rows`; StartBlink uses the same order to turn a
    // property index into a row.
    const int now[] = {striker->force, striker->aim, striker->time};
    for (int i = 0; i < 3; ++i) {
      PropertyRow& row = parts_.rows[i];
      // Points run on a scale of 10.
      row.max->SetFillAmount(static_cast<float>(limits[i]->max) / 10.0f);
      row.basic->SetFillAmount(static_cast<float>(limits[i]->basic) / 10.0f);
      row.value->SetFillAmount(static_cast<float>(now[i]) / 10.0f);
      row.next->GetNode().SetActive(false);
    }
  }

  // Coins, gems and items short of cards stop here: with a target of 10, 9 cards offer nothing and
  // 10 offer the button.
  if (!offerNow || !item || target <= 0 || have < target) return;
  // An item not owned yet can be unlocked whatever its kind, while an owned one gets a button only
  // if it is a striker below its top level. An owned puck, board or halo keeps its progress bar.
  if (!owned) {
    parts_.progress->SetActive(false);
    parts_.find->GetNode().SetActive(false);
    parts_.iconHolder->SetLocalPosition(iconCentre_);
    OfferButton(*parts_.unlock, 0.0f);
    parts_.unlock->SetGroupAlpha(1.0f);
  } else if (striker != nullptr && !atTop) {
    parts_.progress->SetActive(false);
    OfferButton(*parts_.upgrade, 0.0f);
    parts_.upgrade->SetGroupAlpha(1.0f);
    StartBlink();
  }
}

void RewardCard::ShowProgressText(int have, int target) {
  ShowPlain(*parts_.progressText, std::to_string(have) + "/" + std::to_string(target));
}

void RewardCard::SetProgressFill(int have, int target) { parts_.progressFill->SetFillAmount(Ratio(have, target)); }

// --- Animations

void RewardCard::StopAnimations() {
  // Killing the tweens also drops the steps they had still to run, such as clearing `busy_` or
  // `foldedFrom_`. That is why both are put right by hand below.
  for (const engine::TweenPtr& tween : tweens_)
    if (tween) tween->Kill();
  tweens_.clear();
  StopBlink();
  // A flip killed halfway would leave the card squashed, so its resting scale is put back.
  if (foldedFrom_) GetNode().SetLocalScale(*foldedFrom_);
  foldedFrom_.reset();
  busy_ = false;
}

// Holds on to a running tween so that StopAnimations can kill it. Finished ones are dropped on
// each call, which keeps the list from growing while a card stays on screen.
void RewardCard::Keep(engine::TweenPtr tween) {
  std::erase_if(tweens_, [](const engine::TweenPtr& kept) { return !kept || !kept->IsActive(); });
  tweens_.push_back(std::move(tween));
}

void RewardCard::HideButtons() {
  for (Node* button : {parts_.unlock, parts_.upgrade}) {
    button->SetActive(false);
    button->SetGroupAlpha(0.0f);
  }
}

// False during the animation after a tap, even though the button may still be visible.
bool RewardCard::UnlockOffered() const { return parts_.unlock->ActiveInHierarchy() && !busy_; }
bool RewardCard::UpgradeOffered() const { return parts_.upgrade->ActiveInHierarchy() && !busy_; }

// Fades a button in after `delay` seconds. It stays inactive until the fade starts, so during the
// delay it cannot be tapped and does not count as offered.
void RewardCard::OfferButton(Node& button, float delay) {
  button.SetGroupAlpha(0.0f);
  // The click handlers switch the button off to block a second tap; this makes it usable again for
  // the next offer.
  button.GetComponent<engine::Button>()->SetInteractable(true);
  // The button is there (and tappable) once its fade begins.
  Node* shown = &button;
  button.SetActive(delay <= 0.0f);
  Keep(engine::DOFade(button, 1.0f, 0.3f)->SetDelay(delay)->OnStart([shown] { shown->SetActive(true); }));
}

void RewardCard::FadeOutProgress(float delay) {
  Node* progress = parts_.progress;
  Keep(engine::DOFade(*progress, 0.0f, 0.5f)->SetDelay(delay)->OnComplete([progress] { progress->SetActive(false); }));
}

// Blinks the point that the next upgrade would add, in the row of the property concerned. Any
// blink already running is stopped first, so at most one row blinks.
void RewardCard::StartBlink() {
  StopBlink();
  const DynamicConfig::Striker* striker = GameData::GetStriker(reward_);
  const StaticConfig::Striker* config = striker != nullptr ? GameData::GetStriker(*striker) : nullptr;
  if (config == nullptr) return;
  blinking_ = GameData::NextProperty(*config, *striker);
  // An index outside the three rows means there is nothing to blink. It is reset to -1 because
  // StopBlink uses any index from 0 up to address a row.
  if (blinking_ < 0 || blinking_ > 2) {
    blinking_ = -1;
    return;
  }
  const int now[] = {striker->force, striker->aim, striker->time};
  const int max[] = {config->force.max, config->aim.max, config->time.max};
  engine::Image& next = *parts_.rows[blinking_].next;
  // One point more than now, held at the limit: with 4 points and a limit of 8 the bar fills to
  // 0.5, and with 8 points it stays at 0.8.
  next.SetFillAmount(static_cast<float>(std::min(now[blinking_] + 1, max[blinking_])) / 10.0f);
  next.GetNode().SetActive(true);
  // A blink that was killed may have left the image half faded, so the new one starts from full
  // alpha.
  engine::Color color = next.GetColor();
  color.a = 1.0f;
  next.SetColor(color);
  // Loops without end and is kept in `blink_` rather than in `tweens_`, so StopBlink has to end
  // it.
  blink_ = engine::DOFade(next, 0.15f, 0.5f)->SetEase(Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
}

void RewardCard::StopBlink() {
  if (blink_) blink_->Kill();
  blink_.reset();
  if (blinking_ >= 0) parts_.rows[blinking_].next->GetNode().SetActive(false);
  blinking_ = -1;
}

// Counts the cards up from `have` by `add` after `delay` seconds, then offers the button if the
// target is reached. With 3 cards, 4 more and a target of 5, the text runs from 3/5 to 7/5 and the
// bar from 0.6 to 1.
void RewardCard::AnimateProgress(int have, int add, float delay) {
  if (!IsItem()) return;
  StopAnimations();
  busy_ = false;
  Refresh(false);
  const int target = GameData::GetUpgradleCount(reward_);
  // A negative `add` counts as 0, and the saturating sum cannot overflow.
  const int total = saturating::Add(have, std::max(add, 0));
  const bool owned = GameData::IsHaveEquip(reward_.kind, reward_.index);
  const DynamicConfig::Striker* striker = IsStriker() ? GameData::GetStriker(reward_) : nullptr;
  const bool belowTop = striker != nullptr && GameData::MaxOffset(*striker) > 0;

  parts_.progress->SetActive(true);
  parts_.progressFill->SetPath("Sprites/Card/ProgressFill");
  // Refresh has just drawn the count held by GameData; this sets the card back to the count the
  // animation starts from.
  ShowProgressText(have, target);
  SetProgressFill(have, target);
  Node& node = GetNode();
  auto sequence = engine::Sequence::Create();
  sequence->AppendInterval(std::max(delay, 0.0f))
      ->Append(engine::DOValue(node, static_cast<float>(have), static_cast<float>(total), 0.5f,
                               [this, target](float cards) { ShowProgressText(static_cast<int>(std::lround(cards)), target); }))
      ->Join(engine::DOFillAmount(*parts_.progressFill, Ratio(total, target), 0.5f))
      ->AppendInterval(0.5f);
  if (target > 0 && total >= target) {
    // Ownership and level are those captured when the animation began, not looked up again when it
    // ends.
    sequence->AppendCallback([this, owned, striker, belowTop] {
      FadeOutProgress(0.0f);
      if (!owned) {
        OfferButton(*parts_.unlock, 0.5f);
        Keep(engine::DOFade(parts_.find->GetNode(), 0.0f, 0.3f));
        Keep(engine::DOLocalMove(*parts_.iconHolder, iconCentre_, 0.5f)
                 ->SetDelay(0.5f)
                 ->SetEase(Ease::OutCubic));
      } else if (striker != nullptr && belowTop) {
        OfferButton(*parts_.upgrade, 0.5f);
        // An empty tween used as a timer. It lasts as long as the button's delay, so the blink
        // starts when the button appears, and as it is kept like the others, StopAnimations
        // cancels it too.
        Keep(engine::DOValue(GetNode(), 0.0f, 1.0f, 0.5f, [](float) {})->OnComplete([this] { StartBlink(); }));
      }
    });
  }
  Keep(sequence);
}

// --- Buttons

void RewardCard::Flip(std::function<void()> atEdge) {
  Node& root = GetNode();
  // If a flip is already under way, the current scale is a squashed one. The scale remembered by
  // that flip is used instead, so the card still returns to its proper width.
  const engine::Vector2 scale = foldedFrom_.value_or(root.LocalScale());
  foldedFrom_ = scale;
  auto sequence = engine::Sequence::Create();
  // `atEdge` runs while the width is 0, so the change of content is not seen.
  sequence->Append(engine::DOScale(root, engine::Vector2{0.0f, scale.y}, 0.3f))
      ->AppendCallback(std::move(atEdge))
      ->Append(engine::DOScale(root, scale, 0.3f))
      ->AppendCallback([this] { foldedFrom_.reset(); });
  Keep(sequence);
}

void RewardCard::OnUnlockClick() {
  // Ignores taps during an animation and on items already owned, so one offer cannot be spent
  // twice.
  if (busy_ || !IsItem() || GameData::IsHaveEquip(reward_.kind, reward_.index)) return;
  // Unlocking costs no coins; the cards it spends are checked by GameData.
  if (!GameData::UnlockEquip(reward_.kind, reward_.index)) return;
  busy_ = true;
  parts_.unlock->GetComponent<engine::Button>()->SetInteractable(false);
  if (onEquipChanged) onEquipChanged();
  // GameData already holds the unlocked item, so the redraw at the edge shows it as owned. No
  // button is offered yet; the timer below sees to that.
  Flip([this] { Refresh(false); });
  // The 0.6 seconds match the two 0.3 second halves of the flip, so the card takes taps again when
  // it has finished turning.
  Keep(engine::DOValue(GetNode(), 0.0f, 1.0f, 0.6f, [](float) {})->OnComplete([this] {
    busy_ = false;
    const DynamicConfig::Striker* striker = GameData::GetStriker(reward_);
    if (striker == nullptr || !striker->CanUpgrade() || GameData::MaxOffset(*striker) <= 0) return;
    // Its cards already reach level 2.
    FadeOutProgress(1.0f);
    // The button waits for the progress bar, which starts fading after 1 second and takes half a
    // second. The blink timer below runs for the same 1.5 seconds.
    OfferButton(*parts_.upgrade, 1.5f);
    Keep(engine::DOValue(GetNode(), 0.0f, 1.0f, 1.5f, [](float) {})->OnComplete([this] { StartBlink(); }));
  }));
}

void RewardCard::OnUpgradeClick() {
  if (busy_ || !IsStriker()) return;
  // Too few coins opens the message for this price and leaves the card as it was, with the button
  // still offered.
  if (GameData::Coin() < kUpgradePrice) {
    CoinNotEnough::ShowFor(kUpgradePrice);
    return;
  }
  const DynamicConfig::Striker* striker = GameData::GetStriker(reward_);
  if (striker == nullptr) return;
  // Copied before the upgrade, which changes the striker behind this pointer. The animation needs
  // the values from both sides.
  const int oldCount = striker->count;
  const int oldTarget = striker->UpgradeCount();
  if (!GameData::UpgradeForCoins(reward_.index, kUpgradePrice)) return;
  const int newCount = striker->count;
  const int newTarget = striker->UpgradeCount();
  const int newLevel = striker->level;
  busy_ = true;
  StopBlink();
  parts_.upgrade->GetComponent<engine::Button>()->SetInteractable(false);
  if (onEquipChanged) onEquipChanged();

  Node& upgrade = *parts_.upgrade;
  Node& progress = *parts_.progress;
  Node& level = parts_.level->GetNode();
  progress.SetActive(true);
  progress.SetGroupAlpha(0.0f);
  // The bar was hidden while the button was offered, so it fades back in with the old numbers. If
  // an upgrade takes the striker from 12 of 10 cards to 2 of 20, the bar starts full and runs down
  // to 0.1.
  ShowProgressText(oldCount, oldTarget);
  SetProgressFill(oldCount, oldTarget);
  auto sequence = engine::Sequence::Create();
  sequence->Append(engine::DOFade(upgrade, 0.0f, 0.3f))
      ->Join(engine::DOFade(progress, 1.0f, 0.3f))
      ->AppendInterval(0.3f)
      ->Append(engine::DOValue(GetNode(), static_cast<float>(oldCount), static_cast<float>(newCount), 1.0f,
                               [this, newTarget](float cards) {
                                 // The text uses the new target from the first step of the count,
                                 // while the number of cards still runs down from the old one.
                                 ShowProgressText(static_cast<int>(std::lround(cards)), newTarget);
                               }))
      ->Join(engine::DOFillAmount(*parts_.progressFill, Ratio(newCount, newTarget), 1.0f))
      ->AppendInterval(0.3f)
      ->Append(engine::DOScale(level, 2.0f, 0.5f))
      ->Join(engine::DOFade(*parts_.level, 0.0f, 0.5f))
      ->AppendCallback([this, newLevel] {
        // The level text changes while it is faded out and at double size, then shrinks back with
        // the new number.
        app_services::BindText(*parts_.level, "Level {0}", {std::to_string(newLevel)});
      })
      ->Append(engine::DOScale(level, 1.0f, 0.5f))
      ->Join(engine::DOFade(*parts_.level, 1.0f, 0.5f))
      ->AppendCallback([this] {
        // Refresh brings the card in line with GameData, including the property rows, which have
        // not moved during the animation. It comes before the next offer because it hides both
        // buttons and stops the blink.
        Refresh(false);
        busy_ = false;
        const DynamicConfig::Striker* now = GameData::GetStriker(reward_);
        // The striker is looked up again, as the cards left over may already pay for another
        // level. If so, the offer returns with the same timing as after an unlock.
        if (now == nullptr || !now->CanUpgrade() || GameData::MaxOffset(*now) <= 0) return;
        FadeOutProgress(1.0f);
        OfferButton(*parts_.upgrade, 1.5f);
        Keep(engine::DOValue(GetNode(), 0.0f, 1.0f, 1.5f, [](float) {})->OnComplete([this] { StartBlink(); }));
      });
  Keep(sequence);
}
