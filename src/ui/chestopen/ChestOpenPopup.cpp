/*
 * Runs the screen where a chest drops in, gives up its cards one by one and ends in a summary.
 * Init loads the recorded opening and starts Entrance, which goes straight on to the first Reveal;
 * each later tap starts another Reveal, and when none is left, Ending brings up the summary.
 * Rewards move through HandOut, which asks ChestOpening, so a resumed opening doesn't pay twice.
 * The flags entering_, revealing_ and ending_, along with ShareClass::CloseIO, decide what a tap
 * does, so every routine must clear what it sets.
 */
#include "ui/chestopen/ChestOpenPopup.h"

#include <algorithm>
#include <utility>

#include "chests/ChestOpening.h"
#include "core/EventArgs.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/GameClock.h"
#include "engine/tween/Sequence.h"
#include "game/hud/HudBuild.h"
#include "ui/AppServices.h"
#include "ui/chestopen/ChestOpenCount.h"
#include "ui/chestopen/ChestOpenInventory.h"
#include "ui/chestopen/RewardCard.h"
#include "ui/chests/ChestLook.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/UiParts.h"

using engine::Color;
using engine::Node;
using engine::Vector2;

ChestType ChestOpenPopup::type = ChestType::Free0;

namespace {

// The {0} in both texts takes the number of gems paid back. The first is used when a card is
// revealed in the normal way, the second when a video paid for it.
constexpr const char* kRevealSurplus = "Repeat the assets! You will get:{0}";
constexpr const char* kVideoSurplus = "Repeat the ball! You will get:{0}";
constexpr Vector2 kChestSize{400, 400};
constexpr Vector2 kChestDropStart{50, -300};
constexpr float kChestSummaryY = 635.0f;
constexpr float kSurplusRevealY = 730.0f;
// Under the summary panel, where only a store chest's tip goes (store
// chests hide no card, so the two never meet).
constexpr float kSurplusSummaryY = -570.0f;

engine::Vector3 WorldPoint(const Node& node) {
  const Vector2 at = node.WorldPosition();
  return {at.x, at.y, 0.0f};
}

}  // namespace

// An opening must already be recorded: with none, or with no popup manager, nothing is shown and
// the answer is false.
bool ChestOpenPopup::ShowOpening() {
  const ChestOpeningView* opening = ChestOpening::Current();
  PopupManager* popups = PopupManager::Instance();
  if (opening == nullptr || popups == nullptr) return false;
  type = opening->type;
  return popups->Show(PopupType::ChestOpen) != nullptr;
}

// The price table is read only for store chests. Other chests get a flat 10, which the player
// doesn't see because their summary has no one-more button.
int ChestOpenPopup::ChestPrice(ChestType chest) {
  return chest_look::IsStoreChest(chest) ? ShareClass::ChestPrice[static_cast<std::size_t>(chest)] : 10;
}

// --- building

Popup& ChestOpenPopup::Build(Node& parent) {
  Node& root = parent.AddChild("ChestOpen");
  root.SetSize({1080, 1920});
  root.AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0});
  ChestOpenPopup& popup = root.AddComponent<ChestOpenPopup>();

  // Opaque: the opening is a room of its own; the balances rise above it
  // while coins and gems fly to them.
  hud_build::AddImage(root, "Backdrop", "Sprites/ChestOpen/Backdrop", {0, 0}, {1080, 1920});

  // A tap anywhere off the cards and buttons counts as a tap on the chest.
  Node& tap = root.AddChild("Tap");
  // Added before the chest, the cards and the buttons, so that these lie above it and take their
  // own taps first.
  tap.SetSize({1080, 1920});
  tap.AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0});
  tap.AddComponent<engine::Button>().onClick.AddListener([&popup] { popup.OnChestClick(); });

  popup.effects_.BuildChestParts(root, kChestHome);

  Node& chest = root.AddChild("Chest");
  chest.SetSize(kChestSize);
  popup.chestImage_ = &chest.AddComponent<engine::Image>(chest_look::Picture(ChestType::Free0, false));
  chest.AddComponent<engine::Button>().onClick.AddListener([&popup] { popup.OnChestClick(); });
  popup.chest_ = &chest;
  popup.badge_ = &ChestOpenCount::Build(chest, {150, 150});

  Node& holder = root.AddChild("OpenCard");
  holder.SetSize({RewardCard::kWidth, RewardCard::kHeight});
  popup.effects_.BuildCardParts(holder);
  popup.openCard_ = &RewardCard::Build(holder, "Card", 1.0f);
  // Set once and kept for every chest; OnWatchClick itself checks whether a hidden card is really
  // on view.
  popup.openCard_->onWatch = [&popup] { popup.OnWatchClick(); };
  popup.cardHolder_ = &holder;

  popup.tip_ = &ui_parts::AddLabel(root, "Tip", "Tap the chest", {0, -640}, {900, 70}, 40, Color::White(), true);

  popup.inventory_ = &ChestOpenInventory::Build(root);
  popup.inventory_->backBtn->onClick.AddListener([&popup] {
    app_services::PlayUiClick(2);
    popup.OnBackBtnClick();
  });
  popup.inventory_->oneMoreBtn->onClick.AddListener([&popup] {
    app_services::PlayUiClick(0);
    popup.OnOneMoreBtnClick();
  });

  // Above the summary, so a duplicate paid there shows too.
  Node& surplus = root.AddChild("Surplus");
  surplus.SetLocalPosition({0, kSurplusRevealY});
  surplus.SetSize({860, 120});
  hud_build::AddImage(surplus, "Plate", "Sprites/ChestOpen/SurplusPlate", {0, 0}, {860, 120});
  hud_build::AddImage(surplus, "Gem", "Sprites/Gem", {-365, 2}, {80, 80});
  popup.surplusText_ = &hud_build::AddText(surplus, "Text", "", {30, 0}, {640, 90}, 36, hud_build::kCream);
  popup.surplusText_->SetFont("Bold");
  popup.surplusText_->SetOutline(hud_build::kInk);
  popup.surplusText_->SetFit(true);
  popup.surplus_ = &surplus;
  surplus.SetActive(false);

  popup.responseESC = true;
  return popup;
}

// --- showing and hiding

void ChestOpenPopup::Show() {
  // The base class starts its own entrance here. It is stopped right after, and scale and alpha
  // are then set by hand, since the stopped motion could leave them partway.
  Popup::Show();
  // At once: the chest's own entrance is the motion.
  StopMotions();
  Node& node = GetNode();
  node.SetLocalScale(1.0f);
  node.SetGroupAlpha(1.0f);
  // The flag keeps a repeated Show from registering the listener twice, and tells Hide and
  // OnDestroy whether there is one to remove.
  if (!listening_) EventManager::StartListening("RewardFinish", rewardFinish_);
  listening_ = true;
  OnPopupShow();
  Init();
  // The balances stay in sight above the opening to count up what it pays,
  // but must not lead away to the store meanwhile.
  EventManager::TriggerEvent("HighlightMG", true);
  EventManager::TriggerEvent("BanJumpStore", false);
  AfterPopupShow();
}

// Does nothing when already closed. The routines are stopped before the opening is finished, so
// none of them can wake up later and hand out from an opening that is gone.
void ChestOpenPopup::Hide() {
  if (!IsOpen()) return;
  StopAllRoutines();
  NormalSpeed();
  // Entrance takes this lock and releases it only at its end, so stopping it halfway would leave
  // input blocked after the screen has closed.
  if (entering_) ShareClass::CloseIO = false;
  entering_ = revealing_ = ending_ = false;
  videoTicket_ = 0;
  if (listening_) EventManager::StopListening("RewardFinish", rewardFinish_);
  listening_ = false;
  // What was never handed (a hidden card left unwatched) is given up here.
  ChestOpening::Finish();
  Popup::Hide();
}

// Takes back the two events sent by Show.
void ChestOpenPopup::AfterPopupHide() {
  EventManager::TriggerEvent("HighlightMG", false);
  EventManager::TriggerEvent("BanJumpStore", true);
}

void ChestOpenPopup::OnDestroy() {
  // The scene going away is not the player closing the screen: the opening
  // stays recorded and resumes next time.
  if (listening_) EventManager::StopListening("RewardFinish", rewardFinish_);
  listening_ = false;
  // The clock and CloseIO outlive this popup, so both are put back, or whatever comes next would
  // run sped up or with its taps blocked.
  NormalSpeed();
  if (entering_) ShareClass::CloseIO = false;
  Popup::OnDestroy();
}

// --- preparing

void ChestOpenPopup::Init() {
  // Init also runs on a popup that is already open, when one more chest is bought, so everything
  // left from the last chest has to be stopped and cleared first.
  StopAllRoutines();
  NormalSpeed();
  StopCardMotions();
  if (chestMotion_) chestMotion_->Kill();
  if (surplusFade_) surplusFade_->Kill();
  entering_ = revealing_ = ending_ = false;
  videoTicket_ = 0;

  const ChestOpeningView* view = ChestOpening::Current();
  if (view == nullptr) {
    engine::LogWarning("ChestOpen: shown without an opening in progress; closing");
    chestRewards.clear();
    // Hiding waits a frame because Show still has events to send after Init returns. The lambda
    // takes the popup as a parameter rather than capturing it: the lambda object is gone when the
    // routine resumes, but parameters are kept with the routine.
    StartRoutine(
        [](ChestOpenPopup* self) -> engine::Routine {
          co_await engine::NextFrame();
          self->Hide();
        }(this),
        "ChestOpen.NothingToOpen");
    return;
  }
  type = view->type;
  chestRewards = view->rewards;
  chestPrice = ChestPrice(type);
  inventory_->SetPrice(chestPrice);
  reveal = true;
  // Starts one past the end, because cards are revealed from the last entry down to the first.
  // With four rewards the cursor is 4, the first card is position 3 and the last is position 0.
  cursor_ = static_cast<int>(chestRewards.size());
  // The hidden card is the entry at position 0, the last to be revealed. If it was already handed
  // before the opening was resumed, nothing is hidden and the position is -1.
  const bool hiddenLeft = view->questionCard && !view->handed.empty() && !view->handed.front();
  questionPosition_ = hiddenLeft ? 0 : -1;

  // The scene as the chest drops in.
  Node& holder = *cardHolder_;
  holder.SetActive(true);
  holder.SetLocalPosition(kCardStart);
  holder.SetLocalScale(0.0f);
  openCard_->GetNode().SetLocalPosition({0, 0});
  openCard_->GetNode().SetLocalScale(1.0f);
  openCard_->StopAnimations();
  openCard_->ShowBack();
  ChestPicture(false);
  chest_->SetLocalPosition(kChestDropStart);
  chest_->SetLocalScale(1.0f);
  chest_->SetLocalRotation(0.0f);
  // The chest starts invisible and the badge at scale zero; Entrance brings both in.
  chest_->SetGroupAlpha(0.0f);
  effects_.Reset();
  tip_->SetColor(Color::White());
  tip_->GetNode().SetActive(true);
  tip_->GetNode().SetGroupAlpha(1.0f);
  surplus_->SetActive(false);
  inventory_->ResetView();

  // Only what is still to come counts, so a resumed opening goes on where
  // it stopped; the badge never promises more cards than the list holds.
  badge_->GetNode().SetActive(true);
  badge_->Init(view->Remaining());
  badge_->GetNode().SetLocalScale(0.0f);
  // Started last, as the routine relies on the rewards, cursor and badge set above.
  StartRoutine(Entrance(), "ChestOpen.Entrance");
}

engine::Routine ChestOpenPopup::Entrance() {
  entering_ = true;
  // Blocks taps until the chest has landed.
  ShareClass::CloseIO = true;
  co_await engine::Wait(0.5f);
  // Fades in over a second while it drops in, squashes and settles; the
  // motion plays five times faster than written (so the fade is written at 5 s).
  auto drop = engine::Sequence::Create();
  // The three steps of 0.5 s take 1.5 / 5 = 0.3 s in play, and the fade 5 / 5 = 1 s, which is the
  // wait that follows. Changing the speed means changing the fade and that wait with it.
  drop->Append(engine::DOLocalMove(*chest_, {25, -260}, 0.5f))
      ->Join(engine::DOScale(*chest_, Vector2{0.9f, 1.1f}, 0.5f))
      ->Append(engine::DOLocalMove(*chest_, kChestHome, 0.5f)->SetEase(engine::Ease::InQuad))
      ->Join(engine::DOScale(*chest_, Vector2{1.1f, 0.9f}, 0.5f))
      ->Append(engine::DOScale(*chest_, Vector2{1.0f, 1.0f}, 0.5f)->SetEase(engine::Ease::OutBack))
      ->Join(engine::DOScale(badge_->GetNode(), Vector2{1.0f, 1.0f}, 0.5f)->SetEase(engine::Ease::OutBack))
      ->Insert(0.0f, engine::DOFade(*chest_, 1.0f, 5.0f))
      ->SetSpeed(5.0f);
  chestMotion_ = drop;
  co_await engine::Wait(1.0f);
  ShareClass::CloseIO = false;
  entering_ = false;
  // The first card comes out without a tap. If nothing is left to reveal, the chest just waits,
  // and the next tap leads to the summary.
  const int next = NextPosition();
  if (badge_->count > 0 && next >= 0) {
    co_await Reveal(next);
  }
}

// --- taps

void ChestOpenPopup::OnChestClick() {
  // While a card is being revealed a tap only speeds it up. Otherwise it brings the next card, or
  // the summary when none is left. An unwatched hidden card doesn't hold this up: once it has been
  // revealed the cursor is 0, so NextPosition answers -1.
  if (!IsOpen() || entering_ || ShareClass::CloseIO || ending_ || SummaryShown()) return;
  if (revealing_) {
    SpeedUp();
    return;
  }
  const int next = NextPosition();
  if (badge_->count > 0 && next >= 0) {
    StartRoutine(Reveal(next), "ChestOpen.Reveal");
  } else {
    StartRoutine(Ending(), "ChestOpen.Ending");
  }
}

// In the summary this closes the screen, even while the summary's cards are still to come. Before
// that it counts as a tap on the chest, so it can't skip the cards.
void ChestOpenPopup::OnESCBtnClick() {
  if (entering_ || ShareClass::CloseIO) return;
  if (SummaryShown()) {
    Hide();
    return;
  }
  OnChestClick();
}

void ChestOpenPopup::OnBackBtnClick() {
  if (ShareClass::CloseIO) return;
  Hide();
}

// Searches down from just below the cursor and passes over entries already handed. With the cursor
// at 2, position 1 handed and position 0 not, the answer is 0. An entry without a handed flag
// counts as not handed, and -1 means nothing is left.
int ChestOpenPopup::NextPosition() const {
  const ChestOpeningView* view = ChestOpening::Current();
  for (int p = std::min(cursor_, static_cast<int>(chestRewards.size())) - 1; p >= 0; --p) {
    const bool handed = view != nullptr && static_cast<std::size_t>(p) < view->handed.size() &&
                        view->handed[static_cast<std::size_t>(p)];
    if (!handed) return p;
  }
  return -1;
}

int ChestOpenPopup::Count() const { return badge_->count; }

bool ChestOpenPopup::SummaryShown() const { return inventory_->Shown(); }

// --- speed

void ChestOpenPopup::SpeedUp() {
  // Without this check a second tap would take the raised scale for the normal one and multiply it
  // again, and NormalSpeed could no longer restore the real one.
  if (spedUp_) return;
  // On top of whatever scale the clock runs at (a script's --speed).
  normalScale_ = engine::GameTime().TimeScale();
  engine::GameTime().SetTimeScale(normalScale_ * kSpeedUp);
  spedUp_ = true;
}

// Does nothing unless SpeedUp ran, so it can be called from any exit path.
void ChestOpenPopup::NormalSpeed() {
  if (!spedUp_) return;
  engine::GameTime().SetTimeScale(normalScale_);
  spedUp_ = false;
}

// --- a reveal

void ChestOpenPopup::ChestPicture(bool open) { chestImage_->SetPath(chest_look::Picture(type, open)); }

// The bobbing has no end of its own, so this must run before the card is placed anew, or the old
// motion would keep moving it.
void ChestOpenPopup::StopCardMotions() {
  for (auto& tween : cardMotions_)
    if (tween) tween->Kill();
  cardMotions_.clear();
}

// `half` is the time for one half of the turn, so callers wait at least twice that: 0.075 goes
// with a wait of 0.15. `turn` swaps the face at the middle, when the card has no width.
engine::TweenPtr ChestOpenPopup::Flip(float half, std::function<void()> turn) {
  Node& card = openCard_->GetNode();
  auto flip = engine::Sequence::Create();
  flip->Append(engine::DOScale(card, Vector2{0.0f, 1.0f}, half))
      ->AppendCallback(std::move(turn))
      ->Append(engine::DOScale(card, Vector2{1.0f, 1.0f}, half));
  cardMotions_.push_back(flip);
  return flip;
}

// Swings without end between the height the holder has now and 300, taking 4 s each way.
void ChestOpenPopup::StartBobbing() {
  cardMotions_.push_back(engine::DOLocalMoveY(*cardHolder_, 300.0f, 4.0f)
                             ->SetEase(engine::Ease::InOutSine)
                             ->SetLoops(-1, engine::LoopType::Yoyo));
}

engine::Routine ChestOpenPopup::Reveal(int position) {
  revealing_ = true;
  // Moving the cursor here is what makes the next search start below this card.
  cursor_ = position;
  // Counted down before the first wait, so that the badge already holds what is left when
  // OpenFlash is told whether to keep pulsing.
  badge_->CountDown();
  const ChestReward reward = chestRewards[static_cast<std::size_t>(position)];
  const bool question = position == questionPosition_;
  // False only while a hidden card is up, which is what lets OnWatchClick and OnRewardFinish act
  // on it.
  reveal = !question;

  // Back to the start: chest closed, card small at the lid, lights off.
  StopCardMotions();
  openCard_->StopAnimations();
  effects_.StopLight();
  effects_.StopHalos();
  openCard_->Fill(reward);
  openCard_->ShowBack();
  ChestPicture(false);
  if (surplus_->ActiveSelf()) {
    if (surplusFade_) surplusFade_->Kill();
    Node* plate = surplus_;
    // The notice of the previous card fades away; the plate is switched off only at the end of the
    // fade.
    surplusFade_ = engine::DOFade(*surplus_, 0.0f, 0.5f)->OnComplete([plate] { plate->SetActive(false); });
  }
  // The holder carries the flight and the bobbing, while the card inside it carries flips and
  // shakes, so the two kinds of motion don't disturb each other. Both are put back to their start.
  cardHolder_->SetLocalPosition(kCardStart);
  cardHolder_->SetLocalScale(0.0f);
  openCard_->GetNode().SetLocalPosition({0, 0});
  openCard_->GetNode().SetLocalScale(1.0f);
  co_await engine::Wait(0.1f);

  // The lid opens.
  ChestPicture(true);
  effects_.OpenFlash(badge_->count > 0);
  // The entrance or the last hop may still be moving the chest, so it is stopped and the chest put
  // back in place before the new hop.
  if (chestMotion_) chestMotion_->Kill();
  chest_->SetLocalPosition(kChestHome);
  chest_->SetLocalRotation(0.0f);
  auto jump = engine::Sequence::Create();
  // The hop takes 0.1 + 0.1 s and the three tilts 0.07 + 0.07 + 0.06 s, so the chest lands and
  // stands straight at the same moment.
  jump->Append(engine::DOLocalMoveY(*chest_, -300.0f, 0.1f))
      ->Append(engine::DOLocalMoveY(*chest_, kChestHome.y, 0.1f))
      ->Insert(0.0f, engine::DOLocalRotate(*chest_, 1.0f, 0.07f))
      ->Insert(0.07f, engine::DOLocalRotate(*chest_, -0.5f, 0.07f))
      ->Insert(0.14f, engine::DOLocalRotate(*chest_, 0.0f, 0.06f));
  chestMotion_ = jump;
  // Half of the hop: the card leaves when the chest is at the turning point.
  co_await engine::Wait(0.1f);

  // The card flies up out of the chest.
  cardMotions_.push_back(engine::DOLocalMoveY(*cardHolder_, kCardTop, 0.2f)->SetEase(engine::Ease::OutBack));
  cardMotions_.push_back(engine::DOScale(*cardHolder_, 1.0f, 0.2f)->SetEase(engine::Ease::OutBack));
  co_await engine::Wait(0.2f);

  RewardCard* card = openCard_;
  if (question) {
    // A hidden card turns to its question mark and is not handed out; that waits for the video.
    Flip(0.075f, [card] { card->ShowQuestion(); });
    co_await engine::Wait(0.15f);
    cardMotions_.push_back(ShakeNode(card->GetNode(), 0.1f, 5.0f));
    co_await engine::Wait(0.45f);
  } else if (reward.quality == Quality::Legend) {
    app_services::PlaySound("openLegend");
    // A Legend card shakes before it turns, and its reward is handed out 0.6 + 0.2 + 0.6 + 0.2 =
    // 1.6 s after it has flown up, against 0.15 + 0.45 = 0.6 s for the other qualities.
    cardMotions_.push_back(ShakeNode(card->GetNode(), 0.6f, 40.0f));
    co_await engine::Wait(0.6f);
    Flip(0.05f, [card] { card->ShowInfo(); });
    co_await engine::Wait(0.2f);
    effects_.PlayBurst();
    co_await engine::Wait(0.6f);
    effects_.StartHalo(Quality::Legend);
    co_await engine::Wait(0.2f);
    HandOut(position, kRevealSurplus);
  } else {
    app_services::PlaySound("openCard");
    Flip(0.075f, [card] { card->ShowInfo(); });
    co_await engine::Wait(0.15f);
    cardMotions_.push_back(ShakeNode(card->GetNode(), 0.1f, 5.0f));
    effects_.StartHalo(reward.quality);
    co_await engine::Wait(0.45f);
    HandOut(position, kRevealSurplus);
  }
  // A speed-up lasts for one reveal only. From here on a tap moves to the next card instead.
  NormalSpeed();
  revealing_ = false;
  StartBobbing();
}

// --- handing out

void ChestOpenPopup::HandOut(int position, const std::string& surplusKey) {
  if (position < 0 || position >= static_cast<int>(chestRewards.size())) return;
  const ChestReward reward = chestRewards[static_cast<std::size_t>(position)];
  // Asked before anything is shown, since the answer tells whether the reward moved now, how many
  // cards were already held and how many came back as gems.
  const ChestHandOut out = ChestOpening::Hand(position);
  // Handed before (a resumed opening): nothing moves twice.
  if (!out.done) return;
  const engine::Vector3 start = WorldPoint(openCard_->GetNode());
  if (reward.kind == ItemKind::Coin) {
    EventManager::TriggerEvent("FlyCoinAnim",
                               EventArgs().Set("coin", reward.count).Set("count", kFlyPictures).Set("start", start));
  } else if (reward.kind == ItemKind::Gem) {
    EventManager::TriggerEvent("FlyGemAnim",
                               EventArgs().Set("gem", reward.count).Set("count", kFlyPictures).Set("start", start));
  } else {
    // Cards the item could not take came back as gems: the bar counts only
    // what it kept, as the summary's card will show it.
    openCard_->AnimateProgress(out.cardsBefore, reward.count - out.surplus, 0.3f);
  }
  // No notice appears when the surplus brought no gems.
  if (out.surplus > 0 && out.surplusGems > 0) ShowSurplus(surplusKey, out.surplusGems);
}

void ChestOpenPopup::ShowSurplus(const std::string& key, int gems) {
  surplusText_->SetText(app_services::Text(key, {std::to_string(gems)}));
  Node& plate = *surplus_;
  // The summary covers the place used during reveals, so the plate moves below the panel once the
  // summary is up.
  plate.SetLocalPosition({0, SummaryShown() ? kSurplusSummaryY : kSurplusRevealY});
  plate.SetActive(true);
  plate.SetGroupAlpha(0.0f);
  // A fade-out still running would switch the plate off when it completes, so it has to be stopped
  // or the new notice would vanish.
  if (surplusFade_) surplusFade_->Kill();
  surplusFade_ = engine::DOFade(plate, 1.0f, 0.5f);
  // A small payment sends no more pictures than it has gems: 3 gems never fly as more than 3
  // pictures.
  EventManager::TriggerEvent("FlyGemAnim", EventArgs()
                                               .Set("gem", gems)
                                               .Set("count", std::min(gems, kFlyPictures))
                                               .Set("start", WorldPoint(plate))
                                               .Set("delay", kSurplusGemDelay));
}

const std::string& ChestOpenPopup::SurplusText() const { return surplusText_->String(); }

bool ChestOpenPopup::SurplusShown() const { return surplus_->ActiveSelf(); }

// --- the hidden card

void ChestOpenPopup::OnWatchClick() {
  // Asks for a video only while the question face is up and at rest. The ticket is kept so that
  // OnRewardFinish can tell this video from others.
  if (reveal || revealing_ || ending_ || SummaryShown() || !openCard_->ShowsQuestion()) return;
  videoPurpose_ = RewardType::ChestQuestion;
  videoTicket_ = app_services::AskRewardVideo(videoPurpose_);
}

void ChestOpenPopup::OnInventoryWatchClick() {
  if (inventory_->questionCard == nullptr) return;
  // This replaces a ticket still open from the big card, so only the newer request is matched
  // afterwards.
  videoPurpose_ = RewardType::InventoryQuestion;
  videoTicket_ = app_services::AskRewardVideo(videoPurpose_);
}

void ChestOpenPopup::OnRewardFinish() {
  // The event is sent for other reward videos too, so both the purpose and the ticket must match;
  // a zero ticket means none was asked for.
  if (videoTicket_ == 0 || !app_services::IsMyReward(videoPurpose_, videoTicket_)) return;
  // Cleared before the reward is handed, so the same event coming again does nothing.
  videoTicket_ = 0;
  if (questionPosition_ < 0) return;
  // A video asked for on the big card may end after the player moved on to
  // the summary: the reward goes to wherever the hidden card is now.
  if (SummaryShown()) {
    if (inventory_->questionCard == nullptr) return;
    HandOut(questionPosition_, kVideoSurplus);
    reveal = true;
    inventory_->FlipQuestionCard();
  } else if (!ending_ && !revealing_ && !reveal) {
    StartRoutine(QuestionReveal(questionPosition_), "ChestOpen.Question");
  }
}

// Turns the card where it stands, without a new flight. Badge and cursor stay as they are, because
// Reveal already counted this card when it came up as a question.
engine::Routine ChestOpenPopup::QuestionReveal(int position) {
  // Set before the first wait, so that a tap during the turn speeds it up rather than starting the
  // ending.
  revealing_ = true;
  reveal = true;
  StopCardMotions();
  const ChestReward reward = chestRewards[static_cast<std::size_t>(position)];
  RewardCard* card = openCard_;
  Flip(0.3f, [card] { card->ShowInfo(); });
  co_await engine::Wait(0.6f);
  const bool legend = reward.quality == Quality::Legend;
  effects_.StartHalo(reward.quality);
  // The reward is handed out 0.6 + 0.2 = 0.8 s after the start for a Legend card and 0.6 + 0.45 =
  // 1.05 s for the others.
  co_await engine::Wait(legend ? 0.2f : 0.45f);
  HandOut(position, kVideoSurplus);
  NormalSpeed();
  revealing_ = false;
  StartBobbing();
}

// --- the end of the chest

engine::Routine ChestOpenPopup::Ending() {
  ending_ = true;
  StopCardMotions();
  openCard_->StopAnimations();
  effects_.StopLight();
  effects_.StopHalos();
  // Stays off through the summary; Init switches it on again for the next chest.
  cardHolder_->SetActive(false);
  badge_->GetNode().SetActive(false);
  if (chestMotion_) chestMotion_->Kill();
  // The chest rises and shrinks for 1 s, as long as the wait before Fill, so the summary's cards
  // start once it has arrived.
  chestMotion_ = engine::DOLocalMoveY(*chest_, kChestSummaryY, 1.0f);
  engine::DOScale(*chest_, 0.875f, 1.0f);
  engine::DOFade(tip_->GetNode(), 0.0f, 0.3f);
  if (surplus_->ActiveSelf()) {
    if (surplusFade_) surplusFade_->Kill();
    Node* plate = surplus_;
    surplusFade_ = engine::DOFade(*surplus_, 0.0f, 0.3f)->OnComplete([plate] { plate->SetActive(false); });
  }
  // From this call SummaryShown() is true, so taps on the chest stop counting and Escape closes
  // the screen.
  inventory_->ShowPanel(chest_look::IsStoreChest(type));
  co_await engine::Wait(ChestOpenInventory::kFillDelay);

  // In the order they were revealed: the last entry first.
  std::vector<ChestReward> revealed(chestRewards.rbegin(), chestRewards.rend());
  const ChestOpeningView* view = ChestOpening::Current();
  // Reversing the list puts position 0 at the end, which is the card Fill can keep hidden. Whether
  // it was handed is asked afresh, since its video may have been watched since Init.
  const bool hidden = questionPosition_ >= 0 && view != nullptr && !view->handed.empty() && !view->handed.front();
  inventory_->Fill(revealed, hidden);
  // Must come after Fill, which is what chooses the card.
  if (inventory_->questionCard != nullptr) inventory_->questionCard->onWatch = [this] { OnInventoryWatchClick(); };
  ending_ = false;
}

// --- one more

void ChestOpenPopup::OnOneMoreBtnClick() {
  if (!SummaryShown() || !chest_look::IsStoreChest(type)) return;
  PopupManager* manager = Manager();
  // Checked before the old opening is finished, so a player short of gems keeps the summary as it
  // is.
  if (GameData::Gem() < chestPrice) {
    if (manager != nullptr) manager->Show(PopupType::GemNotEnough);
    return;
  }
  // This chest is done (a store chest hides nothing), then the next one is
  // paid and recorded in one go.
  ChestOpening::Finish();
  // The purchase can still be refused here; the summary then stays up and the back button still
  // closes it.
  if (!ChestOpening::BeginStore(type)) {
    if (manager != nullptr) manager->Show(PopupType::GemNotEnough);
    return;
  }
  // Plays the new chest in the popup that is already open; ResetView inside it takes the summary
  // away.
  Init();
}
