/*
 * Checks the mapping between a node's own frame, the tree's world space and canvas coordinates.
 * World space has its origin at the canvas centre with y up, whereas canvas y grows downwards from
 * the top-left corner. A table of parent and child placements is mapped to the canvas and back
 * again, and separate tests cover pivots and setting a world position under a transformed parent.
 */
#include <gtest/gtest.h>

#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"

namespace engine {
namespace {

// The expected points assume a 1080 × 1920 canvas, so world (x, y) lands at (540 + x, 960 - y).
struct TransformCase {
  const char* name;
  Vector2 parentPosition;
  float parentRotation;
  Vector2 parentScale;
  Vector2 childPosition;
  Vector2 childLocalPoint;  // a point in the child's frame
  Vector2 expectedCanvas;
};

class TransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformTest, MapsNestedLocalPointsToCanvas) {
  const auto& c = GetParam();
  SceneTree tree;
  Node& parent = tree.PersistentRoot().AddChild("P");
  parent.SetLocalPosition(c.parentPosition);
  parent.SetLocalRotation(c.parentRotation);
  parent.SetLocalScale(c.parentScale);
  Node& child = parent.AddChild("C");
  child.SetLocalPosition(c.childPosition);
  // The child's offset is added first, then the parent's scale, rotation and position apply in
  // that order. In the last case 10 + 5 = 15 is scaled to 30, turned to (0, 30) and moved to (50,
  // 30), which is canvas (590, 930).
  Vector2 canvas = child.LocalToCanvas(c.childLocalPoint);
  EXPECT_NEAR(canvas.x, c.expectedCanvas.x, 1e-3f) << c.name;
  EXPECT_NEAR(canvas.y, c.expectedCanvas.y, 1e-3f) << c.name;
  // The inverse is checked against the original local point, so an error in either direction shows
  // up.
  Vector2 back = child.CanvasToLocal(canvas);
  EXPECT_NEAR(back.x, c.childLocalPoint.x, 1e-3f) << c.name;
  EXPECT_NEAR(back.y, c.childLocalPoint.y, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformTest,
    ::testing::Values(
        // The tree's origin is the canvas centre, y up.
        TransformCase{"origin", {0, 0}, 0, {1, 1}, {0, 0}, {0, 0}, {540, 960}},
        TransformCase{"nested offsets add", {100, 200}, 0, {1, 1}, {10, -20}, {0, 0}, {650, 780}},
        TransformCase{"parent scale stretches child offset", {0, 0}, 0, {2, 3}, {10, 10}, {1, 1}, {562, 927}},
        // 90° counter-clockwise: the child's +x becomes the tree's +y (canvas up).
        TransformCase{"rotation turns child offset", {0, 0}, 90, {1, 1}, {100, 0}, {0, 0}, {540, 860}},
        TransformCase{"rotation then scale", {50, 0}, 90, {2, 2}, {10, 0}, {5, 0}, {590, 930}}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in parameter names, so the spaces
      // are replaced. The cast is needed because isalnum is undefined for negative char values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(NodeRect, PivotPlacesTheRectangleAroundThePosition) {
  SceneTree tree;
  Node& node = tree.PersistentRoot().AddChild("N");
  node.SetSize({200, 100});
  node.SetPivot({0, 1});  // top-left corner at the position
  // This position is the canvas's top-left corner, and with a top-left pivot the rectangle extends
  // right and down from it.
  node.SetLocalPosition({-540, 960});
  EXPECT_EQ(node.CanvasBounds(), (Rect{0, 0, 200, 100}));
  EXPECT_TRUE(node.ContainsCanvasPoint({199, 99}));
  EXPECT_FALSE(node.ContainsCanvasPoint({201, 50}));
}

TEST(NodeRect, WorldPositionRoundTripsThroughARotatedParent) {
  SceneTree tree;
  Node& parent = tree.PersistentRoot().AddChild("P");
  parent.SetLocalPosition({30, 40});
  parent.SetLocalRotation(37);
  // Unequal scale combined with rotation makes the order of the inverse steps matter: undoing them
  // in the wrong order would miss the requested position.
  parent.SetLocalScale({2, 0.5f});
  Node& child = parent.AddChild("C");
  child.SetWorldPosition({-100, 250});
  EXPECT_NEAR(child.WorldPosition().x, -100, 1e-3f);
  EXPECT_NEAR(child.WorldPosition().y, 250, 1e-3f);
}

}  // namespace
}  // namespace engine
