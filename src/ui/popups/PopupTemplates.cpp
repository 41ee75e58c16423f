/*
 * Connects each popup kind listed here with the static function that builds it, so that
 * PopupManager can create a popup from its PopupType alone. Only function addresses are passed on;
 * the code here calls no Build itself. It has to run before one of these kinds is first requested
 * from the manager.
 */
#include "ui/popups/PopupTemplates.h"

#include "ui/chestopen/ChestOpenPopup.h"
#include "ui/popup/PopupManager.h"
#include "ui/chests/ChestPopup.h"
#include "ui/chests/SlotPopup.h"
#include "ui/equip/EquipPopup.h"
#include "ui/equip/PropertyExplain.h"
#include "ui/equip/UpgradePopup.h"
#include "ui/popups/CoinNotEnough.h"
#include "ui/popups/GemNotEnough.h"
#include "ui/popups/ExitPopup.h"
#include "ui/popups/HelpPopup.h"
#include "ui/popups/LeaveConfirmPopup.h"
#include "ui/popups/PracticeClearPopup.h"
#include "ui/popups/PracticeMode.h"
#include "ui/popups/RatePopup.h"
#include "ui/popups/SettingGamePopup.h"
#include "ui/popups/SettingHomePopup.h"
#include "ui/result/ClearPopup.h"
#include "ui/store/StoreChestPopup.h"

// A new popup kind needs its own line here and a static Build that takes the parent node and
// returns the new popup as Popup&, as ExitPopup::Build does.
void RegisterPopupTemplates() {
  PopupManager::RegisterTemplate(PopupType::SettingGame, &SettingGamePopup::Build);
  PopupManager::RegisterTemplate(PopupType::LeaveConfirm, &LeaveConfirmPopup::Build);
  PopupManager::RegisterTemplate(PopupType::PracticeMode, &PracticeMode::Build);
  // Separate from Clear below: PracticeClearPopup::Open asks for this kind by name, so swapping
  // the two would show the wrong result popup.
  PopupManager::RegisterTemplate(PopupType::PracticeClear, &PracticeClearPopup::Build);
  PopupManager::RegisterTemplate(PopupType::Clear, &ClearPopup::Build);
  PopupManager::RegisterTemplate(PopupType::SettingHome, &SettingHomePopup::Build);
  PopupManager::RegisterTemplate(PopupType::Help, &HelpPopup::Build);
  PopupManager::RegisterTemplate(PopupType::Exit, &ExitPopup::Build);
  PopupManager::RegisterTemplate(PopupType::Rate, &RatePopup::Build);
  PopupManager::RegisterTemplate(PopupType::CoinNotEnough, &CoinNotEnough::Build);
  // Here the class name differs from the kind: GemNotEnough is built by GemNotEnoughPopup.
  PopupManager::RegisterTemplate(PopupType::GemNotEnough, &GemNotEnoughPopup::Build);
  PopupManager::RegisterTemplate(PopupType::Chest, &ChestPopup::Build);
  PopupManager::RegisterTemplate(PopupType::Slot, &SlotPopup::Build);
  PopupManager::RegisterTemplate(PopupType::StoreChest, &StoreChestPopup::Build);
  PopupManager::RegisterTemplate(PopupType::ChestOpen, &ChestOpenPopup::Build);
  PopupManager::RegisterTemplate(PopupType::Equip, &EquipPopup::Build);
  PopupManager::RegisterTemplate(PopupType::Upgrade, &UpgradePopup::Build);
  PopupManager::RegisterTemplate(PopupType::PropertyExplain, &PropertyExplain::Build);
}
