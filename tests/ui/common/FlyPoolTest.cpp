/*
 * Checks that the popup manager lends flying coins and gems from separate pools, and that a node
 * can be lifted to its own drawing layer and put back. A widget stays lent until Clear hides it
 * and returns it to its pool; the next request of that kind then gets the same node. The scene is
 * a bare canvas with the manager on it.
 */
#include <gtest/gtest.h>

#include "engine/base/ProcessReset.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "ui/common/ScriptExpand.h"
#include "ui/popup/PopupManager.h"

namespace {

class FlyPool : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    tree().RegisterScene("Pool", [](engine::Node& root) {
      engine::Node& canvas = root.AddChild("Canvas");
      PopupManager::Create(canvas);
    });
    tree().LoadScene("Pool");
    tree().ApplyStructuralChanges();
  }
  void TearDown() override { engine::ResetProcessState(); }
  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  PopupManager& manager() { return *PopupManager::Instance(); }
};

TEST_F(FlyPool, WidgetsComeFromTheirOwnRootAboveThePopupsAndAreReusedOnceCleared) {
  engine::Node& coin = manager().GetFlyCoin();
  engine::Node& second = manager().GetFlyCoin();
  EXPECT_NE(&coin, &second);
  engine::Node* root = tree().Find("Canvas/FlyCoinRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(coin.Parent(), root);
  EXPECT_GT(root->SortingOrder().value_or(0), PopupManager::kSortingOrder);
  EXPECT_EQ(coin.Name(), "FlyCoin");

  manager().Clear(coin);
  manager().Clear(coin);  // twice is once
  EXPECT_FALSE(coin.ActiveSelf());
  engine::Node& again = manager().GetFlyCoin();
  EXPECT_EQ(&again, &coin);
  EXPECT_TRUE(again.ActiveSelf());
  // Guards the double Clear above: had the coin gone into the pool twice, this request would hand
  // out a node that is already in use.
  EXPECT_NE(&manager().GetFlyCoin(), &coin);

  // Gems keep their own pool.
  engine::Node& gem = manager().GetFlyGem();
  EXPECT_EQ(gem.Parent(), tree().Find("Canvas/FlyGemRoot"));
  manager().Clear(gem);
  EXPECT_EQ(&manager().GetFlyGem(), &gem);
}

TEST_F(FlyPool, AHighlightedNodeDrawsOnItsOwnLayerUntilRecovered) {
  engine::Node& hud = tree().Find("Canvas")->AddChild("Coins");
  script_expand::Highlight(&hud, 110);
  EXPECT_EQ(hud.SortingOrder(), 110);
  script_expand::Recover(&hud);
  EXPECT_FALSE(hud.SortingOrder().has_value());
  script_expand::Highlight(nullptr, 110);  // ignored
}

}  // namespace
