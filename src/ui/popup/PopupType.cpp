/*
 * Gives each popup kind the text used in log messages and in the names of delayed shows.
 * PopupManager tells pending shows apart by that text, so two kinds must not share a name.
 */
#include "ui/popup/PopupType.h"

const char* PopupTypeName(PopupType kind) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new kind that has no name yet.
  switch (kind) {
    case PopupType::Test: return "Test";
    case PopupType::Chest: return "Chest";
    case PopupType::ChestOpen: return "ChestOpen";
    case PopupType::FreeCoin: return "FreeCoin";
    case PopupType::SettingHome: return "SettingHome";
    case PopupType::SettingGame: return "SettingGame";
    case PopupType::Help: return "Help";
    case PopupType::Equip: return "Equip";
    case PopupType::Upgrade: return "Upgrade";
    case PopupType::Profile: return "Profile";
    case PopupType::Clear: return "Clear";
    case PopupType::StoreChest: return "StoreChest";
    case PopupType::GuideStart: return "GuideStart";
    case PopupType::GuideOver: return "GuideOver";
    case PopupType::PracticeMode: return "PracticeMode";
    case PopupType::Slot: return "Slot";
    case PopupType::DailyFreePack: return "DailyFreePack";
    case PopupType::GemNotEnough: return "GemNotEnough";
    case PopupType::CoinNotEnough: return "CoinNotEnough";
    case PopupType::Exit: return "Exit";
    case PopupType::Rate: return "Rate";
    case PopupType::PropertyExplain: return "PropertyExplain";
    case PopupType::PracticeClear: return "PracticeClear";
    case PopupType::LeaveConfirm: return "LeaveConfirm";
    case PopupType::End: return "End";
  }
  // Reached by a number cast to the enum without an enumerator of its own, such as 15.
  return "Unknown";
}
