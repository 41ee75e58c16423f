/*
 * Runs the splash scene in hand-stepped frames and checks what the player would see: the logo, the
 * bar with its percent text, the bobbing balls and the move to the next scene. SetUp resets the
 * process state, registers the scenes, loads the splash and steps once with no time passing, so
 * the times in the tests count from its start. Nodes are looked up by path at each use, because
 * they go away once the next scene takes over.
 */
#include "ui/Splash.h"

#include <gtest/gtest.h>

#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "ui/Scenes.h"
#include "ui/scene/SceneManager.h"

namespace {

// The splash scene, run headless at 60 frames a second on the process clock.
class SplashScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    RegisterScenes(tree());
    tree().LoadScene(Splash::kSceneName);
    loop_.Step(0.0f);
  }
  void TearDown() override { engine::ResetProcessState(); }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  void RunFor(double seconds) {
    // The small slack keeps rounding in the clock from costing an extra frame: 0.25 s is 15 steps,
    // not 16.
    const double end = engine::GameTime().Time() + seconds;
    while (engine::GameTime().Time() < end - 1e-9) loop_.Step(1.0f / 60.0f);
  }
  engine::Node& At(const char* path) {
    engine::Node* node = tree().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  Splash& splash() { return *At("Canvas/Splash").GetComponent<Splash>(); }
  std::string percent() { return At("Canvas/Splash/Progress/Percent").GetComponent<engine::Text>()->String(); }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};

TEST_F(SplashScene, LogoRisesAndGrowsWhileTheBarWaits) {
  EXPECT_EQ(percent(), "0%");
  RunFor(1.0);
  EXPECT_FLOAT_EQ(splash().Progress(), 0.0f);
  // By 1.6 s the bar has left zero, so it starts between 1.0 s and 1.6 s.
  RunFor(0.6);
  engine::Node& logo = At("Canvas/Splash/Logo");
  EXPECT_FLOAT_EQ(logo.LocalPosition().y, 400.0f);
  EXPECT_FLOAT_EQ(logo.LocalScale().x, 1.16f);
  EXPECT_GT(splash().Progress(), 0.0f);
}

TEST_F(SplashScene, BarFillsToAHundredPercentAndThenShowsThePreloadedScene) {
  RunFor(2.5);
  float midway = splash().Progress();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LE(midway, 0.62f);
  // The bar's last frame is the one before the next scene replaces the splash.
  float last = 0.0f, fill = 0.0f, glow = 0.0f;
  std::string shown;
  // The readings come before each step, since the step that swaps scenes takes the nodes with it.
  // The cap of 360 frames, six seconds, turns a bar that never fills into a failed check instead
  // of an endless loop.
  for (int frame = 0; frame < 6 * 60 && tree().Find("Canvas/Splash") != nullptr; ++frame) {
    last = splash().Progress();
    shown = percent();
    fill = At("Canvas/Splash/Progress/Fill").GetComponent<engine::Image>()->FillAmount();
    glow = At("Canvas/Splash/Progress/GlowTrack/Glow").LocalPosition().x;
    loop_.Step(1.0f / 60.0f);
  }
  EXPECT_FLOAT_EQ(last, 1.0f);
  EXPECT_EQ(shown, "100%");
  EXPECT_FLOAT_EQ(fill, 1.0f);
  EXPECT_FLOAT_EQ(glow, 800.0f);
  // A first start: the tutorial.
  RunFor(0.1);
  EXPECT_EQ(tree().CurrentSceneName(), "Guide");
}

TEST_F(SplashScene, PreloadsTheTutorialOnAFirstStartAndMeasuresTheScreen) {
  // Zeroed so that the size checked below must have been measured while the splash runs.
  ShareClass::screenSize = {0, 0};
  loop_.Step(1.0f / 60.0f);
  EXPECT_EQ(SceneManager::PendingScene(), "Guide");
  EXPECT_EQ(tree().CurrentSceneName(), Splash::kSceneName) << "held until the bar is full";
  RunFor(0.25);
  EXPECT_FLOAT_EQ(ShareClass::screenSize.x, 1080.0f);
  EXPECT_FLOAT_EQ(ShareClass::screenSize.y, 1920.0f);
}

TEST_F(SplashScene, BallsBobOneAfterAnother) {
  auto y = [&](int i) { return At(("Canvas/Splash/Balls/Ball" + std::to_string(i)).c_str()).LocalPosition().y; };
  RunFor(0.25);
  EXPECT_LT(y(0), -5.0f);
  EXPECT_FLOAT_EQ(y(3), 0.0f);  // starts 0.75 s after the first
  RunFor(0.25);
  EXPECT_NEAR(y(0), -25.0f, 0.1f);  // down in 0.5 s...
  RunFor(0.5);
  EXPECT_NEAR(y(0), 0.0f, 0.1f);  // ...and back up in 0.5 s
  // Ball 2 starts 0.5 s after ball 0, so at 1.0 s it is at its lowest just as ball 0 is back up.
  EXPECT_NEAR(y(2), -25.0f, 0.1f);
}

TEST_F(SplashScene, MarksTheFirstInstall) {
  EXPECT_EQ(engine::Prefs().GetInt("FirstInstall", 0), 1);
}

}  // namespace
