#pragma once
// The kinds of popup the screens open. The numbers are the ones the rest of
// the game refers to; 15, 16 and 17 are unused.

enum class PopupType {
  Test = 0,
  Chest = 1,
  ChestOpen = 2,
  FreeCoin = 3,
  SettingHome = 4,
  SettingGame = 5,
  Help = 6,
  Equip = 7,
  Upgrade = 8,
  Profile = 9,
  Clear = 10,
  StoreChest = 11,
  GuideStart = 12,
  GuideOver = 13,
  PracticeMode = 14,
  Slot = 18,
  DailyFreePack = 19,
  GemNotEnough = 20,
  CoinNotEnough = 21,
  Exit = 22,
  Rate = 23,
  PropertyExplain = 24,
  PracticeClear = 25,
  LeaveConfirm = 26,
  End = 27,
};

// "SettingGame" for PopupType::SettingGame; "Unknown" for values without a kind.
const char* PopupTypeName(PopupType kind);
