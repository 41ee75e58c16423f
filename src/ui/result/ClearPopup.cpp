#include "ui/result/ClearPopup.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ai/AI.h"
#include "chests/ChestManager.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "engine/base/Random.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "engine/node/SceneTree.h"
#include "game/hud/HudBuild.h"
#include "match/GamePanel.h"
#include "ui/AppServices.h"
#include "ui/QuitRequest.h"
#include "ui/chests/ChestLook.h"
#include "ui/common/GUIBezierPathTool.h"
#include "ui/common/ModeTitle.h"
#include "ui/common/PathMotion.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/popups/PracticeClearPopup.h"
#include "ui/scene/SceneManager.h"

using engine::Color;
using engine::Node;
using engine::Vector2;
using popup_widgets::ButtonStyle;

// Static because Open has no popup instance to write to; SetUp and RewardAnimation read these
// values once the screen is up.
bool ClearPopup::win = false;
CChest ClearPopup::cChest;
bool ClearPopup::chestFull = false;
GameData::Settlement ClearPopup::settlement;

namespace {

// Open settles once per table; the opponent's experience waits for the
// screen (it is shown there and lives only in memory).
bool gDecided = false;
// Set by Open and cleared by the first SetUp after it, so showing the screen again does not add
// the experience twice.
bool gOpponentExpDue = false;

// Whole seconds from 4 to 7.
float AnswerDelay() { return static_cast<float>(engine::GameRandom().Range(4, 8)); }

// In [0, 1): "below p" holds with probability p.
float Draw01() { return static_cast<float>(engine::GameRandom().Range(0, 1 << 24)) / static_cast<float>(1 << 24); }

const Color kDimmed{1.0f, 1.0f, 1.0f, 0.5f};
const Color kLostChest{0.42f, 0.42f, 0.42f, 0.85f};
const Color kLostRed = Color::FromHex(0xFF9A7A);

// Both titles are built at the same spot, so SetUp has to keep one of them hidden.
engine::Text& Title(Node& parent, const char* name, const std::string& key, Color top, Color bottom) {
  engine::Text& text = hud_build::AddText(parent, name, app_services::Text(key), {0, 820}, {960, 160}, 104,
                                          Color::White());
  text.SetFont("Bold");
  text.SetOutline(hud_build::kInk);
  text.SetFit(true);
  text.SetGradient(engine::TextGradient{top, bottom, engine::GradientDirection::Vertical});
  return text;
}

}  // namespace

// --- deciding

void ClearPopup::BeginTable() {
  // While gDecided stays true, Open returns before it pays. Experience still due from a table
  // whose screen was never set up is dropped here.
  gDecided = false;
  gOpponentExpDue = false;
}

void ClearPopup::Open(bool playerWon) {
  chestFull = false;
  if (ShareClass::isPractice) {
    PracticeClearPopup::Open(playerWon);
    return;
  }
  if (gDecided) return;  // a second report of the same result pays nothing
  gDecided = true;
  win = playerWon;
  // The pot and the win's chest in one save: a kill at any moment keeps
  // both or neither.
  settlement = GameData::SettleStakedMatchWithChest(playerWon, playerWon ? kWinExp : 0, cChest, chestFull);
  gOpponentExpDue = true;
  if (PopupManager* manager = PopupManager::Instance()) manager->Show(PopupType::Clear, kShowDelay);
}

// --- building

Popup& ClearPopup::Build(Node& parent) {
  Node& root = parent.AddChild("Clear");
  root.SetSize({1080, 1920});
  // Taps anywhere on the screen stay on it. Clear, so it costs no drawing:
  // the popup mask already dims the finished board, and a second
  // full-screen blend would double the cost of every frame.
  root.AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0});
  ClearPopup& popup = root.AddComponent<ClearPopup>();

  popup.rays_ = &root.AddChild("Rays");
  popup.rays_->SetLocalPosition({0, 520});
  popup.rays_->SetSize({1080, 1080});
  popup.rays_->AddComponent<engine::Image>(std::string("Sprites/Result/Rays")).SetRaycastTarget(false);

  popup.winTitle_ = &Title(root, "WinTitle", "You Win!", Color::FromHex(0xFFF3B0), Color::FromHex(0xF2A12E)).GetNode();
  popup.loseTitle_ = &Title(root, "LoseTitle", "You Lose", Color::FromHex(0xE9EEF5), Color::FromHex(0x8C9BB0)).GetNode();
  popup.modeText_ = &hud_build::AddText(root, "Mode", "", {0, 710}, {700, 64}, 44, hud_build::kCream);
  popup.modeText_->SetFit(true);

  popup.player_ = ClearPortrait::Build(root, "PlayerPortrait", {-250, 390}, false);
  popup.opponent_ = ClearPortrait::Build(root, "OpponentPortrait", {250, 390}, true);
  popup.opponentMask_ = &popup.opponent_.root->AddChild("OpponentMask");
  popup.opponentMask_->SetSize({420, 560});
  popup.opponentMask_->AddComponent<engine::Image>(std::string("Sprites/Result/PortraitShade")).SetRaycastTarget(false);
  // The bubble stays above the shade.
  popup.opponent_.dialog->SetAsLastSibling();

  popup.levelUpText_ = &hud_build::AddText(root, "LevelUp", "", {0, -190}, {900, 70}, 52, hud_build::kGold);
  popup.levelUpText_->SetFont("Bold");
  popup.levelUpText_->SetOutline(hud_build::kInk);
  popup.levelUpText_->SetFit(true);

  Node& reward = root.AddChild("Reward");
  reward.SetLocalPosition({0, -400});
  reward.SetSize({900, 420});
  popup.reward_ = &reward;
  // A board of its own under the winnings, so the table's own notices never
  // show through the pot and the chest.
  hud_build::AddImage(reward, "Panel", "Sprites/Table/Notice", {0, 0}, {940, 440});
  Node& coins = reward.AddChild("CoinPile");
  coins.SetLocalPosition({-190, 20});
  coins.SetSize({300, 300});
  hud_build::AddImage(coins, "Picture", "Sprites/Result/CoinPile", {0, 20}, {260, 220});
  popup.coinText_ = &hud_build::AddText(coins, "CoinText", "", {0, -130}, {300, 70}, 52, hud_build::kGold);
  popup.coinText_->SetFont("Bold");
  popup.coinText_->SetOutline(hud_build::kInk);
  popup.coinText_->SetFit(true);
  popup.coinRoot_ = &coins;
  Node& chest = reward.AddChild("ChestBlock");
  chest.SetLocalPosition({190, 20});
  chest.SetSize({300, 300});
  popup.rewardChest_ = &hud_build::AddImage(chest, "RewardChest", "Sprites/Chest/Free0", {0, 20}, {240, 240});
  popup.flyChest_ = &hud_build::AddImage(chest, "FlyChest", "Sprites/Chest/Free0", {0, 20}, {240, 240}).GetNode();
  popup.chestLostMark_ = &hud_build::AddImage(chest, "Lost", "Sprites/Result/ChestLost", {0, 20}, {200, 200}).GetNode();
  popup.chestCaption_ = &hud_build::AddText(chest, "Caption", app_services::Text("Chest"), {0, -130}, {300, 70}, 44,
                                            hud_build::kCream);
  popup.chestCaption_->SetFit(true);
  popup.chestRoot_ = &chest;
  engine::Text& noStake = popup_widgets::AddBody(reward, "NoStake", app_services::Text("Nothing was staked on this table"),
                                                 {0, 0}, {820, 200}, 44);
  noStake.SetColor(hud_build::kCream);
  popup.noStake_ = &noStake.GetNode();
  engine::Text& tip = popup_widgets::AddBody(root, "FullTip", app_services::Text("Chest slots are full!"),
                                             {190, -640}, {440, 110}, 36);
  tip.SetColor(kLostRed);
  popup.fullTip_ = &tip.GetNode();

  Node& pot = root.AddChild("Pledge");
  pot.SetSize({320, 260});
  hud_build::AddImage(pot, "Picture", "Sprites/Result/Pot", {0, 20}, {300, 220});
  popup.pledgeText_ = &hud_build::AddText(pot, "PledgeText", "0", {0, -120}, {320, 70}, 52, hud_build::kGold);
  popup.pledgeText_->SetFont("Bold");
  popup.pledgeText_->SetOutline(hud_build::kInk);
  popup.pledge_ = &pot;

  popup.rematchBtn_ = &popup_widgets::AddButton(root, "Rematch", app_services::Text("Rematch"), {-230, -780},
                                                {400, 140}, ButtonStyle::Green);
  popup.rematchText_ = popup.rematchBtn_->GetNode().Find("Label")->GetComponent<engine::Text>();
  popup.rematchBtn_->disabledTint = Color::White();  // its grey picture says it
  popup.backBtn_ = &popup_widgets::AddButton(root, "Home", app_services::Text("Home"), {230, -780}, {400, 140},
                                             ButtonStyle::Red);
  popup.Wire();
  return popup;
}

void ClearPopup::Wire() {
  responseESC = true;
  rematchBtn_->onClick.AddListener([this] {
    app_services::PlayUiClick(0);
    OnRematchClick();
  });
  backBtn_->onClick.AddListener([this] {
    app_services::PlayUiClick(2);
    OnBackClick();
  });
}

void ClearPopup::OnDestroy() {
  // A rematch cut short by the scene going away must not leave input locked.
  if (rematching_) ShareClass::CloseIO = false;
  Popup::OnDestroy();
}

// --- showing

void ClearPopup::Show() {
  Popup::Show();
  // The result fades in alone, without the common pop-in scale.
  StopMotions();
  // With the pop-in motion stopped, nothing else would bring the scale to its final value, so it
  // is set here.
  Node& node = GetNode();
  node.SetLocalScale(1.0f);
  node.SetGroupAlpha(0.0f);
  // A fade still running from an earlier showing would drive the same alpha and could still fire
  // its callbacks.
  if (fade_) fade_->Kill();
  fade_ = engine::DOFade(node, 1.0f, kMotionTime)
              ->SetUpdate(true)
              ->SetEase(engine::Ease::OutBack)
              ->OnStart([this] {
                OnPopupShow();
                SetUp();
              })
              ->OnComplete([this] { AfterPopupShow(); });
}

// Counterpart of the false that SetUp sends as its last step.
void ClearPopup::AfterPopupHide() { EventManager::TriggerEvent("BanJumpStore", true); }

void ClearPopup::SetUp() {
  using AILogic::AI;
  const int pot = ShareClass::pledge;
  playerAsked_ = false;
  rematching_ = false;
  if (settlement.chestEarned) {
    rewardChest_->SetPath(chest_look::Picture(cChest.type));
    flyChest_->GetComponent<engine::Image>()->SetPath(chest_look::Picture(cChest.type));
  }
  // A chest the full slots could not take is shown lost from the start,
  // greyed and struck out, so it never reads as a reward.
  const bool chestLost = settlement.chestEarned && chestFull;
  rewardChest_->SetColor(chestLost ? kLostChest : Color::White());
  chestLostMark_->SetActive(chestLost);
  chestCaption_->SetText(app_services::Text(chestLost ? "Chest lost" : "Chest"));
  chestCaption_->SetColor(chestLost ? kLostRed : hud_build::kCream);
  winTitle_->SetActive(win);
  rays_->SetActive(win);
  loseTitle_->SetActive(!win);
  modeText_->SetText(mode_title::Text(ShareClass::mode));

  player_.Set(GameData::UserName(), GameData::Avatar(), GameData::Frame(), GameData::Level(), win);
  opponent_.Set(AI::name, AI::avatar, AI::frame, std::max(AI::level, 1), !win);
  backBtn_->GetNode().SetActive(true);
  for (GamePanel* table : engine::SceneTree::Instance().FindComponents<GamePanel>()) table->HideHud();

  pledge_->SetGroupAlpha(0.0f);
  pledge_->SetLocalPosition({0, -1000});
  pledgeText_->SetText("0");
  coinText_->SetText(GameData::GetPledgeStr(static_cast<float>(pot)));
  rematchBtn_->GetNode().SetLocalScale(0.0f);
  backBtn_->GetNode().SetLocalScale(0.0f);
  fullTip_->SetActive(false);
  opponentMask_->SetActive(false);

  const bool levelUp = settlement.levelAfter > settlement.levelBefore;
  levelUpText_->GetNode().SetActive(levelUp);
  if (levelUp) levelUpText_->SetText(app_services::Text("Level up! You are now level {0}", {std::to_string(settlement.levelAfter)}));

  StopAllRoutines();
  StartRoutine(RewardAnimation(), "ClearPopup.Reward");
  StartRoutine(RematchDecision(), "ClearPopup.Decision");

  if (gOpponentExpDue) {
    gOpponentExpDue = false;
    AI::exp += win ? 15 : 40;
    if (AI::level >= 1 && AI::exp >= ShareClass::UpgradeExp(AI::level)) {
      AI::exp -= ShareClass::UpgradeExp(AI::level);
      AI::level = std::min(AI::level + 1, ShareClass::kMaxLevel);
    }
  }
  EventManager::TriggerEvent("BanJumpStore", false);
}

// --- the reward

void ClearPopup::FlyCoin(Node& start, Vector2 startOffset, Node& target, Vector2 offset, bool curved, engine::Ease ease,
                         std::function<void()> onArrive) {
  // Without a manager there is no coin to fly, and onArrive is not called.
  PopupManager* manager = Manager();
  if (manager == nullptr) return;
  Node& coin = manager->GetFlyCoin();
  Node& space = *coin.Parent();
  // Start and target may hang under different parents, so both points are converted to the space
  // the coin moves in.
  const Vector2 from = path_motion::ToLocalOf(start, startOffset, space);
  const Vector2 to = path_motion::ToLocalOf(target, {0, 0}, space);
  const std::vector<Vector2> anchors = curved ? path_motion::FlightAnchors(from, to, offset)
                                              : path_motion::FlightAnchorsAround(from, to, {0, 0}, offset);
  auto* image = coin.GetComponent<engine::Image>();
  image->SetColor(Color{1, 1, 1, 0});
  // The fades fit the 1 s flight: in over the first 0.3 s, out from 0.8 s to 1.0 s.
  engine::DOFade(*image, 1.0f, 0.3f)->SetUpdate(true);
  engine::DOFade(*image, 0.0f, 0.2f)->SetDelay(0.8f)->SetUpdate(true);
  Node* flying = &coin;
  path_motion::MoveAlongPath(coin, GUIBezierPathTool::bezierPathForPoints(anchors, 10), 1.0f)
      ->SetEase(ease)
      ->SetUpdate(true)
      ->OnComplete([manager, flying, onArrive = std::move(onArrive)] {
        // The coin goes back to the manager before the callback runs; an empty callback is
        // allowed.
        manager->Clear(*flying);
        if (onArrive) onArrive();
      });
}

engine::Routine ClearPopup::RewardAnimation() {
  const bool won = win;
  // What the decision paid, in twenty shares (stakes are multiples of 100,
  // so they add up to the pot). A table without a stake in play paid
  // nothing, and the coin display must not count up what was not paid.
  const int share = (won ? settlement.coins : 0) / kCoinCount;
  // A table without a stake in play (opened straight from the command
  // line) paid nothing and earned no chest: no pot to fly, no chest block.
  const bool staked = settlement.paid;
  const bool chestWon = settlement.chestEarned;
  coinRoot_->SetActive(staked);
  noStake_->SetActive(!staked);
  chestRoot_->SetActive(chestWon);
  coinRoot_->SetLocalScale(0.0f);
  chestRoot_->SetLocalScale(0.0f);
  coinRoot_->SetGroupAlpha(1.0f);
  chestRoot_->SetGroupAlpha(1.0f);
  reward_->SetGroupAlpha(1.0f);
  flyChest_->SetLocalPosition(rewardChest_->GetNode().LocalPosition());
  flyChest_->GetComponent<engine::Image>()->SetColor(Color::White());
  const bool chestLost = chestWon && chestFull;
  flyChest_->SetActive(chestWon && !chestLost);
  co_await engine::WaitRealtime(0.5f);
  engine::DOScale(*coinRoot_, 1.0f, 0.3f)->SetUpdate(true)->SetEase(engine::Ease::OutBack);
  co_await engine::WaitRealtime(0.5f);
  engine::DOScale(*chestRoot_, 1.0f, 0.3f)->SetUpdate(true)->SetEase(engine::Ease::OutBack);
  // Why the chest is lost shows with it, not after the coins.
  fullTip_->SetActive(chestLost);
  co_await engine::WaitRealtime(0.5f);

  Node& target = won ? player_.iconImg->GetNode() : opponent_.iconImg->GetNode();
  for (int i = 0; staked && i < kCoinCount; ++i) {
    const Vector2 offset{engine::GameRandom().Range(-0.5f, 0.0f) * 0.5f, engine::GameRandom().Range(0.0f, 1.0f) * 0.5f};
    FlyCoin(*coinRoot_, {0, 20}, target, offset, true, engine::Ease::OutSine, [share] {
      app_services::PlaySound("matchCoin");
      if (share > 0) EventManager::TriggerEvent("RollCoinAnim", share);
    });
    co_await engine::WaitRealtime(0.075f);
  }
  if (staked) co_await engine::WaitRealtime(1.0f);  // the last coin lands

  if (chestLost) {
    co_await engine::WaitRealtime(1.0f);
  } else if (chestWon) {
    Node& space = *flyChest_->Parent();
    const Vector2 from = flyChest_->LocalPosition();
    const Vector2 to = path_motion::ToLocalOf(target, {0, 0}, space);
    path_motion::MoveAlongPath(*flyChest_,
                               GUIBezierPathTool::bezierPathForPoints(path_motion::FlightAnchors(from, to, {0, 0}), 10),
                               1.0f)
        ->SetEase(engine::Ease::OutSine)
        ->SetUpdate(true);
    engine::DOFade(*flyChest_->GetComponent<engine::Image>(), 0.0f, 1.2f)->SetUpdate(true);
    co_await engine::WaitRealtime(0.5f);
  }
  engine::DOScale(backBtn_->GetNode(), 1.0f, 0.3f)->SetUpdate(true);
  engine::DOScale(rematchBtn_->GetNode(), 1.0f, 0.3f)->SetUpdate(true);
  engine::DOFade(*chestRoot_, 0.5f, 0.5f)->SetUpdate(true);
  engine::DOFade(*coinRoot_, 0.5f, 0.5f)->SetUpdate(true);
}

// --- the rematch

bool ClearPopup::RematchUsable() const { return rematchBtn_->Interactable(); }

void ClearPopup::DisableRematch() {
  rematchBtn_->SetInteractable(false);
  // Grey and solid: the usual half-clear tint left it green enough to look live.
  popup_widgets::SetButtonStyle(*rematchBtn_, ButtonStyle::Grey);
  rematchText_->SetColor(kDimmed);
}

// The shade follows the answer, so a withdrawn acceptance darkens the portrait too.
void ClearPopup::OpponentSays(bool wants) {
  opponent_.Say(app_services::Text(wants ? "I want to play again!" : "Sorry, Can't play right now!"));
  opponentMask_->SetActive(!wants);
}

engine::Routine ClearPopup::RematchDecision() {
  using AILogic::AI;
  aiOneMore = 0;
  rematchBtn_->SetInteractable(true);
  popup_widgets::SetButtonStyle(*rematchBtn_, ButtonStyle::Green);
  rematchText_->SetColor(Color::White());
  co_await engine::WaitRealtime(AnswerDelay());

  aiOneMore = Draw01() < AI::leaveProb ? -1 : 1;
  AI::leaveProb = std::clamp(AI::leaveProb + 0.1f, 0.2f, 0.5f);
  // Until the player has seen the rating prompt, the second and third
  // matches end the session's streak of rematches, so the prompt can come
  // on the way home.
  if (app_services::RatingPending()) {
    const Stats& s = GameData::stats();
    if ((s.played == 2 && s.won >= 1) || s.played >= 3) aiOneMore = -1;
  }
  OpponentSays(aiOneMore == 1);
  if (aiOneMore != 1) {
    DisableRematch();
  } else if (playerAsked_) {
    StartRematch();
    co_return;
  }

  co_await engine::WaitRealtime(AnswerDelay());
  if (aiOneMore == 1 && !playerAsked_) {
    OpponentSays(false);
    aiOneMore = -1;
    DisableRematch();
  }
}

void ClearPopup::OnRematchClick() {
  if (rematching_ || !IsOpen()) return;
  // A player's stake is half the pot: a pot of 1000 needs 500 coins. The button is still enabled
  // on this return, so the player can try again with more coins.
  if (GameData::Coin() < ShareClass::pledge / 2) {
    if (PopupManager* manager = Manager()) manager->Show(PopupType::CoinNotEnough);
    return;
  }
  if (playerAsked_) return;
  DisableRematch();
  if (aiOneMore == -1) return;
  // With aiOneMore still 0 the wish is just recorded, and RematchDecision acts on it when the
  // answer comes.
  playerAsked_ = true;
  player_.Say(app_services::Text("I want to play again!"));
  if (aiOneMore == 1) StartRematch();
}

void ClearPopup::StartRematch() {
  // Both the click and the decision routine can get here; the flag lets one sequence run.
  if (rematching_) return;
  rematching_ = true;
  // OnBackClick returns while this is set. RematchSequence releases it, or OnDestroy if the scene
  // goes first.
  ShareClass::CloseIO = true;
  backBtn_->GetNode().SetActive(false);
  StartRoutine(RematchSequence(), "ClearPopup.Rematch");
}

engine::Routine ClearPopup::RematchSequence() {
  const int pot = ShareClass::pledge;
  // The pot counts up after 1 s, in 50 steps.
  Node* counter = &pledgeText_->GetNode();
  engine::Text* text = pledgeText_;
  // A pot of 1000 grows by 20 per step: step 25 shows 500, step 50 shows 1000. The completion text
  // is computed from the pot itself, so rounding in pot / 100 does not reach the final figure.
  engine::DOValue(*counter, 0.0f, 50.0f, 1.0f, [text, pot](float step) {
    text->SetText(std::to_string(static_cast<int>(step) * (pot / 100) * 2));
  })
      ->SetDelay(1.0f)
      ->SetUpdate(true)
      ->OnComplete([text, pot] { text->SetText(std::to_string((pot / 2) * 2)); });
  engine::DOFade(*reward_, 0.0f, 0.5f)->SetUpdate(true);
  engine::DOFade(*pledge_, 1.0f, 1.5f)->SetDelay(0.8f)->SetUpdate(true);
  engine::DOLocalMoveY(*pledge_, -300.0f, 1.0f)->SetUpdate(true);
  Node& screen = GetNode();
  for (int i = 0; i < kCoinCount; ++i) {
    const Vector2 left{engine::GameRandom().Range(-0.5f, 0.0f) * 0.5f, engine::GameRandom().Range(0.0f, 1.0f) * 0.5f};
    const Vector2 right{engine::GameRandom().Range(0.0f, 0.5f) * 0.5f, engine::GameRandom().Range(0.0f, 1.0f) * 0.5f};
    // One coin from either side per round, for the two equal stakes. These coins carry sound
    // alone; the fee is taken by EnterStakedMatch afterwards.
    FlyCoin(screen, {-300, 0}, *pledge_, left, false, engine::Ease::InOutSine,
            [] { app_services::PlaySound("matchCoin"); });
    FlyCoin(screen, {300, 0}, *pledge_, right, false, engine::Ease::InOutSine,
            [] { app_services::PlaySound("matchCoin"); });
    co_await engine::WaitRealtime(0.075f);
  }
  // Long enough for the last pair to finish its 1 s flight.
  co_await engine::WaitRealtime(1.5f);
  // The same opponent, rule set and stake: the fee and the pot in play in
  // one save, then the table again.
  const bool entered = GameData::EnterStakedMatch(pot, 0);
  // Released before the result is checked, so a failed entry does not leave input locked.
  ShareClass::CloseIO = false;
  rematching_ = false;
  if (!entered) {
    // The coins were checked at the click; a balance short now takes nothing.
    if (PopupManager* manager = Manager()) manager->Show(PopupType::CoinNotEnough);
    co_return;
  }
  SceneManager::LoadScene("Game");
}

// --- leaving

void ClearPopup::OnBackClick() {
  // The ESC button comes through here too, so neither way out works while a rematch is being set
  // up.
  if (ShareClass::CloseIO) return;
  SceneFlow::GoHome();
}
