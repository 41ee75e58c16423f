/*
 * Builds the stake list page and carries a choice of stake through to the match. Build makes the
 * nodes, hands the cards to the DampScroll strip, and Connect wires buttons and events and leaves
 * the panel inactive. Show slides the page in and fills the cards from the current mode, coins and
 * time of day; a press on Play then sets the stake, checks the coins and loads the "Match" scene.
 * The kScreenClick event ties cards, panel and tap catcher together: true when a card has turned
 * over, false when cards should turn back. The listeners hold a pointer to the panel, so OnDestroy
 * has to remove each one that Connect added.
 */
#include "ui/pledge/PledgePanel.h"

#include "chests/ChestManager.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/DeviceClock.h"
#include "ui/AppServices.h"
#include "ui/common/ModeTitle.h"
#include "ui/pledge/DampScroll.h"
#include "ui/pledge/MatchItem.h"
#include "ui/pledge/PlayersOnline.h"
#include "ui/pledge/ScreenMask.h"
#include "ui/popup/PopupManager.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

// A turned card is drawn above the tap catcher, so its return button stays usable.
constexpr int kTurnedCardLayer = 10;

constexpr float kSlotsFullY = -560.0f;
// The same red as a short fee in MatchItem.cpp, held as a separate constant; change both to keep
// them alike.
constexpr engine::Color kSlotsFullRed = engine::Color::FromHex(0xFF9A7A);

}  // namespace

// Components are added once their child nodes exist, and Connect comes last because it uses the
// fields filled just before it.
PledgePanel& PledgePanel::Build(Node& parent) {
  Node& panel = parent.AddChild("PledgePanel");
  panel.SetSize({1080, 1920});
  // The backdrop takes every tap that misses the cards, so nothing of the
  // home page below reacts while the list is open.
  panel.AddComponent<engine::Image>("Sprites/Home/PledgeBackdrop");

  Node& top = panel.AddChild("Top");
  top.SetLocalPosition({0, kHeaderAnchorY});
  top.SetSize({1080, 200});
  Node& header = top.AddChild("Header");
  header.SetLocalPosition({0, kHeaderY});
  header.SetSize({620, 120});
  header.AddComponent<engine::Image>("Sprites/Home/TitlePlate").SetRaycastTarget(false);
  ui_parts::AddPlainLabel(header, "Title", "", {0, 4}, {520, 90}, 64, ui_parts::kGold, true);
  ui_parts::AddPictureButton(top, "Back", "Sprites/Home/BackButton", {-440, kHeaderY}, {120, 120});
  ui_parts::AddPictureButton(top, "Settings", "Sprites/Home/SettingsButton", {440, kHeaderY}, {120, 120});

  Node& view = panel.AddChild("View");
  view.SetLocalPosition({0, kViewY});
  view.SetSize({1080, MatchItem::kHeight + 40.0f});
  // Invisible, but it catches the drags that move the strip.
  view.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 0});
  Node& content = view.AddChild("Content");
  content.SetSize({kItemSpacing, MatchItem::kHeight});
  // The size must equal ShareClass::kPledgeTiers: the loops over this array use each entry without
  // a null check. Card i stands for tier i and sits at i times kItemSpacing, so an index in the
  // strip is also a tier.
  std::array<MatchItem*, 12> items{};
  for (int i = 0; i < ShareClass::kPledgeTiers; ++i)
    items[static_cast<std::size_t>(i)] = &MatchItem::Build(content, i, kItemSpacing * static_cast<float>(i));
  // The arrows are children of the view and not of the content, so they stay in place while the
  // strip moves.
  engine::Button& left = ui_parts::AddPictureButton(view, "Left", "Sprites/Home/ArrowLeft", {-480, 0}, {110, 150});
  engine::Button& right = ui_parts::AddPictureButton(view, "Right", "Sprites/Home/ArrowRight", {480, 0}, {110, 150});
  DampScroll& scroll = view.AddComponent<DampScroll>();
  scroll.content = &content;
  scroll.leftBtn = &left.GetNode();
  scroll.rightBtn = &right.GetNode();
  for (MatchItem* item : items) scroll.items.push_back(&item->GetNode());

  // Said before a stake is paid: with every open slot taken, a win brings
  // no chest.
  Node& slotsFull = panel.AddChild("SlotsFull");
  slotsFull.SetLocalPosition({0, kSlotsFullY});
  slotsFull.SetSize({940, 150});
  ui_parts::AddPicture(slotsFull, "Plate", "Sprites/Table/Tip", {0, 0}, {940, 150});
  ui_parts::AddLabel(slotsFull, "Text", "StakeSlotsFull", {0, 0}, {840, 120}, 34, kSlotsFullRed).SetWrap(true);

  Node& mask = panel.AddChild("ScreenMask");
  mask.SetSize({6000, 6000});
  mask.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 0.35f});
  mask.AddComponent<ScreenMask>();

  PledgePanel* self = &panel.AddComponent<PledgePanel>();
  self->viewRt = &view;
  self->typeRt = &header;
  self->backRt = top.Find("Back");
  self->typeText = header.Find("Title")->GetComponent<engine::Text>();
  self->dampScroll = &scroll;
  self->matchItems = items;
  self->slotsFull = &slotsFull;
  self->Connect();
  return *self;
}

// Each StartListening here needs a StopListening in OnDestroy with the same event name, argument
// type and method.
void PledgePanel::Connect() {
  EventManager::StartListening(ScreenMask::kScreenClick, EventCallback<bool>(this, &PledgePanel::OnScreenClick));
  EventManager::StartListening("GemJump", EventCallback<>(this, &PledgePanel::OnJump));
  EventManager::StartListening("LanguageChange", EventCallback<>(this, &PledgePanel::OnLanguageChange));
  EventManager::StartListening("CoinChange", EventCallback<int>(this, &PledgePanel::OnCoinChange));
  backRt->GetComponent<engine::Button>()->onClick.AddListener([this] {
    if (ShareClass::CloseIO) return;
    app_services::PlayUiClick(2);
    // A handler in onBack replaces the default close, so it has to call Hide itself if the list
    // should go.
    if (onBack) {
      onBack();
    } else {
      Hide();
    }
  });
  GetNode().Find("Top/Settings")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(0);
    OnSettingBtnClick();
  });
  dampScroll->leftBtn->GetComponent<engine::Button>()->onClick.AddListener([this] { dampScroll->TurnLeft(); });
  dampScroll->rightBtn->GetComponent<engine::Button>()->onClick.AddListener([this] { dampScroll->TurnRight(); });
  // The strip knows its items only as nodes; this is where the cards get their per-frame scaling.
  dampScroll->onItemUpdate = [](Node& item) {
    if (auto* card = item.GetComponent<MatchItem>()) card->OnUpdate();
  };
  for (MatchItem* item : matchItems) item->onPlay = [this](int tier) { OnMatchClick(tier); };
  GetNode().SetActive(false);
}

void PledgePanel::OnDestroy() {
  EventManager::StopListening(ScreenMask::kScreenClick, EventCallback<bool>(this, &PledgePanel::OnScreenClick));
  EventManager::StopListening("GemJump", EventCallback<>(this, &PledgePanel::OnJump));
  EventManager::StopListening("LanguageChange", EventCallback<>(this, &PledgePanel::OnLanguageChange));
  EventManager::StopListening("CoinChange", EventCallback<int>(this, &PledgePanel::OnCoinChange));
  KillSlides();
}

// Entries may be empty, since Hide fills only the first slot and nothing is set before the first
// Show.
void PledgePanel::KillSlides() {
  for (auto& slide : slides_)
    if (slide) slide->Kill();
}

// Killing the old slides comes first because a fade from Hide may still be running, and its
// completion would switch the panel off again just after it opened. The alpha is set back to 1
// because that fade leaves it at 0 or somewhere on the way.
void PledgePanel::Show() {
  KillSlides();
  shown_ = true;
  Node& panel = GetNode();
  panel.SetActive(true);
  panel.SetGroupAlpha(1.0f);
  // The moving parts start one screen height below their resting places and rise together. Back
  // keeps its own x, as only its height is animated.
  const float below = ShareClass::screenSize.y;
  viewRt->SetLocalPosition({0, kViewY - below});
  typeRt->SetLocalPosition({0, kHeaderY - below});
  backRt->SetLocalPosition({backRt->LocalPosition().x, kHeaderY - below});
  slides_[0] = engine::DOLocalMoveY(*viewRt, kViewY, kSlideTime)->SetEase(engine::Ease::OutCubic);
  slides_[1] = engine::DOLocalMoveY(*typeRt, kHeaderY, kSlideTime)->SetEase(engine::Ease::OutCubic);
  slides_[2] = engine::DOLocalMoveY(*backRt, kHeaderY, kSlideTime)->SetEase(engine::Ease::OutCubic);

  app_services::BindText(*typeText, mode_title::Key(ShareClass::mode));
  FillCards();
}

// Runs on each Show, so mode, coins, chest slots and player counts are those of the moment of
// opening. The clock is read once, which puts all cards at the same point of the daily course.
void PledgePanel::FillCards() {
  const engine::DateTime now = engine::DeviceTime().Now();
  const int timeKey = players_online::TimeKey(now.hour, now.minute, now.second);
  recommended_ = GameData::PledgeRecommend();
  slotsFull->SetActive(ChestManager::Instance().IsFullChest());
  for (int i = 0; i < ShareClass::kPledgeTiers; ++i) {
    MatchItem& item = *matchItems[static_cast<std::size_t>(i)];
    const auto tier = static_cast<std::size_t>(i);
    item.SetMode(ShareClass::mode);
    item.SetPlayer(players_online::ForTier(i, timeKey, ShareClass::mode, engine::GameRandom()));
    item.SetPrize(ShareClass::pledgeStrs[tier]);
    // A tier's stake is the whole pot and the player pays half of it: a stake of 200 gives a fee
    // of 100. The coin check below, OnCoinChange and OnMatchClick use the same half and must stay
    // in step.
    item.SetFee(ShareClass::pledges[tier] / 2);
    // Tiers 0 and 1 play with six pieces, the others with nine. OnMatchClick repeats this test for
    // the match itself, so change both together.
    item.SetRule(i < 2);
    item.SetRecommended(i == recommended_);
    item.SetAffordable(GameData::Coin() >= ShareClass::pledges[tier] / 2);
    item.GetNode().ClearSortingOrder();
  }
  // Jumps without a slide, so the list opens with the recommended tier already selected.
  dampScroll->Orientation(recommended_);
}

// The shown_ check lets "GemJump" arrive while the list is closed without starting a fade.
void PledgePanel::Hide() {
  if (!shown_) return;
  shown_ = false;
  // Sent as an event and not as a direct call, so that the tap catcher is told as well as the
  // cards.
  EventManager::TriggerEvent(ScreenMask::kScreenClick, false);
  KillSlides();
  Node* panel = &GetNode();
  // Kept in slides_ so that a Show within the 0.25 s can stop it before it switches the panel off.
  slides_[0] = engine::DOFade(*panel, 0.0f, 0.25f)->OnComplete([panel] { panel->SetActive(false); });
}

// The tier is set first because the coin check reads ShareClass::pledge. Having exactly the fee is
// enough: for a stake of 500, 250 coins pass and 249 open the shortage popup. No coins are taken
// here; the Match scene does that once the opponent is found. sixBall is set before the scene is
// loaded.
void PledgePanel::OnMatchClick(int tier) {
  GameData::SetPledge(tier);
  if (GameData::Coin() < ShareClass::pledge / 2) {
    if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupType::CoinNotEnough);
    return;
  }
  ShareClass::sixBall = tier < 2;
  SceneManager::LoadScene("Match");
}

void PledgePanel::OnSettingBtnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupType::SettingHome);
}

// With true, cards that are turned or turning are lifted above the tap catcher. With false, each
// card drops back to its normal layer and those not at rest on the front turn back. The selected
// card is called in any case, which does nothing if its front is already showing.
void PledgePanel::OnScreenClick(bool shown) {
  MatchItem& selected = *matchItems[static_cast<std::size_t>(dampScroll->SelectIndex())];
  if (shown) {
    for (MatchItem* item : matchItems)
      if (!item->ShowsFront()) item->GetNode().SetSortingOrder(kTurnedCardLayer);
    return;
  }
  for (MatchItem* item : matchItems) {
    item->GetNode().ClearSortingOrder();
    if (!item->ShowsFront() || item == &selected) item->OnBackClick();
  }
}

// Returns whether any card was away from its front, so a caller can tell if the call had something
// to do. A card still on its way back counts too; the repeated event does not restart its turn.
bool PledgePanel::TurnCardsBack() {
  bool turned = false;
  for (const MatchItem* item : matchItems) turned = turned || !item->ShowsFront();
  if (turned) EventManager::TriggerEvent(ScreenMask::kScreenClick, false);
  return turned;
}

void PledgePanel::OnJump() { Hide(); }

// Coins won by a video or the ladder over the list make stakes affordable at once.
void PledgePanel::OnCoinChange(int coins) {
  // Uses the amount carried by the event. This also runs while the list is hidden, and Show works
  // the cards out afresh anyway.
  for (int i = 0; i < ShareClass::kPledgeTiers; ++i)
    matchItems[static_cast<std::size_t>(i)]->SetAffordable(coins >= ShareClass::pledges[static_cast<std::size_t>(i)] / 2);
}

void PledgePanel::OnLanguageChange() {
  // The card lines are put together from several texts; the counts stay.
  for (MatchItem* item : matchItems) item->RefreshTexts();
}
