/*
 * Checks that one scene tree gives matching answers to two questions: what is painted, and which
 * node lies under a canvas point. The tests build nodes through a fixture that places them by
 * canvas rectangle, then read back either the draw list or the result of a hit test. Commands come
 * out back to front, while a hit returns the node drawn last at that point. Sibling order, sorting
 * order, group flags, clip masks and hidden scenes are each shown to affect these results.
 */
#include <gtest/gtest.h>

#include "engine/node/ClipMask.h"
#include "engine/node/Image.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"

namespace engine {
namespace {

// Nodes placed by canvas rectangle, so cases read like screen layouts.
class DrawAndHitTest : public ::testing::Test {
 protected:
  // The name doubles as the image path, which is what lets DrawnPaths identify nodes. The position
  // is given as the rectangle's centre: {100, 100, 100, 100} is placed at canvas (150, 150) and
  // spans 100 to 200 both ways.
  Node& Box(Node& parent, const std::string& name, Rect canvas) {
    Node& node = parent.AddChild(name);
    node.SetSize({canvas.w, canvas.h});
    node.SetWorldPosition(WorldFromCanvas({canvas.x + canvas.w / 2, canvas.y + canvas.h / 2}));
    node.AddComponent<Image>(name);
    return node;
  }
  Node& Root() { return tree.PersistentRoot(); }
  std::vector<std::string> DrawnPaths() {
    DrawList list;
    tree.BuildDrawList(list);
    std::vector<std::string> paths;
    // Commands are a variant, so text entries are skipped and the result holds image paths only,
    // in drawing order.
    for (auto& command : list.commands)
      if (auto* image = std::get_if<DrawImage>(&command)) paths.push_back(image->path);
    return paths;
  }
  SceneTree tree;
};

TEST_F(DrawAndHitTest, FrontChildWinsAndTransparentPassThrough) {
  Node& back = Box(Root(), "Back", {0, 0, 400, 400});
  Node& front = Box(Root(), "Front", {100, 100, 100, 100});
  EXPECT_EQ(tree.HitTest({150, 150}), &front);
  EXPECT_EQ(tree.HitTest({50, 50}), &back);
  EXPECT_EQ(tree.HitTest({500, 500}), nullptr);
  front.GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(tree.HitTest({150, 150}), &back);
  front.GetComponent<Image>()->SetRaycastTarget(true);
  // The last sibling is frontmost, so the larger Back now covers Front at the same point.
  back.SetAsLastSibling();
  EXPECT_EQ(tree.HitTest({150, 150}), &back);
}

TEST_F(DrawAndHitTest, InactiveAndNonBlockingGroupsAreSkipped) {
  Node& back = Box(Root(), "Back", {0, 0, 400, 400});
  Node& group = Root().AddChild("Group");
  Box(group, "Inside", {0, 0, 400, 400});
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(tree.HitTest({10, 10}), &back);
  group.SetBlocksRaycasts(true);
  group.SetActive(false);
  EXPECT_EQ(tree.HitTest({10, 10}), &back);
  EXPECT_EQ(DrawnPaths(), (std::vector<std::string>{"Back"}));
}

TEST_F(DrawAndHitTest, SortingOrderLayerBeatsTreeOrderForDrawingAndHits) {
  Node& lifted = Box(Root(), "Lifted", {0, 0, 100, 100});
  Node& popup = Box(Root(), "Popup", {0, 0, 400, 400});
  Node& sunk = Box(popup, "Sunk", {0, 0, 50, 50});
  EXPECT_EQ(tree.HitTest({10, 10}), &sunk);
  lifted.SetSortingOrder(5);
  // A node's own order lifts it out of its parent's place: Sunk at -1 is drawn even before Popup,
  // its parent. Once Lifted loses its order it falls back behind Popup, while Sunk stays at the
  // bottom, so Popup takes the hit.
  sunk.SetSortingOrder(-1);
  EXPECT_EQ(DrawnPaths(), (std::vector<std::string>{"Sunk", "Popup", "Lifted"}));
  EXPECT_EQ(tree.HitTest({10, 10}), &lifted);
  lifted.ClearSortingOrder();
  EXPECT_EQ(tree.HitTest({10, 10}), &popup);
}

TEST_F(DrawAndHitTest, ClipMaskCutsDrawingAndHitsOfItsSubtree) {
  Node& view = Box(Root(), "View", {100, 100, 200, 200});
  view.AddComponent<ClipMask>();
  Node& row = Box(view, "Row", {100, 250, 200, 100});  // half below the view
  EXPECT_EQ(tree.HitTest({150, 280}), &row);
  // y 320 is inside Row (250 to 350) but below View's edge at 300, so the mask rejects it and
  // nothing else lies there.
  EXPECT_EQ(tree.HitTest({150, 320}), nullptr);
  DrawList list;
  tree.BuildDrawList(list);
  ASSERT_EQ(list.commands.size(), 2u);
  auto& drawnRow = std::get<DrawImage>(list.commands[1]);
  ASSERT_TRUE(drawnRow.clip.has_value());
  EXPECT_EQ(*drawnRow.clip, (Rect{100, 100, 200, 200}));
}

TEST_F(DrawAndHitTest, DrawListCarriesGroupAlphaAndGeometry) {
  tree.SetClearColor(Color::FromHex(0x102030));
  Node& panel = Box(Root(), "Panel", {0, 0, 200, 100});
  panel.SetGroupAlpha(0.5f);
  panel.GetComponent<Image>()->SetColor({1, 0, 0, 0.8f});
  Node& label = panel.AddChild("Label");
  label.SetLocalRotation(90);
  label.SetSize({80, 40});
  label.AddComponent<Text>("Hi").SetFontSize(30);
  Node& inner = label.AddChild("Inner");
  inner.SetGroupAlpha(0.5f);
  inner.AddComponent<Image>("Inner");

  DrawList list;
  tree.BuildDrawList(list);
  EXPECT_EQ(list.clearColor, Color::FromHex(0x102030));
  ASSERT_EQ(list.commands.size(), 3u);
  auto& image = std::get<DrawImage>(list.commands[0]);
  // Group alpha multiplies down the tree and then with the node's own colour: 0.5 × 0.8 = 0.4
  // here, 0.5 for the text, and 0.5 × 0.5 = 0.25 for Inner.
  EXPECT_FLOAT_EQ(image.tint.a, 0.4f);
  EXPECT_FLOAT_EQ(image.center.x, 100);
  EXPECT_FLOAT_EQ(image.center.y, 50);
  EXPECT_EQ(image.size, (Vector2{200, 100}));
  auto& text = std::get<DrawText>(list.commands[1]);
  EXPECT_EQ(text.text, "Hi");
  EXPECT_FLOAT_EQ(text.color.a, 0.5f);
  EXPECT_NEAR(text.rotation, -90, 1e-3f);  // counter-clockwise in the tree is clockwise-negative on screen
  // The box is the unrotated rectangle around the centre (100, 50): 100 - 80 / 2 = 60 and 50 - 40
  // / 2 = 30. Rotation travels separately.
  EXPECT_NEAR(text.box.x, 60, 1e-3f);
  EXPECT_NEAR(text.box.y, 30, 1e-3f);
  EXPECT_FLOAT_EQ(std::get<DrawImage>(list.commands[2]).tint.a, 0.25f);
}

TEST_F(DrawAndHitTest, HiddenSceneBuiltInTheBackgroundIsNeitherDrawnNorHit) {
  tree.RegisterScene("Next", [&](Node& root) { Box(root, "Next", {0, 0, 1080, 1920}); });
  tree.LoadSceneAsync("Next");
  tree.ApplyStructuralChanges();
  ASSERT_TRUE(tree.PendingSceneReady());
  // The scene is built but never activated, so even a box as large as the canvas must leave no
  // trace.
  EXPECT_TRUE(DrawnPaths().empty());
  EXPECT_EQ(tree.HitTest({10, 10}), nullptr);
}

}  // namespace
}  // namespace engine
