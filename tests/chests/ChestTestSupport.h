/*
 * Gives each test its own empty temporary folder and a clock standing at 14:22:01 on 5 March 2026,
 * and resets the process state before the folder is deleted.
 */
#pragma once
// A clean process, a fresh data folder with its preference file and a
// manual device clock.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"

namespace chest_testing {

class ChestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    std::string pattern = (std::filesystem::temp_directory_path() / "carrom-chests-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern + "/";
    engine::OpenPrefs(folder + "prefs.json");
    GameData::SetAssetsDirectory(CARROM_DATA_FIXTURES);
    GameData::SetDataDirectory(folder);
    // The engine owns the clock; this pointer keeps its manual type so that a test can move it,
    // and must be set again whenever the clock is replaced.
    clock = &static_cast<engine::ManualDeviceClock&>(
        engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(engine::DateTime{2026, 3, 5, 14, 22, 1})));
  }
  void TearDown() override {
    engine::SetDeviceClock(nullptr);
    engine::ResetProcessState();
    std::filesystem::remove_all(folder);
  }

  std::string folder;
  engine::ManualDeviceClock* clock = nullptr;
};

}  // namespace chest_testing
