/*
 * Runs the screen between choosing a stake and the table: it rolls avatars, settles on an
 * opponent, takes the entry fee and shows both fees flowing into the pot. BuildScene makes the
 * nodes and fills the component's pointers; Start begins loading the table and launches two
 * routines, Dots for the caption and Matching for the sequence itself. Matching ends in
 * PotAnimation, which jumps to the loaded table, or goes back home when the fee cannot be paid.
 * The flags matched and leaving_ close the chance to cancel, and icon2Avatar_ carries the rolled
 * picture over to the opponent's profile.
 */
#include "ui/match/MatchScene.h"

#include <algorithm>
#include <string>

#include "ai/AI.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/node/Button.h"
#include "engine/node/ClipMask.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "game/hud/HudBuild.h"
#include "match/OpponentProfile.h"
#include "ui/AppServices.h"
#include "ui/QuitRequest.h"
#include "ui/common/GUIBezierPathTool.h"
#include "ui/common/ModeTitle.h"
#include "ui/common/PathMotion.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/prefabs/FlyWidgets.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/AvatarInfo.h"
#include "ui/widgets/NameInfo.h"

using engine::Color;
using engine::Node;
using engine::Vector2;

namespace {

int RandomAvatar() { return engine::GameRandom().Range(0, opponent_profile::kAvatarCount); }

// Bold labels get an outline in the ink colour. The two level labels pass false, as their text is
// itself drawn in that ink.
engine::Text& Label(Node& parent, const char* name, const std::string& text, Vector2 at, Vector2 size, float fontSize,
                    Color color, bool bold = true) {
  engine::Text& label = hud_build::AddText(parent, name, text, at, size, fontSize, color);
  label.SetFit(true);
  if (bold) {
    label.SetFont("Bold");
    label.SetOutline(hud_build::kInk);
  }
  return label;
}

// Amounts below 0 are shown as 0.
std::string FeeText(int amount) { return GameData::GetPledgeStr(static_cast<float>(std::max(0, amount))); }

// One side's plate; the callers put the avatar, frame, name and level on it.
Node& Portrait(Node& parent, const char* name, Vector2 at) {
  Node& side = parent.AddChild(name);
  side.SetLocalPosition(at);
  side.SetSize({400, 540});
  hud_build::AddImage(side, "Plate", "Sprites/Result/PortraitPlate", {0, 0}, {400, 540});
  return side;
}

}  // namespace

void Match::BuildScene(Node& root) {
  Node& canvas = root.AddChild("Canvas");
  canvas.SetSize({1080, 1920});
  hud_build::AddImage(canvas, "Background", "Sprites/Match/Background", {0, 0}, {1080, 1920});
  Match& m = canvas.AddComponent<Match>();

  m.modeText_ = &Label(canvas, "Mode", "", {0, 800}, {800, 110}, 80, hud_build::kGold);
  hud_build::AddImage(canvas, "Versus", "Sprites/Match/Versus", {0, 300}, {100, 100});

  // The player.
  Node& player = Portrait(canvas, "Player", {-260, 300});
  engine::Image& playerIcon = hud_build::AddImage(player, "Icon", GameData::Avatar(), {0, 70}, {230, 230});
  playerIcon.SetFill(engine::FillMethod::Disc);
  AvatarInfo::Attach(player, playerIcon, hud_build::AddImage(player, "Frame", GameData::Frame(), {0, 70}, {290, 290}));
  m.playerNameText_ = &Label(player, "Name", "", {0, -130}, {380, 70}, 44, hud_build::kCream);
  NameInfo::Attach(player, *m.playerNameText_);
  hud_build::AddImage(player, "LevelBadge", "Sprites/Result/LevelBadge", {0, -215}, {220, 70});
  m.playerLevelText_ = &Label(player, "Level", "", {0, -213}, {200, 60}, 36, hud_build::kInk, false);

  // The opponent: the roll window, then its frame and details.
  Node& opponent = Portrait(canvas, "Opponent", {260, 300});
  Node& roll = opponent.AddChild("Roll");
  roll.SetLocalPosition({0, 70});
  roll.SetSize({230, 230});
  // Cuts the two stacked avatars to the 230 by 230 window, so while they slide only the parts
  // inside it show.
  roll.AddComponent<engine::ClipMask>();
  m.roll_ = &roll;
  m.icon1_ = &hud_build::AddImage(roll, "Icon1", "Sprites/Avatar/0", {0, 0}, {230, 230});
  // Waits one roll height above Icon1, so that when both move down by that height this one fills
  // the window exactly.
  m.icon2_ = &hud_build::AddImage(roll, "Icon2", "Sprites/Avatar/1", {0, kRollHeight}, {230, 230});
  m.icon1_->SetFill(engine::FillMethod::Disc);
  m.icon2_->SetFill(engine::FillMethod::Disc);
  Node& details = opponent.AddChild("Details");
  details.SetSize({420, 560});
  // Frame, badge and level fade in as one group; the name hangs on the opponent's plate instead,
  // so it can fade at its own pace.
  m.opponentFrameCg_ = &details;
  m.opponentFrame_ = &hud_build::AddImage(details, "Frame", "Sprites/Frame/0", {0, 70}, {290, 290});
  hud_build::AddImage(details, "LevelBadge", "Sprites/Result/LevelBadge", {0, -215}, {220, 70});
  m.opponentLevelText_ = &Label(details, "Level", "", {0, -213}, {200, 60}, 36, hud_build::kInk, false);
  m.opponentNameText_ = &Label(opponent, "Name", "", {0, -130}, {380, 70}, 44, hud_build::kCream);
  m.matchingText_ = &Label(canvas, "Matching", "", {0, -40}, {700, 80}, 52, hud_build::kCream);
  m.matchingText_->SetAlign(engine::HorizontalAlign::Center);

  // Both entry fees under the portraits.
  const auto fee = [&](const char* name, float x, engine::Text*& text) -> Node& {
    Node& bg = canvas.AddChild(name);
    bg.SetLocalPosition({x, -150});
    bg.SetSize({340, 100});
    bg.AddComponent<engine::Image>(std::string("Sprites/Match/FeePlate")).SetRaycastTarget(false);
    // FlyFeeCoin starts its coins at the same (-120, 0) on the plate; move both together.
    hud_build::AddImage(bg, "Coin", "Sprites/Coin", {-120, 0}, {70, 70});
    text = &Label(bg, "Amount", "", {30, 0}, {220, 70}, 48, hud_build::kGold);
    return bg;
  };
  m.playerPledgeBg_ = &fee("PlayerFee", -260, m.playerPledgeText_);
  m.opponentPledgeBg_ = &fee("OpponentFee", 260, m.opponentPledgeText_);
  hud_build::AddText(canvas, "EntryFeeCaption", app_services::Text("Entry Fee"), {0, -230}, {600, 60}, 36,
                     hud_build::kCream)
      .SetFit(true);

  // The pot, rising from below once the opponent is revealed.
  Node& pot = canvas.AddChild("Pot");
  pot.SetLocalPosition({0, -1100});
  pot.SetSize({520, 420});
  m.coinTextBg_ = &pot;
  // Despite its name coin_ is the pot's picture: the flying coins aim at it, and it fades in
  // separately from the pot's caption and amount.
  m.coin_ = &hud_build::AddImage(pot, "Picture", "Sprites/Result/Pot", {0, 40}, {320, 240}).GetNode();
  hud_build::AddText(pot, "Caption", app_services::Text("Prize"), {0, -110}, {400, 60}, 40, hud_build::kCream)
      .SetFit(true);
  m.coinText_ = &Label(pot, "Amount", "0", {0, -175}, {400, 80}, 60, hud_build::kGold);

  // Cancel, with the ring that runs out with the chance to cancel.
  engine::Button& back = popup_widgets::AddButton(canvas, "Cancel", app_services::Text("Cancel"), {0, -760},
                                                  {360, 130}, popup_widgets::ButtonStyle::Red);
  m.backBtn_ = &back;
  // A child of the button, so hiding the button takes the ring away with it.
  Node& ring = back.GetNode().AddChild("Countdown");
  ring.SetLocalPosition({-250, 0});
  ring.SetSize({100, 100});
  auto& ringImage = ring.AddComponent<engine::Image>(std::string("Sprites/Table/CountDownRing"));
  ringImage.SetFill(engine::FillMethod::Radial360);
  ringImage.SetRaycastTarget(false);
  m.countdown_ = &ringImage;

  m.coinRoot_ = &canvas.AddChild("Coins");
  m.coinRoot_->SetSize({1080, 1920});
  // The layer spans the whole canvas; without this it could catch the presses meant for the cancel
  // button.
  m.coinRoot_->SetBlocksRaycasts(false);
}

void Match::Start() {
  // The table builds while the roll spins; it is shown by JumpAsync.
  SceneManager::LoadSceneAsync("Game");
  backBtn_->onClick.AddListener([this] {
    app_services::PlayUiClick(2);
    OnBackClick();
  });

  // The pledge is the whole pot, and each side pays half: a pledge of 200 shows a fee of 100 on
  // both plates.
  const int pot = ShareClass::pledge;
  app_services::BindText(*modeText_, mode_title::Key(ShareClass::mode));
  playerPledgeText_->SetText(FeeText(pot / 2));
  opponentPledgeText_->SetText(FeeText(pot / 2));
  playerLevelText_->SetText(app_services::Text("Level {0}", {std::to_string(GameData::Level())}));
  SetAvatar(*icon1_, RandomAvatar());
  // Only the second picture's index is kept, because that is the one that comes to rest as the
  // opponent.
  icon2Avatar_ = RandomAvatar();
  SetAvatar(*icon2_, icon2Avatar_);
  matchingText_->SetText(app_services::Text("Matching"));

  // The handle is kept because Dots has no end of its own; Matching stops it at the reveal.
  dots_ = StartRoutine(Dots(), "Match.Dots");
  StartRoutine(Matching(), "Match.Matching");
}

void Match::OnDestroy() {
  // Both rolls loop without end and the second calls back into this object, so they must not
  // outlive it. The pointers are still null if Matching never began.
  if (roll1_) roll1_->Kill();
  if (roll2_) roll2_->Kill();
  SceneCtrl::OnDestroy();
}

void Match::SetAvatar(engine::Image& image, int index) { image.SetPath("Sprites/Avatar/" + std::to_string(index)); }

// Runs as a step completes, when icon2 fills the window and both pictures are about to jump back
// up. Handing icon2's picture to icon1 hides the jump: with 5 in the window and 9 above it, 9
// slides in, icon1 takes over 9 and icon2 waits above with a new draw.
void Match::NextRollPicture() {
  icon1_->SetPath(icon2_->Path());
  icon2Avatar_ = RandomAvatar();
  SetAvatar(*icon2_, icon2Avatar_);
  app_services::PlaySound("matchTick");
}

void Match::OnBackClick() {
  // Only while the cancel button shows: nothing has been taken yet.
  if (matched || leaving_ || !backBtn_->GetNode().ActiveSelf()) return;
  // Makes a second press return at the test above.
  leaving_ = true;
  SceneFlow::GoHome();
}

engine::Routine Match::Dots() {
  // The count runs 1, 2, 3, 1: 3 % 3 + 1 gives 1 again.
  for (int dots = 1;; dots = dots % 3 + 1) {
    matchingText_->SetText(app_services::Text("Matching") + std::string(static_cast<std::size_t>(dots), '.'));
    co_await engine::Wait(1.0f);
  }
}

// The whole sequence in order: roll at full speed while cancelling is possible, slow down, settle,
// create the opponent, take the fee, reveal, then move the stakes into the pot. The fee is taken
// only after matched is set, so a cancelled search costs nothing.
engine::Routine Match::Matching() {
  opponentFrameCg_->SetGroupAlpha(0.0f);
  opponentNameText_->SetAlpha(0.0f);
  // The roll: both pictures slide down one place per step, endlessly; each
  // completed step hands the lower picture on and draws a new upper one.
  roll1_ = engine::DOLocalMoveY(icon1_->GetNode(), -kRollHeight, kRollStep)
               ->SetEase(engine::Ease::Linear)
               ->SetLoops(-1, engine::LoopType::Restart);
  // Same duration and linear ease as roll1_, which keeps the pictures exactly one height apart.
  // Only this tween carries the step callback, so each step draws one new avatar.
  roll2_ = engine::DOLocalMoveY(icon2_->GetNode(), 0.0f, kRollStep)
               ->SetEase(engine::Ease::Linear)
               ->SetLoops(-1, engine::LoopType::Restart)
               ->OnStepComplete([this] { NextRollPicture(); });

  backBtn_->GetNode().SetActive(true);
  countdown_->SetFillAmount(1.0f);
  Node* cancel = &backBtn_->GetNode();
  // The button goes when the ring is empty or when the random wait below ends, whichever comes
  // first; OnBackClick tests whether it is still active.
  engine::DOFillAmount(*countdown_, 0.0f, kCancelTime)->SetEase(engine::Ease::Linear)->OnComplete([cancel] {
    cancel->SetActive(false);
  });

  co_await engine::Wait(engine::GameRandom().Range(2.0f, 4.0f));

  // Slowing down: the factor falls by a growing step every 0.1 s.
  matched = true;
  backBtn_->GetNode().SetActive(false);
  float speed = 1.0f;
  float decrement = 0.02f;
  // The speed after n steps is 1 - 0.019n - 0.001n². It is 0.16 after 21 steps and about 0.098
  // after 22, so the loop ends after some 2.2 s with the roll still creeping.
  while (speed > 0.15f) {
    co_await engine::Wait(0.1f);
    speed = std::max(0.0f, speed - decrement);
    roll1_->SetSpeed(speed);
    roll2_->SetSpeed(speed);
    decrement += 0.002f;
  }

  // Settle: the picture in icon2 comes to rest as the opponent's avatar.
  roll1_->Kill();
  roll2_->Kill();
  // The share of the step still to go: 1 when icon2 has just started down, 0 when it has arrived.
  const float left = icon2_->GetNode().LocalPosition().y / kRollHeight;
  // The time the rest would take at the speed last reached: with half a step left at 0.098, about
  // 5.1 times kRollStep. The floor of 0.01 keeps the division from ever meeting 0.
  const float t = kRollStep / std::max(speed, 0.01f) * left;
  // OutQuad starts at twice its average speed, so stretching t by 1.8 makes it begin at 2 / 1.8,
  // about 1.1 times the roll's last speed. The change from roll to settling hardly shows.
  engine::DOLocalMoveY(icon1_->GetNode(), -kRollHeight, 1.8f * t)->SetEase(engine::Ease::OutQuad);
  engine::DOLocalMoveY(icon2_->GetNode(), 0.0f, 1.8f * t)->SetEase(engine::Ease::OutQuad);

  // Both rolls are dead, so icon2Avatar_ can no longer change and matches the picture coming to
  // rest. The profile must exist before the AI fields are read below; what they fill stays
  // invisible until the fades.
  opponent_profile::Create(icon2Avatar_);
  using AILogic::AI;
  opponentFrame_->SetPath(AI::frame);
  opponentLevelText_->SetText(app_services::Text("Level {0}", {std::to_string(AI::level)}));
  opponentNameText_->SetText(AI::name);
  // The fee, the pot in play and the 15 experience in one save. The stake
  // screen let the player in with enough coins; should they be short now,
  // no match is played for a pot that was not paid.
  if (!GameData::EnterStakedMatch(ShareClass::pledge, kEntryExp)) {
    engine::LogWarning("matching: the entry fee of " + std::to_string(ShareClass::pledge / 2) +
                       " coins is more than the balance; back to Home");
    leaving_ = true;
    SceneFlow::GoHome();
    // Ends the routine before revealed_ is set and before PotAnimation, so the table loaded in
    // Start is not jumped to from here.
    co_return;
  }
  revealed_ = true;

  co_await engine::Wait(0.5f);
  engine::DOFade(*matchingText_, 0.0f, 0.5f);
  // The reveal comes 0.5 + t after settling began, while settling takes 1.8t; for t up to 0.625
  // the picture is at rest by then.
  co_await engine::Wait(t);

  app_services::PlaySound("matched");
  StopRoutine(dots_);
  engine::DOFade(*opponentNameText_, 1.0f, 0.75f);
  engine::DOFade(*opponentFrameCg_, 1.0f, 0.5f);
  co_await engine::Wait(1.0f);

  // Only starts tweens and returns at once, so the counts run alongside the pot animation awaited
  // next.
  StartCounters();
  co_await PotAnimation();
}

void Match::FlyFeeCoin(Node& from) {
  Node& coin = fly_widgets::BuildFlyCoin(*coinRoot_);
  const Vector2 start = path_motion::ToLocalOf(from, {-120, 0}, *coinRoot_);
  const Vector2 target = path_motion::ToLocalOf(*coin_, {0, 0}, *coinRoot_);
  // Coins from the player's plate start left of the centre (-260 - 120 = -380) and get a sideways
  // offset of -0.25 to 0; those from the opponent's start at 140 and get 0 to 0.25. The upward
  // part is 0 to 0.5 for both.
  const bool leftSide = start.x < 0.0f;
  const Vector2 offset{engine::GameRandom().Range(leftSide ? -0.5f : 0.0f, leftSide ? 0.0f : 0.5f) * 0.5f,
                       engine::GameRandom().Range(0.0f, 1.0f) * 0.5f};
  const auto anchors = path_motion::FlightAnchorsAround(start, target, {0, 0}, offset);
  auto* image = coin.GetComponent<engine::Image>();
  image->SetColor(Color{1, 1, 1, 0});
  engine::DOFade(*image, 1.0f, 0.2f);
  // Starts at 0.9 s and lasts 0.1 s, so the coin has faded out just as its flight of 1 s ends.
  engine::DOFade(*image, 0.0f, 0.1f)->SetDelay(0.9f);
  Node* flying = &coin;
  // Each coin removes itself on landing; nothing else keeps track of it.
  path_motion::MoveAlongPath(coin, GUIBezierPathTool::bezierPathForPoints(anchors, 10), 1.0f)
      ->SetEase(engine::Ease::InOutSine)
      ->OnComplete([flying] {
        app_services::PlaySound("matchCoin");
        flying->Destroy();
      });
}

engine::Routine Match::PotAnimation() {
  engine::DOFade(*playerPledgeText_, 0.0f, 2.0f)->SetDelay(0.3f);
  engine::DOFade(*opponentPledgeText_, 0.0f, 2.0f)->SetDelay(0.3f);
  engine::DOFade(*playerPledgeBg_, 0.0f, 0.5f)->SetDelay(1.0f);
  engine::DOFade(*opponentPledgeBg_, 0.0f, 0.5f)->SetDelay(1.0f);
  coin_->SetGroupAlpha(0.0f);
  engine::DOFade(*coin_, 1.0f, 1.5f)->SetDelay(0.8f);
  coinTextBg_->SetLocalPosition({0, -1100});
  engine::DOLocalMoveY(*coinTextBg_, -470.0f, 1.0f)->SetEase(engine::Ease::OutQuad);
  for (int wave = 0; wave < kCoinWaves; ++wave) {
    FlyFeeCoin(*playerPledgeBg_);
    FlyFeeCoin(*opponentPledgeBg_);
    co_await engine::Wait(0.075f);
  }
  co_await engine::Wait(1.5f);
  SceneManager::JumpAsync();
}

void Match::StartCounters() {
  const int pot = ShareClass::pledge;
  // Counted by the clock, not by frames: the table is shown at a fixed time
  // after this starts, and the counts must have reached their ends by then
  // at any frame rate. Each shows the step it has reached of 50.
  engine::Text* playerFee = playerPledgeText_;
  engine::Text* opponentFee = opponentPledgeText_;
  // Captured by value, as the tweens call this long after StartCounters has returned. With a pot
  // of 250 each step takes off 250 / 100 = 2, so step 49 shows 125 - 98 = 27; whole-number
  // division loses the rest, and the last step therefore writes 0 outright.
  const auto showFees = [playerFee, opponentFee, pot](int step) {
    const std::string fee = step >= kCounterSteps ? "0" : FeeText(pot / 2 - step * (pot / 100));
    playerFee->SetText(fee);
    opponentFee->SetText(fee);
  };
  engine::DOValue(*playerPledgeBg_, 0.0f, static_cast<float>(kCounterSteps), kCounterTime,
                  [showFees](float step) { showFees(static_cast<int>(step)); })
      ->SetEase(engine::Ease::Linear)
      ->OnComplete([showFees] { showFees(kCounterSteps); });
  // The pot counts up from 1 s on, as the fees reach 0.
  engine::Text* potText = coinText_;
  const auto showPot = [potText, pot](int step) {
    // The end value is what both sides paid together, twice the halved pot, so an odd 201 ends at
    // 200. It is written outright for the same reason as the fees: a pot of 250 stands at 196 on
    // step 49.
    potText->SetText(step >= kCounterSteps ? FeeText((pot / 2) * 2) : FeeText(step * (pot / 100) * 2));
  };
  engine::DOValue(*coinTextBg_, 0.0f, static_cast<float>(kCounterSteps), kCounterTime,
                  [showPot](float step) { showPot(static_cast<int>(step)); })
      ->SetEase(engine::Ease::Linear)
      ->SetDelay(kCounterTime)
      ->OnComplete([showPot] { showPot(kCounterSteps); });
}
