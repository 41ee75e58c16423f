#pragma once
// The real scenes, headless, at 60 frames a second with a fixed seed, a
// fresh data folder on disk and a stand-in "Home" scene (the home screen
// lives elsewhere) whose arrival the tests can see.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "services/ApplicationManager.h"
#include "ui/Scenes.h"

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(3);
    char pattern[] = "/tmp/carrom-scene-XXXXXX";
    folder_ = std::string(mkdtemp(pattern)) + "/";
    GameData::SetDataDirectory(folder_);
    RegisterScenes(tree());
    ApplicationManager::Instance();  // the app hands the back key to the scenes
    tree().RegisterScene("Home", [](engine::Node& root) { root.AddChild("HomeStandIn"); });
    ShareClass::mode = Mode::Carrom;
    ShareClass::pledgeIndex = 1;
    ShareClass::pledge = 1000;
  }
  void TearDown() override {
    tree().LoadScene("Splash");
    Step();
    GameLogic::ClearLists();
    engine::ResetProcessState();
    std::filesystem::remove_all(folder_);
  }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  void Step() {
    loop_.Step(1.0f / 60.0f);
    tree().EndFrame();
  }
  void RunFor(double seconds) {
    for (long frames = std::lround(seconds * 60.0); frames > 0; --frames) Step();
  }
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    for (long frames = std::lround(seconds * 60.0); frames > 0 && !done(); --frames) Step();
    return done();
  }
  bool AtHome() { return tree().Find("HomeStandIn") != nullptr; }
  void Click(const std::string& path) {
    engine::Node* node = tree().Find(path);
    ASSERT_NE(node, nullptr) << path;
    node->GetComponent<engine::Button>()->Click();
  }
  // The data as a restarted game reads it from disk.
  void ReloadFromDisk() { GameData::SetDataDirectory(folder_); }

  std::string folder_;
  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};
