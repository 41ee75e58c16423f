#pragma once
// The home scene, headless at 60 frames a second, driven like a player:
// clicks and drags on node paths, the back key, frames passing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "services/ApplicationManager.h"
#include "ui/Scenes.h"
#include "ui/popup/PopupManager.h"

class HomeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(5);
    RegisterScenes(tree());
    ApplicationManager::Instance();  // the app hands the back key to the scenes
    // The matching scene is another screen's; a stand-in shows it was loaded.
    tree().RegisterScene("Match", [](engine::Node& root) { root.AddChild("MatchStandIn"); });
  }
  void TearDown() override { engine::ResetProcessState(); }

  // Loads `scene` and lets it start.
  void Open(const std::string& scene) {
    tree().LoadScene(scene);
    Frames(3);
  }
  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      loop_.Step(1.0f / 60.0f);
      tree().EndFrame();
    }
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
  engine::Node& At(const std::string& path) {
    engine::Node* node = tree().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  bool Shown(const std::string& path) {
    engine::Node* node = tree().Find(path);
    return node != nullptr && node->ActiveInHierarchy();
  }
  void ClickAt(engine::Vector2 canvas) {
    tree().PointerMove(canvas);
    tree().PointerDown(canvas);
    Frames(1);
    tree().PointerUp(canvas);
    Frames(1);
  }
  void Click(const std::string& path) {
    engine::Node& node = At(path);
    ASSERT_TRUE(node.ActiveInHierarchy()) << path << " is hidden";
    ClickAt(node.CanvasPosition());
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    tree().PointerMove(from);
    tree().PointerDown(from);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
      tree().PointerMove(from + (to - from) * (static_cast<float>(i) / 10.0f));
      Frames(1);
    }
    tree().PointerUp(to);
    Frames(1);
  }
  void Back() {
    tree().BackKey();
    Frames(1);
  }
  PopupManager& popups() { return *PopupManager::Instance(); }
  std::string FrontPopup() {
    Popup* front = popups().CurrentPopup();
    return front == nullptr ? "" : PopupTypeName(front->kind);
  }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};
