/*
 * Builds and runs the dialog for too few coins, and pays out the video that can make up for them.
 * Build lays out the nodes and Awake finds some of them again by name, so the names in both must
 * agree. Show rewrites the price line and the button layout at each opening, because the manager
 * keeps one instance and reuses it. The video spans two calls: OnWatchClick keeps a ticket, and
 * OnRewardFinish, reached through an event, checks it before granting coins.
 */
#include "ui/popups/CoinNotEnough.h"

#include "chests/FreeCoinLadder.h"
#include "core/EventArgs.h"
#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "ui/AppServices.h"
#include "ui/home/HomeScene.h"
#include "ui/popup/PopupManager.h"
#include "ui/scene/SceneManager.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using popup_widgets::ButtonStyle;

namespace {

// With no current scene the cast yields null, which counts as not being home.
bool InHomeScene() { return dynamic_cast<Home*>(SceneManager::sc()) != nullptr; }

}  // namespace

Popup& CoinNotEnough::Build(Node& parent) {
  Node& panel = popup_widgets::AddPanel(parent, "CoinNotEnough", {820, 900}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Not enough coins");
  ui_parts::AddPicture(panel, "Light", "Sprites/FreeCoin/ShortageLight", {0, 225}, {330, 330});
  ui_parts::AddPicture(panel, "Coin", "Sprites/Coin", {0, 225}, {140, 140});
  ui_parts::AddPlainLabel(panel, "Need", "", {0, 70}, {680, 70}, 40, ui_parts::kGold, true);
  // This 500 and the one on the Watch label are written out, while the grant uses kVideoCoins; the
  // three must change together.
  ui_parts::AddLabel(panel, "Hint", "Watch a video for 500 free coins.", {0, -20}, {680, 80}, 34).SetWrap(true);
  engine::Button& watch =
      ui_parts::AddTextButton(panel, "Watch", "+{0}", {-170, -180}, {300, 130}, ButtonStyle::Gold);
  app_services::BindText(*watch.GetNode().Find("Label")->GetComponent<engine::Text>(), "+{0}", {"500"});
  ui_parts::AddPicture(watch.GetNode(), "Video", "Sprites/ChestPopup/Video", {-95, 4}, {64, 64});
  // The picture, 64 wide around -95, ends at -63; the label, 190 wide around 32, starts there too,
  // so they meet without overlapping.
  Node& watchLabel = *watch.GetNode().Find("Label");
  watchLabel.SetLocalPosition({32, 4});
  watchLabel.SetSize({190, 100});
  // Named for where it leads: the store sells no coins, the ladder gives them.
  ui_parts::AddTextButton(panel, "FreeCoins", "Free Coins", {170, -180}, {300, 130}, ButtonStyle::Green);
  ui_parts::AddTextButton(panel, "Ok", "OK", {0, -340}, {300, 110}, ButtonStyle::Red);
  return panel.AddComponent<CoinNotEnough>();
}

void CoinNotEnough::Awake() {
  Node& panel = GetNode();
  need_ = panel.Find("Need")->GetComponent<engine::Text>();
  panel.Find("Ok")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(2);
    Hide();
  });
  panel.Find("Watch")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(1);
    OnWatchClick();
  });
  panel.Find("FreeCoins")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(1);
    OnStoreClick();
  });
  // Registered until OnDestroy, not just while open, so a video finishing after the dialog was
  // closed still pays.
  EventManager::StartListening("RewardFinish", EventCallback<>(this, &CoinNotEnough::OnRewardFinish));
}

void CoinNotEnough::OnDestroy() {
  EventManager::StopListening("RewardFinish", EventCallback<>(this, &CoinNotEnough::OnRewardFinish));
}

int CoinNotEnough::priceShown_ = 0;

// The manager's Show takes no price, so the static carries it into the Show below and is cleared
// right after. If the popup is already open, the manager returns it unchanged and its old price
// line stays.
Popup* CoinNotEnough::ShowFor(int coins) {
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr) return nullptr;
  priceShown_ = coins;
  Popup* shown = popups->Show(PopupType::CoinNotEnough);
  priceShown_ = 0;
  return shown;
}

void CoinNotEnough::Show() {
  app_services::PlaySound("notEnough");
  if (priceShown_ > 0) {
    app_services::BindText(*need_, "Price: {0} coins", {std::to_string(priceShown_)});
  } else {
    // The fee is half the pledge: a pledge of 1000 shows a fee of 500.
    app_services::BindText(*need_, "Entry fee: {0} coins",
                           {GameData::GetPledgeStr(static_cast<float>(ShareClass::pledge / 2))});
  }
  // The ladder is the home scene's; elsewhere the video stands alone.
  const bool home = InHomeScene();
  Node& panel = GetNode();
  panel.Find("FreeCoins")->SetActive(home);
  panel.Find("Watch")->SetLocalPosition({home ? -170.0f : 0.0f, -180.0f});
  // The light fades from white to clear and back every half second.
  engine::Image* light = panel.Find("Light")->GetComponent<engine::Image>();
  light->SetColor(engine::Color{1, 1, 1, 1});
  // A fade left running would drive the same alpha as the new one.
  if (light_) light_->Kill();
  light_ = engine::DOFade(*light, 0.0f, 0.5f)->SetUpdate(true)->SetLoops(-1, engine::LoopType::Yoyo);
  Popup::Show();
}

// The looping fade has no end of its own, so it is stopped here.
void CoinNotEnough::OnPopupHide() {
  if (light_) light_->Kill();
  light_.reset();
}

// Asking again overwrites the ticket, so only the latest request can match.
void CoinNotEnough::OnWatchClick() { videoTicket_ = app_services::AskRewardVideo(RewardType::CoinNotEnough); }

void CoinNotEnough::OnStoreClick() {
  if (!InHomeScene()) return;
  EventManager::TriggerEvent("CoinJump");
}

void CoinNotEnough::OnRewardFinish() {
  if (videoTicket_ == 0 || !app_services::IsMyReward(RewardType::CoinNotEnough, videoTicket_)) return;
  // Cleared before the grant, so a repeated event stops at the check above.
  videoTicket_ = 0;
  // The ladder takes in the last free reward before this one replaces it.
  FreeCoinLadder::Instance();
  // A grant of 0 ends here: no coins fly and the dialog stays as it is.
  if (GameData::GrantFreeReward(kSource, kVideoCoins, 0, engine::DeviceTime().Now()) == 0) return;
  const engine::Vector2 at = GetNode().Find("Watch")->WorldPosition();
  EventManager::TriggerEvent("FlyCoinAnim", EventArgs()
                                                .Set("coin", kVideoCoins)
                                                .Set("count", kFlyCoins)
                                                .Set("start", engine::Vector3{at.x, at.y, 0.0f}));
  if (IsOpen()) Hide();
}
