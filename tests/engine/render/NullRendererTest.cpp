/*
 * Feeds three draw lists, the middle one empty, to the counting renderer and reads back its
 * counters, its viewport scale and its refusal to save a picture.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include "../assets/TempAssetsDir.h"

namespace engine {
namespace {

TEST(NullRenderer, CountsCommandsAndRefusesScreenshots) {
  NullRenderer renderer({540, 960});
  DrawList list;
  list.commands = {DrawImage{}, DrawText{}, DrawImage{}};
  renderer.Render(list);
  renderer.Render(DrawList{});
  renderer.Render(list);
  EXPECT_EQ(renderer.Frames(), 3u);
  // Per-frame counts, not sums, which would be 4; the total adds 3 + 0 + 3.
  EXPECT_EQ(renderer.Images(), 2u);
  EXPECT_EQ(renderer.Texts(), 1u);
  EXPECT_EQ(renderer.TotalCommands(), 6u);
  EXPECT_FLOAT_EQ(renderer.CanvasViewport().scale, 0.5f);

  testing::LogCatcher log;
  EXPECT_FALSE(renderer.Screenshot("/tmp/never.png"));
  EXPECT_EQ(log.CountContaining("/tmp/never.png"), 1u);
}

}  // namespace
}  // namespace engine
