#pragma once
// Kills at every write: the disk (data.json and the preference file) is
// recorded after each finished write, so a test can put any of those states
// back and start the game again from it, as a kill right after that write
// would leave it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chests/ChestManager.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/FileSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"

namespace chest_testing {

struct DiskState {
  std::string data;   // data.json
  std::string prefs;  // the preference file
};

// The real disk, with a copy of both files taken after every write that
// replaced one of them.
class RecordingDisk : public engine::FileSystem {
 public:
  explicit RecordingDisk(std::string folder) : folder_(std::move(folder)) {}

  engine::ReadStatus Read(const std::string& path, std::string& contents, std::string& error) override {
    return real().Read(path, contents, error);
  }
  engine::CreateStatus CreateSynced(const std::string& path, const std::string& contents,
                                    std::string& error) override {
    return real().CreateSynced(path, contents, error);
  }
  bool Rename(const std::string& from, const std::string& to, std::string& error) override {
    const bool done = real().Rename(from, to, error);
    if (done && recording) writes.push_back(Now());
    return done;
  }
  bool Exists(const std::string& path) override { return real().Exists(path); }
  void Remove(const std::string& path) override { real().Remove(path); }
  void SyncFolderOf(const std::string& path) override { real().SyncFolderOf(path); }

  DiskState Now() const { return {ReadAll(folder_ + "data.json"), ReadAll(folder_ + "prefs.json")}; }
  void Put(const DiskState& state) const {
    WriteAll(folder_ + "data.json", state.data);
    WriteAll(folder_ + "prefs.json", state.prefs);
  }

  bool recording = false;
  std::vector<DiskState> writes;

 private:
  static engine::FileSystem& real() { return engine::RealFileSystem(); }
  static std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteAll(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  std::string folder_;
};

class KillTest : public ::testing::Test {
 protected:
  static constexpr engine::DateTime kNow{2026, 3, 5, 14, 22, 1};

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "carrom-kill-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern + "/";
    disk = std::make_unique<RecordingDisk>(folder);
    Start();
  }
  void TearDown() override {
    engine::SetDeviceClock(nullptr);
    engine::ResetProcessState();
    std::filesystem::remove_all(folder);
  }

  // A new run of the game on whatever the disk holds: the data and the row
  // read afresh, as the start-up does.
  void Start(engine::DateTime now = kNow) {
    engine::ResetProcessState();
    engine::OpenPrefs(folder + "prefs.json", disk.get());
    GameData::SetAssetsDirectory(CARROM_DATA_FIXTURES);
    GameData::SetDataDirectory(folder);
    GameData::SetFileSystem(disk.get());
    clock = &static_cast<engine::ManualDeviceClock&>(
        engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(now)));
    GameData::Init();
    ChestManager::Instance();
  }
  // Starts recording the writes from here on.
  void Record() {
    disk->writes.clear();
    disk->recording = true;
  }
  std::vector<DiskState> StopRecording() {
    disk->recording = false;
    return disk->writes;
  }
  // The game killed right after a write: that disk, then a new run.
  void KilledAt(const DiskState& state, engine::DateTime now = kNow) {
    disk->Put(state);
    Start(now);
  }

  std::string folder;
  std::unique_ptr<RecordingDisk> disk;
  engine::ManualDeviceClock* clock = nullptr;
};

}  // namespace chest_testing
