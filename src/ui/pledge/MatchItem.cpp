/*
 * Builds a two-sided card as a node tree, then keeps its texts, colours and turn animation up to
 * date. The owner calls Build, sets onPlay and pushes values in through the setters, which store
 * what is needed to write the lines again after a language change. The turn squeezes one side to
 * zero width, swaps which side is active and widens the other, with turn_ and turningBack_
 * deciding which presses count. Turning also goes out as the kScreenClick event, so that
 * PledgePanel can raise or lower the card and the tap catcher can follow.
 */
#include "ui/pledge/MatchItem.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "ui/AppServices.h"
#include "ui/common/ModeTitle.h"
#include "ui/pledge/ScreenMask.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using popup_widgets::ButtonStyle;
using ui_parts::kCream;
using ui_parts::kGold;

namespace {

// The coin shortage's own warm red.
const engine::Color kShortFee = engine::Color::FromHex(0xFF9A7A);

}  // namespace

namespace {

// The switch has no default; a value outside the three modes falls through to the Carrom picture,
// so the result is never null.
const char* EmblemPicture(Mode mode) {
  switch (mode) {
    case Mode::DiscPool: return "Sprites/Home/EmblemDiscPool";
    case Mode::Carrom: return "Sprites/Home/EmblemCarrom";
    case Mode::Freestyle: return "Sprites/Home/EmblemFreestyle";
  }
  return "Sprites/Home/EmblemCarrom";
}

const char* SummaryKey(Mode mode) {
  switch (mode) {
    case Mode::DiscPool: return "HelpDiscPool";
    case Mode::Carrom: return "HelpCarrom";
    case Mode::Freestyle: return "HelpFreestyle";
  }
  return "HelpCarrom";
}

}  // namespace

// The side nodes come first because the component's fields are looked up in them by child name;
// renaming a child here means changing its Find too, including those in Connect and SetPlayer.
// Prize, fee, players, rule and summary start empty and stay so until the owner calls the setters.
MatchItem& MatchItem::Build(Node& parent, int tier, float x) {
  Node& card = parent.AddChild("Card" + std::to_string(tier));
  card.SetLocalPosition({x, 0});
  card.SetSize({kWidth, kHeight});

  Node& front = card.AddChild("Front");
  front.SetSize({kWidth, kHeight});
  front.AddComponent<engine::Image>("Sprites/Home/CardFront").SetRaycastTarget(false);
  ui_parts::AddPicture(front, "Emblem", EmblemPicture(Mode::Carrom), {0, 245}, {230, 230});
  ui_parts::AddPlainLabel(front, "Prize", "", {0, 88}, {520, 84}, 60, kGold, true);
  ui_parts::AddPlainLabel(front, "Fee", "", {0, -10}, {520, 60}, 40, kCream);
  ui_parts::AddPicture(front, "OnlineDot", "Sprites/Home/OnlineDot", {-235, -82}, {26, 26});
  ui_parts::AddPlainLabel(front, "Players", "", {12, -82}, {440, 50}, 32, kCream);
  ui_parts::AddPlainLabel(front, "Rule", "", {0, -150}, {520, 50}, 32, kCream);
  ui_parts::AddTextButton(front, "Play", "Play", {0, -318}, {440, 130}, ButtonStyle::Green);
  ui_parts::AddPictureButton(front, "Info", "Sprites/Home/Info", {222, 372}, {96, 96});
  Node& ribbon = front.AddChild("Recommended");
  ribbon.SetLocalPosition({-60, 388});
  ribbon.SetSize({380, 84});
  ribbon.AddComponent<engine::Image>("Sprites/Home/Ribbon").SetRaycastTarget(false);
  ui_parts::AddLabel(ribbon, "Label", "Recommended", {0, 4}, {320, 56}, 32, kCream, true);

  Node& back = card.AddChild("Back");
  back.SetSize({kWidth, kHeight});
  back.AddComponent<engine::Image>("Sprites/Home/CardBack").SetRaycastTarget(false);
  ui_parts::AddLabel(back, "Title", "Rules", {0, 330}, {480, 84}, 56, kGold, true);
  engine::Text& summary = ui_parts::AddPlainLabel(back, "Summary", "", {0, 20}, {500, 500}, 34, kCream);
  summary.SetWrap(true);
  ui_parts::AddTextButton(back, "Return", "Back", {0, -318}, {440, 130}, ButtonStyle::Gold);

  MatchItem& item = card.AddComponent<MatchItem>();
  item.tier = tier;
  item.frontRt = &front;
  item.backRt = &back;
  item.btn = front.Find("Play")->GetComponent<engine::Button>();
  item.prizeText = front.Find("Prize")->GetComponent<engine::Text>();
  item.feeText = front.Find("Fee")->GetComponent<engine::Text>();
  item.playerNumText = front.Find("Players")->GetComponent<engine::Text>();
  item.ruleText = front.Find("Rule")->GetComponent<engine::Text>();
  item.recommended = &ribbon;
  item.emblem = front.Find("Emblem")->GetComponent<engine::Image>();
  item.summaryText = &summary;
  item.Connect();
  return item;
}

// Must run after the fields are set, since it goes straight through btn, frontRt and backRt.
// onPlay is read at the moment of the press, so the owner may assign it after Build has returned.
void MatchItem::Connect() {
  btn->onClick.AddListener([this] {
    app_services::PlayUiClick(3);
    if (onPlay) onPlay(tier);
  });
  frontRt->Find("Info")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(1);
    OnFlagClick();
  });
  backRt->Find("Return")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(2);
    // Starts the turn before the event goes out. PledgePanel answers that event by calling
    // OnBackClick on this card again, and turningBack_, already true by then, makes the second
    // call return at once.
    OnBackClick();
    // The tap catcher behind the turned card goes too.
    EventManager::TriggerEvent(ScreenMask::kScreenClick, false);
  });
  ShowFrontAtOnce();
  recommended->SetActive(false);
}

// The word for the prize is translated here and passed in as a finished argument, so a language
// change needs this call again; prizeLabel_ is kept for that.
void MatchItem::SetPrize(const std::string& label) {
  prizeLabel_ = label;
  app_services::BindText(*prizeText, "PrizeLine", {app_services::Text("Prize"), label});
}

void MatchItem::SetPrize(int prize) { SetPrize(std::to_string(prize)); }

void MatchItem::SetFee(int fee) {
  fee_ = fee;
  app_services::BindText(*feeText, "FeeLine",
                         {app_services::Text("Entry Fee"), GameData::GetPledgeStr(static_cast<float>(fee))});
}

void MatchItem::SetPlayer(int count) {
  players_ = count;
  app_services::BindText(*playerNumText, "PlayersLine", {app_services::Text("Players Online"), std::to_string(count)});
  // The green dot sits just before the centred line, whatever its length.
  if (engine::Node* dot = frontRt->Find("OnlineDot")) {
    const float width = std::min(playerNumText->PreferredSize().x, playerNumText->GetNode().Size().x);
    dot->SetLocalPosition({playerNumText->GetNode().LocalPosition().x - width / 2.0f - 24.0f, dot->LocalPosition().y});
  }
}

void MatchItem::SetRule(bool sixBall) {
  sixBall_ = sixBall;
  const std::string pieces = app_services::Text("Rules: {0} Pieces", {sixBall ? "6" : "9"});
  ruleText->SetText(pieces + " " + mode_title::Text(mode_));
}

// Ends by writing the rule line again, because that line carries the mode's title after the piece
// count.
void MatchItem::SetMode(Mode mode) {
  mode_ = mode;
  emblem->SetPath(EmblemPicture(mode));
  app_services::BindText(*summaryText, SummaryKey(mode));
  SetRule(sixBall_);
}

void MatchItem::RefreshTexts() {
  SetPrize(prizeLabel_);
  SetFee(fee_);
  SetPlayer(players_);
  SetRule(sixBall_);
}

void MatchItem::SetRecommended(bool on) { recommended->SetActive(on); }

// Changes the look only: the press still reaches onPlay, and PledgePanel::OnMatchClick makes its
// own coin check.
void MatchItem::SetAffordable(bool affordable) {
  affordable_ = affordable;
  popup_widgets::SetButtonStyle(*btn, affordable ? ButtonStyle::Green : ButtonStyle::Grey);
  feeText->SetColor(affordable ? kCream : kShortFee);
}

// A running tween counts as not showing the front even while the front is active, which covers the
// first half of the turn away and the second half of the turn back.
bool MatchItem::ShowsFront() const { return frontRt->ActiveSelf() && !(turn_ && turn_->IsActive()); }

void MatchItem::ShowFrontAtOnce() {
  if (turn_) turn_->Kill();
  turningBack_ = false;
  frontRt->SetActive(true);
  frontRt->SetLocalScale(1.0f);
  backRt->SetActive(false);
}

// Each half takes kTurnTime, so a full turn lasts 0.6 s. A press during a turn in either direction
// is ignored.
void MatchItem::OnFlagClick() {
  if (!ShowsFront() || turningBack_) return;
  turn_ = engine::DOScale(*frontRt, engine::Vector2{0.0f, 1.0f}, kTurnTime)->OnComplete([this] {
    frontRt->SetActive(false);
    backRt->SetActive(true);
    backRt->SetLocalScale(engine::Vector2{0.0f, 1.0f});
    // Sent only after the front is inactive: PledgePanel raises the cards whose ShowsFront is
    // false while it handles this event.
    EventManager::TriggerEvent(ScreenMask::kScreenClick, true);
    turn_ = engine::DOScale(*backRt, 1.0f, kTurnTime);
  });
}

// Does nothing when the front is at rest or a turn back is already under way, so callers may call
// it on a card in either state. The old tween is killed first; otherwise a back side still growing
// would have two tweens setting its scale.
void MatchItem::OnBackClick() {
  if (turningBack_ || (frontRt->ActiveSelf() && !(turn_ && turn_->IsActive()))) return;
  if (turn_) turn_->Kill();
  turningBack_ = true;
  turn_ = engine::DOScale(*backRt, engine::Vector2{0.0f, 1.0f}, kTurnTime)->OnComplete([this] {
    backRt->SetActive(false);
    frontRt->SetActive(true);
    frontRt->SetLocalScale(engine::Vector2{0.0f, 1.0f});
    // The flag drops only once the front is fully open, so neither click handler can start another
    // turn before that.
    turn_ = engine::DOScale(*frontRt, 1.0f, kTurnTime)->OnComplete([this] { turningBack_ = false; });
  });
}

// Called through DampScroll's onItemUpdate. At 760 layout units from the centre x is 4 and the
// scale 1 - 0.2 = 0.8; from 3800 units on it is held at 0, as a negative scale would mirror the
// card. The turn scales the two sides and this scales their parent, so they do not overwrite each
// other.
void MatchItem::OnUpdate() {
  const float x = GetNode().WorldPosition().x / kLayoutPerUnit;
  GetNode().SetLocalScale(std::max(0.0f, 1.0f - 0.05f * std::fabs(x)));
}
