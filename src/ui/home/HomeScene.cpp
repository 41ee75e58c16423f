/*
 * Builds the home scene's node tree, then steers between its three pages, the stake list over them
 * and the popups. BuildScene makes the nodes, adds the Home component once the panels exist and
 * hands it their pointers; Connect then wires the buttons, and Start picks what greets the player
 * by the scene that came before. currentPage_ records which page is in place, and after Start only
 * SwitchPage changes it. Requests from elsewhere in the interface arrive as events between
 * OnEnable and OnDisable.
 */
#include "ui/home/HomeScene.h"

#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "ui/AppServices.h"
#include "game/TableEvents.h"
#include "game/hud/GameTip.h"
#include "ui/equip/EquipsPanel.h"
#include "ui/home/HomePanel.h"
#include "ui/home/TopBar.h"
#include "ui/pledge/PledgePanel.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/GemNotEnough.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/RatePopup.h"
#include "ui/scene/SceneManager.h"
#include "ui/store/StorePanel.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

struct TabDefinition {
  const char* icon;
  const char* key;
};
// The order is the page index: Tab i calls SwitchPage(i), so the entries must follow kEquipPage,
// kHomePage and kStorePage (0, 1, 2).
const TabDefinition kTabs[] = {
    {"Sprites/Home/TabEquip", "Equipment"}, {"Sprites/Home/TabHome", "Home"}, {"Sprites/Home/TabStore", "Store"}};

// Matches exact scene names; any other name makes Start offer the home page's entry popups instead
// of the stake list.
bool ComesFromPlay(const std::string& last) {
  return last == "Game" || last == "Match" || last == "Guide" || last == "Practice";
}

}  // namespace

void Home::BuildScene(Node& root) {
  RegisterPopupTemplates();
  Node& canvas = root.AddChild("Canvas");
  canvas.SetSize({1080, 1920});
  Node& backgroundNode = canvas.AddChild("Background");
  backgroundNode.SetSize({1080, 1920});
  engine::Image& backgroundImage = backgroundNode.AddComponent<engine::Image>("Sprites/Home/Background");
  backgroundImage.SetRaycastTarget(false);

  Node& pages = canvas.AddChild("Pages");
  pages.SetSize({1080, 1920});
  EquipsPanel& equip = EquipsPanel::Build(pages);
  HomePanel& home = HomePanel::Build(pages);
  StorePanel& store = StorePanel::Build(pages);

  Node& tabBar = canvas.AddChild("TabBar");
  tabBar.SetLocalPosition({0, -880});
  tabBar.SetSize({1080, 160});
  ui_parts::AddPicture(tabBar, "Plate", "Sprites/Home/TabBar", {0, 0}, {1080, 160});
  for (int i = 0; i < 3; ++i) {
    Node& tab = tabBar.AddChild("Tab" + std::to_string(i));
    // With i - 1 the centres fall at -360, 0 and 360, so three tabs of 360 fill the canvas width
    // of 1080.
    tab.SetLocalPosition({360.0f * static_cast<float>(i - 1), 0});
    tab.SetSize({360, 160});
    // Transparent because the visible pictures are children; it gives the button a surface to be
    // pressed on.
    tab.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 0});
    tab.AddComponent<engine::Button>();
    ui_parts::AddPicture(tab, "Selected", "Sprites/Home/TabSelected", {0, 0}, {352, 152});
    ui_parts::AddPicture(tab, "Icon", kTabs[i].icon, {0, 18}, {104, 104});
    ui_parts::AddLabel(tab, "Title", kTabs[i].key, {0, -52}, {320, 48}, 34, ui_parts::kGold, true);
    ui_parts::AddPicture(tab, "Shade", "Sprites/Home/TabShade", {0, 0}, {360, 160});
  }

  PledgePanel& pledge = PledgePanel::Build(canvas);
  top_bar::Build(canvas);
  PopupManager::Create(canvas);
  // Short tips ("No ads available") stand over the popups too.
  GameTip& tip = GameTip::Build(canvas);
  tip.GetNode().SetSortingOrder(PopupManager::kFlySortingOrder + 1);
  tip.GetNode().SetLocalPosition({0, kTipY});

  Home& scene = canvas.AddComponent<Home>();
  scene.background = &backgroundImage;
  scene.ep = &equip;
  scene.hp = &home;
  scene.sp = &store;
  scene.pledgePanel = &pledge;
  scene.tip_ = &tip.GetNode();
  for (std::size_t i = 0; i < 3; ++i) {
    Node& tab = *tabBar.Find("Tab" + std::to_string(i));
    scene.btnMasks[i] = tab.Find("Shade");
    scene.topTitles[i] = tab.Find("Title");
  }
  // Connect uses pledgePanel, ep and sp, so it must follow the assignments above.
  scene.Connect();
  scene.sprites = {"Sprites/Home/BackgroundEquip", "Sprites/Home/Background", "Sprites/Home/BackgroundStore"};
}

void Home::Connect() {
  Node& canvas = GetNode();
  for (int i = 0; i < 3; ++i) {
    canvas.Find("TabBar/Tab" + std::to_string(i))->GetComponent<engine::Button>()->onClick.AddListener([this, i] {
      app_services::PlayUiClick(4);
      SwitchPage(i);
    });
  }
  topSettings_ = canvas.Find("TopBar/Settings");
  topSettings_->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(0);
    OnSettingBtnClick();
  });
  canvas.Find("TopBar/Avatar")->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(0);
    OnIconClick();
  });
  pledgePanel->onBack = [this] { LeaveStakeList(); };
  // Only the home page starts active, in step with currentPage_'s initial value; HomePage::Show
  // activates the others when they slide in.
  ep->GetNode().SetActive(false);
  sp->GetNode().SetActive(false);
}

void Home::Start() {
  currentPage_ = kHomePage;
  background->SetPath(sprites[kHomePage]);
  ShowTabs(kHomePage);
  // After play, ShowPopup is not called here, so its one offer per scene is still unused. It comes
  // when the stake list is left on the home page or the player switches back to that page.
  if (ComesFromPlay(SceneManager::last())) {
    pledgePanel->Show();
    RatePopup::Open();
  } else {
    hp->ShowPopup();
  }
}

void Home::OnEnable() {
  SceneCtrl::OnEnable();
  EventManager::StartListening(HomePanel::kPlayClick, EventCallback<>(this, &Home::OnPlayClick));
  EventManager::StartListening("CoinJump", EventCallback<>(this, &Home::OnCoinJump));
  EventManager::StartListening("GemJump", EventCallback<>(this, &Home::OnGemJump));
  EventManager::StartListening("EnterEquipPanel", EventCallback<int>(this, &Home::OnEnterEquipPanel));
  EventManager::StartListening(table_events::kGameTip, EventCallback<std::string>(this, &Home::PlaceTip));
}

void Home::OnDisable() {
  // Each call repeats the event, object and method registered in OnEnable. A listener added there
  // needs its counterpart here, or the event would still reach a disabled scene.
  EventManager::StopListening(HomePanel::kPlayClick, EventCallback<>(this, &Home::OnPlayClick));
  EventManager::StopListening("CoinJump", EventCallback<>(this, &Home::OnCoinJump));
  EventManager::StopListening("GemJump", EventCallback<>(this, &Home::OnGemJump));
  EventManager::StopListening("EnterEquipPanel", EventCallback<int>(this, &Home::OnEnterEquipPanel));
  EventManager::StopListening(table_events::kGameTip, EventCallback<std::string>(this, &Home::PlaceTip));
  SceneCtrl::OnDisable();
}

void Home::PlaceTip(std::string) {
  // Over a popup the tip keeps above it, clear of the slot row's popups;
  // on the bare store page that place is its "Chests" heading.
  const PopupManager* popups = PopupManager::Instance();
  const bool overPopup = popups != nullptr && popups->CurrentPopup() != nullptr;
  const bool barePage = !overPopup && !pledgePanel->IsShown();
  // The store's own place applies only with no popup and no stake list open; with either of them
  // over the store page the tip goes to kTipY.
  tip_->SetLocalPosition({0, barePage && currentPage_ == kStorePage ? StorePanel::kTipY : kTipY});
}

// Checked every frame, so the code that shows or hides the stake list need not touch the button.
void Home::Update(float deltaTime) {
  (void)deltaTime;
  // The stake list has a settings button of its own.
  topSettings_->SetActive(!pledgePanel->IsShown());
}

HomePage& Home::Page(int page) const {
  if (page == kEquipPage) return *ep;
  if (page == kStorePage) return *sp;
  return *hp;
}

void Home::ShowTabs(int page) {
  for (int i = 0; i < 3; ++i) {
    btnMasks[static_cast<std::size_t>(i)]->SetActive(i != page);
    topTitles[static_cast<std::size_t>(i)]->SetActive(i == page);
    GetNode().Find("TabBar/Tab" + std::to_string(i) + "/Selected")->SetActive(i == page);
  }
}

void Home::SwitchPage(int page) {
  if (page == currentPage_ || page < 0 || page > 2) return;
  background->SetPath(sprites[static_cast<std::size_t>(page)]);
  // Finishes slides still running, so that after a quick second tap the new slides start from
  // pages at rest.
  for (int i = 0; i < 3; ++i) Page(i).Kill();
  ShowTabs(page);
  // The new page comes in from the side it lies on; the old one leaves by the other.
  const bool fromLeft = page < currentPage_;
  // From home (1) to store (2) fromLeft is false: the store enters from the right and home leaves
  // to the left.
  Page(page).Show(fromLeft);
  Page(currentPage_).Hide(!fromLeft);
  // Changed only now because Hide above needs the old index, yet without waiting for the slide to
  // end: code that runs next already sees the new page.
  currentPage_ = page;
  if (page == kHomePage) hp->ShowPopup();
}

void Home::OnSettingBtnClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupType::SettingHome);
}

void Home::OnIconClick() {
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowWithOutMask(PopupType::Profile);
}

void Home::OnPlayClick() { pledgePanel->Show(); }

// The store sells neither coins nor gems, so the shortcuts lead to what
// gives them: coins to the free-coin ladder (over whatever is open, the
// stake list too, so the player comes back to it), gems to the store page,
// whose chests hold gems, with the hint of where free ones wait.
void Home::OnCoinJump() {
  PopupManager* popups = PopupManager::Instance();
  if (popups == nullptr) return;
  popups->HideAll();
  popups->Show(PopupType::FreeCoin);
}

void Home::OnGemJump() {
  if (PopupManager* popups = PopupManager::Instance()) popups->HideAll();
  SwitchPage(kStorePage);
  GameTip::Send(GemNotEnoughPopup::kFreeGemsHint);
}

void Home::OnEnterEquipPanel(int kind) {
  // The collection is what the player asked to see: the stake list gives way.
  if (pledgePanel->IsShown()) pledgePanel->Hide();
  // The switch must come before OpenSection: showing the page selects the strikers tab, which
  // would override a section opened earlier. If the page is already in place, SwitchPage does
  // nothing and only the section changes.
  SwitchPage(kEquipPage);
  ep->OpenSection(kind);
}

// The way out shared by the list's own back button and the back key. OnEnterEquipPanel hides the
// list directly instead, so no entry popup gets in the way of the collection.
void Home::LeaveStakeList() {
  pledgePanel->Hide();
  if (currentPage_ == kHomePage) hp->ShowPopup();
}

void Home::OnESCBtnClick() {
  if (!pledgePanel->IsShown()) {
    if (PopupManager* popups = PopupManager::Instance()) popups->Show(PopupType::Exit);
    return;
  }
  // A card turned to its rules goes back first, as its own button would.
  if (pledgePanel->TurnCardsBack()) return;
  LeaveStakeList();
}
