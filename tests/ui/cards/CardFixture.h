/*
 * Steps the home scene frame by frame over a temporary folder, with a file system in between that
 * passes calls on to the disk and keeps a parsed copy of each finished save. A save arrives as a
 * write to one path and a rename onto data.json, so SaveLog holds the written text and counts it
 * only when the rename succeeds. Tests clear the list of saves, click a button by its path, then
 * count and read what was saved.
 */
#pragma once
// The home scene, headless at 60 frames a second on a fresh data folder,
// with every save of data.json kept as it was written, so a test can tell
// which changes went to disk together.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/prefs/FileSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "services/ApplicationManager.h"
#include "ui/Scenes.h"
#include "ui/popup/PopupManager.h"

// The real disk, remembering what each save of data.json holds.
class SaveLog : public engine::FileSystem {
 public:
  engine::ReadStatus Read(const std::string& path, std::string& contents, std::string& error) override {
    return disk().Read(path, contents, error);
  }
  engine::CreateStatus CreateSynced(const std::string& path, const std::string& contents, std::string& error) override {
    written_[path] = contents;
    return disk().CreateSynced(path, contents, error);
  }
  bool Rename(const std::string& from, const std::string& to, std::string& error) override {
    const bool done = disk().Rename(from, to, error);
    if (done && to.ends_with("data.json")) saves.push_back(nlohmann::json::parse(written_[from]));
    written_.erase(from);
    return done;
  }
  bool Exists(const std::string& path) override { return disk().Exists(path); }
  void Remove(const std::string& path) override { disk().Remove(path); }
  void SyncFolderOf(const std::string& path) override { disk().SyncFolderOf(path); }

  std::vector<nlohmann::json> saves;

 private:
  static engine::FileSystem& disk() { return engine::RealFileSystem(); }
  std::map<std::string, std::string> written_;
};

class CardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(7);
    // mkdtemp writes the folder's real name over the X's, so this has to be an array that can be
    // changed.
    char pattern[] = "/tmp/carrom-cards-XXXXXX";
    folder_ = std::string(mkdtemp(pattern)) + "/";
    // The file system is set before the folder, so the data in that folder is read and saved
    // through the log from the first access.
    GameData::SetFileSystem(&saves_);
    GameData::SetDataDirectory(folder_);
    RegisterScenes(tree());
    ApplicationManager::Instance();  // the app hands the back key to the scenes
    tree().LoadScene("Home");
    Frames(3);
  }
  void TearDown() override {
    // The reset comes while saves_ is still installed and the folder still exists; the pointer is
    // then cleared because saves_ ends with the fixture.
    engine::ResetProcessState();
    GameData::SetFileSystem(nullptr);
    std::filesystem::remove_all(folder_);
  }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  engine::Node& Canvas() { return *tree().Find("Canvas"); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      loop_.Step(1.0f / 60.0f);
      tree().EndFrame();
    }
  }
  // Rounded, not cut, so a product just under a whole number loses no frame: 0.7 s is 42 frames.
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
  bool Shown(const std::string& path) {
    engine::Node* node = tree().Find(path);
    return node != nullptr && node->ActiveInHierarchy();
  }
  void Click(const std::string& path) {
    engine::Node* node = tree().Find(path);
    // A failed ASSERT leaves Click only; the test that called it goes on.
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->ActiveInHierarchy()) << path << " is hidden";
    node->GetComponent<engine::Button>()->Click();
    Frames(1);
  }
  PopupManager& popups() { return *PopupManager::Instance(); }
  std::string FrontPopup() {
    Popup* front = popups().CurrentPopup();
    return front == nullptr ? "" : PopupTypeName(front->kind);
  }

  SaveLog saves_;
  std::string folder_;
  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};
