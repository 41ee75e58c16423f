/*
 * Checks that a prefab path builds a complete, moving display for the Legend strikers and builds
 * nothing otherwise. The striker names come from the EquipConfig catalogue, so the tests follow
 * its contents instead of a fixed list. Displays hang under the scene tree's persistent root, and
 * time passes only when RunFor advances the clock and steps the tweens. The process state is reset
 * before and after each test, which keeps nodes, tweens and a loaded catalogue from reaching the
 * next one.
 */
#include "ui/prefabs/Prefabs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/base/ProcessReset.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextResources.h"
#include "engine/time/GameClock.h"
#include "engine/tween/TweenManager.h"

namespace {

class Prefabs : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetProcessState(); }
  void TearDown() override { engine::ResetProcessState(); }

  engine::Node& parent() { return engine::SceneTree::Instance().PersistentRoot(); }
  void RunFor(float seconds) {
    // Half a second is about 30 steps of 1/60 s. The clock moves first because the tween manager
    // is handed it in the same step.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      engine::GameTime().Advance(1.0f / 60.0f);
      engine::TweenManager::Instance().Step(engine::GameTime());
    }
  }
  // The Legend strikers as the catalogue lists them.
  static std::vector<std::string> LegendStrikerNames() {
    engine::AssetPaths paths;
    auto catalogue = engine::TextResources(paths).LoadJson("EquipConfig");
    std::vector<std::string> names;
    // An unreadable catalogue gives an empty list, which is why the first test asserts that there
    // are names before looping over them.
    if (!catalogue) return names;
    for (const auto& s : (*catalogue)["strikers"])
      if (s["quality"] == 3) names.push_back(s["name"]);
    return names;
  }
};

void ForEachImage(engine::Node& node, const std::function<void(const engine::Image&)>& visit) {
  for (auto* image : node.GetComponents<engine::Image>()) visit(*image);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) ForEachImage(node.Child(i), visit);
}

TEST_F(Prefabs, EveryLegendStrikerBuildsADisplayOfExistingPictures) {
  const auto names = LegendStrikerNames();
  ASSERT_FALSE(names.empty());
  std::vector<std::string> expected;
  for (const auto& name : names) expected.push_back("Prefabs/Striker/" + name);
  EXPECT_EQ(PrefabPaths(), expected);

  engine::AssetPaths paths;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const std::size_t before = parent().ChildCount();
    ASSERT_TRUE(BuildPrefab("Prefabs/Striker/" + name, parent()));
    ASSERT_EQ(parent().ChildCount(), before + 1);
    // Displays of earlier names stay under the root, so the new one is found by the old child
    // count: with 2 children before, it is child 2.
    engine::Node& display = parent().Child(before);
    EXPECT_EQ(display.Name(), name);
    ASSERT_NE(display.Find("Striker"), nullptr);
    EXPECT_EQ(display.Find("Striker")->GetComponent<engine::Image>()->Path(), "Game/Striker/" + name);
    int pictures = 0;
    ForEachImage(display, [&](const engine::Image& image) {
      ++pictures;
      EXPECT_TRUE(paths.Find(image.Path(), {".svg"})) << image.Path();
    });
    EXPECT_GE(pictures, 3);
  }
}

TEST_F(Prefabs, DisplaysMoveInLoopsAndStopWhenDestroyed) {
  for (const auto& name : LegendStrikerNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(BuildPrefab("Prefabs/Striker/" + name, parent()));
    engine::Node& display = *parent().Find(name);
    engine::Node& rays = *display.Find("Rays");
    engine::Node& striker = *display.Find("Striker");
    // The pair differs as soon as either part does, so a striker that only turns or only changes
    // size counts as moving.
    auto pose = [&] { return std::make_pair(striker.LocalRotation(), striker.LocalScale().x); };
    const auto still = pose();
    RunFor(0.5f);
    EXPECT_NE(pose(), still) << "the striker itself moves";
    // Endless: long after any single loop has ended, everything still turns.
    RunFor(30.0f);
    const float raysAngle = rays.LocalRotation();
    const auto later = pose();
    RunFor(0.5f);
    EXPECT_NE(rays.LocalRotation(), raysAngle);
    EXPECT_NE(pose(), later);
    EXPECT_GT(engine::TweenManager::Instance().Count(), 0u);

    display.Destroy();
    // No frame loop runs here, so the destruction is applied by hand. The count must reach zero
    // for each name, or tweens left by one display would be counted for the next.
    engine::SceneTree::Instance().ApplyStructuralChanges();
    RunFor(0.1f);
    EXPECT_EQ(engine::TweenManager::Instance().Count(), 0u);
  }
}

TEST_F(Prefabs, UnknownPathsBuildNothing) {
  const char* unknown[] = {"Prefabs/Striker/No Such Striker", "Prefabs/Striker/Pewter Breeze" /* not a Legend */,
                           "Game/Striker/Thunder Emperor", "Prefabs/Striker/", ""};
  for (const char* path : unknown) {
    EXPECT_FALSE(BuildPrefab(path, parent())) << path;
    EXPECT_EQ(parent().ChildCount(), 0u) << path;
  }
}

TEST_F(Prefabs, MissingCatalogueMeansNoDisplays) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "carrom_prefabs_no_assets";
  std::filesystem::create_directories(empty);
  const char* old = std::getenv("CARROM_ASSETS_DIR");
  // The value is copied because the pointer from getenv may not survive the setenv below.
  const std::string saved = old ? old : "";
  setenv("CARROM_ASSETS_DIR", empty.c_str(), 1);
  // Without this reset a catalogue loaded earlier could still answer, and the changed directory
  // would go unnoticed.
  engine::ResetProcessState();
  EXPECT_TRUE(PrefabPaths().empty());
  EXPECT_FALSE(BuildPrefab("Prefabs/Striker/Thunder Emperor", parent()));
  if (old) setenv("CARROM_ASSETS_DIR", saved.c_str(), 1); else unsetenv("CARROM_ASSETS_DIR");
  engine::ResetProcessState();
  EXPECT_FALSE(PrefabPaths().empty()) << "the real catalogue is read again after a reset";
}

}  // namespace
