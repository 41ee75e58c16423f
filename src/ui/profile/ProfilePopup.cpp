/*
 * Runs the profile popup: it fills the views from GameData, switches tabs, follows the tapped tile
 * and opens the unlock panel. A tap sets selectAvatar or selectFrame and changes the preview,
 * while the saved choice changes through the action button. That button either saves an owned item
 * or opens the unlock panel, whose buy button spends the gems. Wire must have run before the popup
 * is used, and each Show goes through SetUp, which brings the selection back to the saved items.
 */
#include "ui/profile/ProfilePopup.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "data/ProfileItems.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/InputField.h"
#include "engine/node/Node.h"
#include "engine/node/ScrollView.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "ui/AppServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/profile/InfoPanel.h"
#include "ui/profile/ProfileItem.h"

namespace {

bool Owns(const std::vector<int>& owned, int index) {
  return std::find(owned.begin(), owned.end(), index) != owned.end();
}

// The node must carry a Button, as the pointer is used unchecked. The sound starts before the
// handler, so it is requested even when the handler hides the popup.
void OnClick(engine::Node& node, std::function<void()> handler, int sound = 0) {
  node.GetComponent<engine::Button>()->onClick.AddListener([handler = std::move(handler), sound] {
    app_services::PlayUiClick(sound);
    handler();
  });
}

}  // namespace

// Build calls this last, since it looks nodes up by path and walks both item lists. It belongs to
// a single call: a second one would add the listeners again, and one tap would then run its
// handler twice.
void ProfilePopup::Wire() {
  engine::Node& root = GetNode();
  OnClick(*root.Find("Panel/Close"), [this] { Hide(); }, 2);
  OnClick(*root.Find("Panel/Name"), [this] { OnNameClick(); });
  OnClick(*root.Find("Panel/Tab0"), [this] { OnInfoBtnClick(); }, 4);
  OnClick(*root.Find("Panel/Tab1"), [this] { OnAvatarBtnClick(); }, 4);
  OnClick(*root.Find("Panel/Tab2"), [this] { OnFrameBtnClick(); }, 4);
  OnClick(*gotBtn, [this] { OnGetBtnClick(); });
  // Items play their own "click" (step of their handler).
  for (ProfileItem* item : avatars)
    item->btn->onClick.AddListener([this, index = item->index] { OnAvatarClick(index); });
  for (ProfileItem* item : frames)
    item->btn->onClick.AddListener([this, index = item->index] { OnFrameClick(index); });
  avatarScrollrect->onValueChanged.AddListener([this](engine::Vector2 position) { OnAvatarViewChange(position); });
  avatarScrollbar->onValueChanged.AddListener([this](float value) { OnAvatarScrollChange(value); });
  frameScrollrect->onValueChanged.AddListener([this](engine::Vector2 position) { OnFrameViewChange(position); });
  frameScrollbar->onValueChanged.AddListener([this](float value) { OnFrameScrollChange(value); });
  infoPanel->onEquipClick = [this](int type) { OnEquipClick(type); };

  OnClick(*buyPanelRt->Find("Buy"), [this] { OnBuyClick(); }, 1);
  OnClick(*buyPanelRt->Find("Close"), [this] { CloseBuyPanel(); }, 2);
  OnClick(*changeNamePanelRt->Find("Clean"), [this] { OnCleanClick(); });
  OnClick(*freeBtn, [this] { OnFreeChangeClick(); }, 1);
  OnClick(*normalBtn, [this] { OnChangeClick(); }, 1);
  OnClick(*changeNamePanelRt->Find("Close"), [this] { CloseChangeNamePanel(); }, 2);
}

void ProfilePopup::OnEnable() {
  // The three events share one handler, which reads everything again from GameData. OnDisable has
  // to name the same events and the same method for the listeners to be removed.
  EventManager::StartListening("UserInfoChange", EventCallback<>(this, &ProfilePopup::RefreshIdentity));
  EventManager::StartListening("AvatarChange", EventCallback<>(this, &ProfilePopup::RefreshIdentity));
  EventManager::StartListening("FrameChange", EventCallback<>(this, &ProfilePopup::RefreshIdentity));
}

void ProfilePopup::OnDisable() {
  EventManager::StopListening("UserInfoChange", EventCallback<>(this, &ProfilePopup::RefreshIdentity));
  EventManager::StopListening("AvatarChange", EventCallback<>(this, &ProfilePopup::RefreshIdentity));
  EventManager::StopListening("FrameChange", EventCallback<>(this, &ProfilePopup::RefreshIdentity));
}

// --- Showing and hiding: no motion either way.

void ProfilePopup::Show() {
  Popup::Show();
  StopMotions();
  GetNode().SetLocalScale(1.0f);
  GetNode().SetGroupAlpha(1.0f);
  SetUp();
  // The motions are cut short, so their hooks run here, at once.
  OnPopupShow();
  AfterPopupShow();
}

void ProfilePopup::Hide() {
  Popup::Hide();  // leaves the stack
  // Motions stop before the scale and alpha are reset below, otherwise a running one could
  // overwrite the values the next Show starts from. The same goes for the small panels, which are
  // switched off here without their closing motion.
  StopMotions();
  OnPopupHide();
  StopPanelMotions();
  inputField->Unfocus();
  for (engine::Node* small : {mask, buyPanelRt, changeNamePanelRt}) small->SetActive(false);
  engine::Node& node = GetNode();
  node.SetActive(false);
  node.SetLocalScale(1.0f);
  node.SetGroupAlpha(1.0f);
  AfterPopupHide();
}

void ProfilePopup::OnESCBtnClick() {
  // A panel that is already shrinking no longer counts as open, so a second press of the back key
  // during that motion moves on to the next case.
  if (BuyPanelOpen()) {
    CloseBuyPanel();
  } else if (ChangeNamePanelOpen()) {
    CloseChangeNamePanel();
  } else {
    Hide();
  }
}

void ProfilePopup::SetUp() {
  if (selectAvatar != nullptr) selectAvatar->Cancel();
  if (selectFrame != nullptr) selectFrame->Cancel();
  // Clamping keeps a saved index inside the lists: with 21 avatars, 25 would become 20 and -1
  // would become 0.
  const int avatarIndex = std::clamp(GameData::AvatarIndex(), 0, profile_items::kAvatarCount - 1);
  const int frameIndex = std::clamp(GameData::FrameIndex(), 0, profile_items::kFrameCount - 1);
  selectAvatar = avatars[static_cast<std::size_t>(avatarIndex)]->Select();
  selectFrame = frames[static_cast<std::size_t>(frameIndex)]->Select();
  for (engine::Node* small : {mask, buyPanelRt, changeNamePanelRt}) small->SetActive(false);
  OnInfoBtnClick();
  RefreshIdentity();
  // The unlock flags must be fresh before a list tab opens, because the action button takes its
  // wording from them.
  RefreshOwned();
  ScrollToCurrent();
}

// The preview, the name and the in-use marks as saved; the outline stays
// on the item tapped last.
void ProfilePopup::RefreshIdentity() {
  // The preview shows the tapped item only on its own tab. On the avatar tab a tapped avatar, even
  // a locked one, appears inside the saved frame; on the statistics tab both pictures are the
  // saved ones.
  avatar->SetPath(selectAvatar != nullptr && tab_ == Tab::Avatar ? selectAvatar->GetSprite() : GameData::Avatar());
  frame->SetPath(selectFrame != nullptr && tab_ == Tab::Frame ? selectFrame->GetSprite() : GameData::Frame());
  username->SetText(GameData::UserName());
  for (ProfileItem* item : avatars) {
    item->Use(item->index == GameData::AvatarIndex());
    // Use has just set the outline by what is saved, so the selection is drawn again. With avatar
    // 3 saved and 7 tapped, 3 keeps outline and tick and 7 has the outline alone.
    if (item == selectAvatar) item->Select();
  }
  for (ProfileItem* item : frames) {
    item->Use(item->index == GameData::FrameIndex());
    if (item == selectFrame) item->Select();
  }
}

void ProfilePopup::RefreshOwned() {
  for (ProfileItem* item : avatars) item->InitUnlock(Owns(GameData::UnlockAvatar(), item->index));
  for (ProfileItem* item : frames) item->InitUnlock(Owns(GameData::UnlockFrame(), item->index));
}

// --- Tabs

void ProfilePopup::ShowTab(Tab tab) {
  tab_ = tab;
  statsView->SetActive(tab == Tab::Info);
  avatarList->SetActive(tab == Tab::Avatar);
  frameList->SetActive(tab == Tab::Frame);
  gotBtn->SetActive(tab != Tab::Info);
  // The tab values double as positions in btnsMask. For Avatar, which is 1, the shades of tabs 0
  // and 2 go on and that of tab 1 goes off.
  for (int i = 0; i < 3; ++i) btnsMask[i]->SetActive(i != static_cast<int>(tab));
}

void ProfilePopup::OnInfoBtnClick() {
  infoPanel->SetData();
  ShowTab(Tab::Info);
  RefreshIdentity();
}

void ProfilePopup::OnAvatarBtnClick() {
  ShowTab(Tab::Avatar);
  // ShowTab has to come first, as both refreshes read tab_ to decide which selection applies.
  RefreshGotButton();
  RefreshIdentity();
  ScrollToCurrent();
}

void ProfilePopup::OnFrameBtnClick() {
  ShowTab(Tab::Frame);
  RefreshGotButton();
  RefreshIdentity();
  ScrollToCurrent();
}

void ProfilePopup::RefreshGotButton() {
  const ProfileItem* selected = tab_ == Tab::Frame ? selectFrame : selectAvatar;
  // Only the flag of the selected item counts, so an item in use also reads "Use".
  app_services::BindText(*gotBtnText, selected != nullptr && selected->unlock ? "Use" : "Unlock");
}

// --- Items

void ProfilePopup::OnAvatarClick(int index) {
  if (index < 0 || index >= static_cast<int>(avatars.size())) return;
  // Clearing the old outline before setting the new one also covers a second tap on the same tile,
  // which ends up outlined again. The ticks stay as they are, since nothing is saved here.
  if (selectAvatar != nullptr) selectAvatar->Cancel();
  selectAvatar = avatars[static_cast<std::size_t>(index)]->Select();
  avatar->SetPath(selectAvatar->GetSprite());
  RefreshGotButton();
  app_services::PlaySound("click");
}

void ProfilePopup::OnFrameClick(int index) {
  if (index < 0 || index >= static_cast<int>(frames.size())) return;
  if (selectFrame != nullptr) selectFrame->Cancel();
  selectFrame = frames[static_cast<std::size_t>(index)]->Select();
  frame->SetPath(selectFrame->GetSprite());
  RefreshGotButton();
  app_services::PlaySound("click");
}

void ProfilePopup::OnGetBtnClick() {
  const bool avatarTab = tab_ == Tab::Avatar;
  ProfileItem* selected = avatarTab ? selectAvatar : selectFrame;
  // The statistics tab has no item to act on; its action button is hidden, and this check also
  // covers a direct call.
  if (tab_ == Tab::Info || selected == nullptr) return;
  if (selected->unlock) {
    if (avatarTab) {
      GameData::SetAvatarIndex(selected->index);
    } else {
      GameData::SetFrameIndex(selected->index);
    }
  } else {
    icon->SetPath(selected->GetSprite());
    // The icon is shared by both kinds, so its fill is set each time: an avatar is cut to a disc,
    // a frame keeps its full picture.
    icon->SetFill(avatarTab ? engine::FillMethod::Disc : engine::FillMethod::None);
    app_services::BindText(*text, avatarTab ? "Avatar" : "Frame");
    OpenSmallPanel(*buyPanelRt);
  }
  // RefreshIdentity listens to this event, which is how the tick moves to an item just put in use.
  EventManager::TriggerEvent("UserInfoChange");
}

// --- The unlock panel

void ProfilePopup::OnBuyClick() {
  const bool avatarTab = tab_ == Tab::Avatar;
  ProfileItem* selected = avatarTab ? selectAvatar : selectFrame;
  // An unlocked item ends the call here, so a repeated tap after a purchase does not spend gems
  // again.
  if (selected == nullptr || selected->unlock) return;
  // At a price of 30, a balance of 29 opens the shortage popup and leaves the unlock panel open
  // beneath it, while 30 is enough to go on.
  if (GameData::Gem() < profile_items::kUnlockPrice) {
    if (PopupManager* popups = Manager()) popups->Show(PopupType::GemNotEnough);
    return;
  }
  const bool bought = avatarTab ? GameData::UnlockAvatarForGems(selected->index, profile_items::kUnlockPrice)
                                : GameData::UnlockFrameForGems(selected->index, profile_items::kUnlockPrice);
  if (!bought) return;
  // The tile loses its shade without a reload of the whole list. This handler does not put the
  // item in use: the action button now reads "Use" and waits for another tap.
  selected->InitUnlock(true);
  RefreshIdentity();
  RefreshGotButton();
  CloseBuyPanel();
}

bool ProfilePopup::BuyPanelOpen() const { return buyPanelRt->ActiveSelf() && buyPanelRt->Interactable(); }

void ProfilePopup::CloseBuyPanel() { CloseSmallPanel(*buyPanelRt); }

// --- The two small panels: the shade fades in as the panel grows, and out
// as it shrinks.

void ProfilePopup::StopPanelMotions() {
  for (const engine::TweenPtr& motion : panelMotions_) motion->Kill();
  panelMotions_.clear();
}

void ProfilePopup::OpenSmallPanel(engine::Node& panel) {
  // Both panels share the shade, so motions left from an earlier opening or closing must not keep
  // pulling at it.
  StopPanelMotions();
  mask->SetActive(true);
  mask->SetGroupAlpha(0.0f);
  panel.SetActive(true);
  // Closing turned the panel's input off, so each opening has to turn it on again.
  panel.SetInteractable(true);
  panel.SetLocalScale(0.0f);
  panelMotions_.push_back(engine::DOFade(*mask, kShadeAlpha, kPanelMotion)->SetUpdate(true));
  panelMotions_.push_back(engine::DOScale(panel, 1.0f, kPanelMotion)->SetUpdate(true)->SetEase(engine::Ease::OutBack));
}

void ProfilePopup::CloseSmallPanel(engine::Node& panel) {
  if (!panel.ActiveSelf()) return;
  StopPanelMotions();
  // A closing panel takes no second tap.
  panel.SetInteractable(false);
  panelMotions_.push_back(engine::DOFade(*mask, 0.0f, kPanelMotion)->SetUpdate(true));
  // The panel and the shade stay active until the shrinking ends, otherwise the motion would not
  // be seen.
  panelMotions_.push_back(engine::DOScale(panel, 0.0f, kPanelMotion)->SetUpdate(true)->OnComplete([this, &panel] {
    panel.SetActive(false);
    mask->SetActive(false);
  }));
}

// --- Equipment shortcuts

void ProfilePopup::OnEquipClick(int type) {
  Hide();
  EventManager::TriggerEvent("EnterEquipPanel", type);
}

// --- List positions and their scroll bars

float ProfilePopup::AvatarOffset(int index) {
  // The division gives the whole row, and 1.2 rows are left above it. Index 13 is in row 3, so the
  // offset is 1.8 * 200 = 360; index 0 gives -240, clamped to 0, and index 20 gives 760, clamped
  // to 732.
  return std::clamp((static_cast<float>(index / kColumns) - 1.2f) * kAvatarRow, 0.0f, kAvatarTravel);
}

float ProfilePopup::FrameOffset(int index) {
  // Frames leave one full row above: index 13 is in row 3 and gives 2 * 215 = 430, while rows 0
  // and 1 both give 0.
  return std::clamp((static_cast<float>(index / kColumns) - 1.0f) * kFrameRow, 0.0f, kFrameTravel);
}

void ProfilePopup::ScrollToCurrent() {
  // The view counts from 1 at the top down to 0 and the bar from 0 to 1, hence the subtraction.
  // Avatar 13 gives 360 / 732, about 0.49, so the view is set to about 0.51.
  const float avatarShare = AvatarOffset(GameData::AvatarIndex()) / kAvatarTravel;
  avatarScrollrect->SetNormalizedPosition({0.0f, 1.0f - avatarShare});
  avatarScrollbar->SetValueWithoutNotify(avatarShare);
  const float frameShare = FrameOffset(GameData::FrameIndex()) / kFrameTravel;
  frameScrollrect->SetNormalizedPosition({0.0f, 1.0f - frameShare});
  frameScrollbar->SetValueWithoutNotify(frameShare);
}

void ProfilePopup::OnAvatarViewChange(engine::Vector2 position) {
  // Setting the bar quietly breaks the circle: the bar's own listener moves the view, whose change
  // would otherwise come back here through the bar.
  avatarScrollbar->SetValueWithoutNotify(1.0f - position.y);
}

void ProfilePopup::OnAvatarScrollChange(float value) {
  avatarScrollrect->SetNormalizedPosition({0.0f, 1.0f - value});
}

void ProfilePopup::OnFrameViewChange(engine::Vector2 position) {
  frameScrollbar->SetValueWithoutNotify(1.0f - position.y);
}

void ProfilePopup::OnFrameScrollChange(float value) { frameScrollrect->SetNormalizedPosition({0.0f, 1.0f - value}); }
