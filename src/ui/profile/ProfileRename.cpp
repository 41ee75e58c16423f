// The profile's rename panel. The first rename is free; every later one
// costs 15 gems. The free rename's name and its mark are one save
// (GameData::RenameForFree), so a kill never gives a second one.

#include <string>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "data/ProfileItems.h"
#include "data/UserNameText.h"
#include "engine/node/InputField.h"
#include "engine/node/Node.h"
#include "ui/popup/PopupManager.h"
#include "ui/profile/ProfilePopup.h"

void ProfilePopup::OnNameClick() {
  inputField->SetTextWithoutNotify(GameData::UserName());
  const bool free = !GameData::FreeRenameUsed();
  freeBtn->SetActive(free);
  normalBtn->SetActive(!free);
  changeNamePanelRt->Find("FreeHint")->SetActive(free);
  OpenSmallPanel(*changeNamePanelRt);
}

bool ProfilePopup::NameAcceptable() const {
  const std::string kept = UserNameText::Capped(inputField->String());
  return UserNameText::Length(kept) >= 2 && kept != GameData::UserName();
}

void ProfilePopup::OnChangeClick() {
  if (!ChangeNamePanelOpen() || !NameAcceptable()) return;
  if (GameData::Gem() < profile_items::kRenamePrice) {
    if (PopupManager* popups = Manager()) popups->Show(PopupType::GemNotEnough);
    return;
  }
  if (GameData::RenameForGems(inputField->String(), profile_items::kRenamePrice)) ApplyName();
}

void ProfilePopup::OnFreeChangeClick() {
  if (!ChangeNamePanelOpen() || !NameAcceptable()) return;
  // The free rename is spent already (a second window of the panel, say):
  // the paid button is the one to use.
  if (GameData::FreeRenameUsed()) {
    freeBtn->SetActive(false);
    normalBtn->SetActive(true);
    return;
  }
  if (!GameData::RenameForFree(inputField->String())) return;
  freeBtn->SetActive(false);
  normalBtn->SetActive(true);
  ApplyName();
}

void ProfilePopup::ApplyName() {
  EventManager::TriggerEvent("UserInfoChange");
  CloseChangeNamePanel();
}

void ProfilePopup::OnCleanClick() { inputField->SetText(""); }

bool ProfilePopup::ChangeNamePanelOpen() const {
  return changeNamePanelRt->ActiveSelf() && changeNamePanelRt->Interactable();
}

void ProfilePopup::CloseChangeNamePanel() {
  inputField->Unfocus();
  CloseSmallPanel(*changeNamePanelRt);
}
