/*
 * Checks how the canvas is fitted into an output and how raster sizes are rounded up, using tables
 * of inputs and a sweep over larger sizes.
 */
#include "engine/render/Viewport.h"

#include <gtest/gtest.h>

#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

TEST(Viewport, FitsTheCanvasCentredWithBars) {
  struct Case {
    int w, h;
    Viewport expected;
  } cases[] = {
      {540, 960, {0.5f, 0.0f, 0.0f}},
      {1080, 1920, {1.0f, 0.0f, 0.0f}},
      {1000, 960, {0.5f, 230.0f, 0.0f}},      // wide window: bars left and right
      {540, 1160, {0.5f, 0.0f, 100.0f}},      // tall phone: bars top and bottom
      {0, 960, {1.0f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    // For 1000 by 960 the height gives the smaller scale, 0.5; the canvas is then 540 wide and
    // (1000 - 540) / 2 leaves 230 on each side. A zero width falls back to scale 1 without
    // offsets.
    Viewport v = Viewport::Fit(c.w, c.h);
    EXPECT_FLOAT_EQ(v.scale, c.expected.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.offsetX, c.expected.offsetX) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(v.offsetY, c.expected.offsetY) << c.w << "x" << c.h;
  }
  Viewport v = Viewport::Fit(1000, 960);
  Vector2 back = v.ToCanvas(v.ToOutput(Vector2{123, 456}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, 456, 1e-3);
}

TEST(SdlRenderer, RasterSidesAreExactWhenSmallAndStepwiseWhenLarge) {
  struct Case {
    float pixels;
    int side;
  } cases[] = {{0.2f, 1}, {10.0f, 10}, {10.3f, 11}, {64.0f, 64}, {100.0f, 100}, {101.0f, 102},
               {500.0f, 504}, {1080.0f, 1088}};
  for (const auto& c : cases) EXPECT_EQ(SdlRenderer::RasterSide(c.pixels), c.side) << c.pixels;
  // Starts above 64 because rounding a tiny size to a whole pixel can exceed 4 percent: 0.2
  // becomes 1.
  for (float p = 65; p < 3000; p += 7) {
    int side = SdlRenderer::RasterSide(p);
    EXPECT_GE(side, p);
    EXPECT_LE(side, p * 1.04f) << p;
  }
}

}  // namespace
}  // namespace engine
