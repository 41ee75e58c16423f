// STAND-IN for the reward card (RewardCard.h): a plain framed rectangle with
// the item's name and count, a question face with its watch button and a
// neutral back, so the opening screen builds and runs on this branch. The
// real card with its art replaces this file when merged.

#include "ui/chestopen/RewardCard.h"

#include <string>

#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "game/hud/HudBuild.h"

namespace {

// Standard has no case of its own and takes the default green, as does any value not listed.
engine::Color QualityColor(Quality quality) {
  switch (quality) {
    case Quality::Rare: return engine::Color::FromHex(0x2F6FB5);
    case Quality::Epic: return engine::Color::FromHex(0x7A3FB0);
    case Quality::Legend: return engine::Color::FromHex(0xD08A1E);
    default: return engine::Color::FromHex(0x5E7A46);
  }
}

}  // namespace

// Sizes, offsets and fonts are each multiplied by the scale, and the root's own scale is left
// alone, so a new part must be multiplied too. The names "Info", "Question", "Back", "Title" and
// "Count" matter: the other methods keep no handles and find their nodes by these names.
RewardCard& RewardCard::Build(engine::Node& parent, const char* name, float scale) {
  engine::Node& root = parent.AddChild(name);
  root.SetSize({kWidth * scale, kHeight * scale});
  RewardCard& card = root.AddComponent<RewardCard>();
  engine::Node& info = root.AddChild("Info");
  info.SetSize(root.Size());
  info.AddComponent<engine::Image>().SetColor(QualityColor(Quality::Standard));
  // Title and count mirror each other at 0.3 of the height, 210 units above and below the centre
  // at scale 1.
  hud_build::AddText(info, "Title", "", {0, 0.3f * kHeight * scale}, {kWidth * scale * 0.9f, 80 * scale}, 48 * scale,
                     hud_build::kCream)
      .SetFit(true);
  hud_build::AddText(info, "Count", "", {0, -0.3f * kHeight * scale}, {kWidth * scale * 0.9f, 80 * scale},
                     48 * scale, hud_build::kGold)
      .SetFit(true);
  engine::Node& question = root.AddChild("Question");
  question.SetSize(root.Size());
  question.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x3A1606));
  hud_build::AddText(question, "Mark", "?", {0, 60 * scale}, {200 * scale, 200 * scale}, 160 * scale,
                     hud_build::kGold);
  engine::Node& watch = question.AddChild("Watch");
  watch.SetLocalPosition({0, -0.32f * kHeight * scale});
  watch.SetSize({kWidth * scale * 0.7f, 110 * scale});
  watch.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x3E8E3E));
  // The card is a component of the root this button stands under, so the reference is used only by
  // a child of the card's own node.
  watch.AddComponent<engine::Button>().onClick.AddListener([&card] {
    if (card.onWatch) card.onWatch();
  });
  engine::Node& back = root.AddChild("Back");
  back.SetSize(root.Size());
  back.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x6B3A1E));
  card.ShowBack();
  return card;
}

// Changes the info face without showing it; ShowInfo does that. The reward is kept because
// AnimateProgress later reads its kind and its target from it.
void RewardCard::Fill(const ChestReward& reward) {
  reward_ = reward;
  engine::Node& info = *GetNode().Find("Info");
  info.GetComponent<engine::Image>()->SetColor(QualityColor(reward.quality));
  // Depends on the order of ItemKind: Coin and Gem must stay below every kind that is an item.
  const bool money = reward.kind <= ItemKind::Gem;
  info.Find("Title")->GetComponent<engine::Text>()->SetText(
      money ? (reward.kind == ItemKind::Coin ? "Coins" : "Gems") : GameData::GetName(reward.kind, reward.index));
  info.Find("Count")->GetComponent<engine::Text>()->SetText("x" + std::to_string(reward.count));
}

// The three Show methods each set all three faces, so exactly one is active whatever was shown
// before, and they keep question_ in step with it.
void RewardCard::ShowBack() {
  question_ = false;
  GetNode().Find("Info")->SetActive(false);
  GetNode().Find("Question")->SetActive(false);
  GetNode().Find("Back")->SetActive(true);
}

void RewardCard::ShowQuestion() {
  question_ = true;
  GetNode().Find("Info")->SetActive(false);
  GetNode().Find("Question")->SetActive(true);
  GetNode().Find("Back")->SetActive(false);
}

void RewardCard::ShowInfo() {
  question_ = false;
  GetNode().Find("Info")->SetActive(true);
  GetNode().Find("Question")->SetActive(false);
  GetNode().Find("Back")->SetActive(false);
}

// Call after Fill: the kind and target come from the stored reward, and the text replaces the "x"
// count written there. The final number is written at once: have 3, add 4 and a target of 10 give
// "7/10". Coins and gems have no target and keep their count.
void RewardCard::AnimateProgress(int have, int add, float /*delay*/) {
  if (reward_.kind <= ItemKind::Gem) return;
  const int target = GameData::GetUpgradleCount(reward_);
  GetNode().Find("Info/Count")->GetComponent<engine::Text>()->SetText(std::to_string(have + add) + "/" +
                                                                      std::to_string(target));
}

void RewardCard::StopAnimations() {}
