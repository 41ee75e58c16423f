#include "ui/popups/PopupTemplates.h"

#include "ui/popup/PopupManager.h"
#include "ui/popups/LeaveConfirmPopup.h"
#include "ui/popups/PracticeClearPopup.h"
#include "ui/popups/PracticeMode.h"
#include "ui/popups/SettingGamePopup.h"
#include "ui/result/ClearPopup.h"

void RegisterPopupTemplates() {
  PopupManager::RegisterTemplate(PopupType::SettingGame, &SettingGamePopup::Build);
  PopupManager::RegisterTemplate(PopupType::LeaveConfirm, &LeaveConfirmPopup::Build);
  PopupManager::RegisterTemplate(PopupType::PracticeMode, &PracticeMode::Build);
  PopupManager::RegisterTemplate(PopupType::PracticeClear, &PracticeClearPopup::Build);
  PopupManager::RegisterTemplate(PopupType::Clear, &ClearPopup::Build);
}
