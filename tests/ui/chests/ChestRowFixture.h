#pragma once
// The real home scene over a fresh data folder and a device clock that
// moves only when told, with the slot row's records set up before the
// scene opens.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "HomeFixture.h"
#include "chests/ChestManager.h"
#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "ui/chests/ChestPopup.h"
#include "ui/chests/ChestSlotTile.h"
#include "ui/chests/ChestTile.h"
#include "ui/home/HomePanel.h"

class ChestRowFixture : public HomeFixture {
 protected:
  static constexpr const char* kRow = "Canvas/Pages/HomePage/Chests/";
  static constexpr const char* kPopup = "Canvas/PopupRoot/Chest/Panel/";

  void SetUp() override {
    HomeFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "carrom-chestrow-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
    engine::OpenPrefs(folder_ + "prefs.json");
    GameData::SetDataDirectory(folder_);
    clock_ = &static_cast<engine::ManualDeviceClock&>(
        engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(engine::DateTime{2026, 12, 24, 9, 0, 0})));
  }
  void TearDown() override {
    engine::SetDeviceClock(nullptr);
    HomeFixture::TearDown();
    std::filesystem::remove_all(folder_);
  }

  ChestManager& chests() { return ChestManager::Instance(); }
  // A chest of `type` waiting `seconds`, added to the row as a win adds it.
  CChest AddChest(ChestType type, int seconds) {
    CChest chest;
    chest.type = type;
    chest.duration = CTime(seconds % 60, seconds / 60 % 60, seconds / 3600);
    EventManager::TriggerEvent("AddChest", chest);
    return chest;
  }
  // Starts the wait of chest `index` of the row's records.
  void StartChest(std::size_t index) { chests().OpenChest(chests().Chests()[index]); }
  // The device clock moves on and the app's once-a-second tick comes.
  void Pass(int seconds) {
    clock_->Advance(seconds);
    EventManager::TriggerEvent("Tiktok");
  }

  HomePanel& home() { return *At("Canvas/Pages/HomePage").GetComponent<HomePanel>(); }
  std::string Tile(int slot) { return std::string(kRow) + "Slot" + std::to_string(slot) + "/Chest"; }
  std::string Slot(int slot) { return std::string(kRow) + "Slot" + std::to_string(slot); }
  std::string TextAt(const std::string& path) { return At(path).GetComponent<engine::Text>()->String(); }
  std::string PictureAt(const std::string& path) { return At(path).GetComponent<engine::Image>()->Path(); }
  // Opens the chest popup from the tile in `slot` and lets it settle.
  void OpenPopup(int slot) {
    Click(Tile(slot));
    RunFor(0.4);
  }
  bool InStack(PopupType kind) {
    for (Popup* open : popups().Stack())
      if (open->kind == kind) return true;
    return false;
  }
  ChestPopup& popup() { return *At("Canvas/PopupRoot/Chest").GetComponent<ChestPopup>(); }

  std::string folder_;
  engine::ManualDeviceClock* clock_ = nullptr;
};
