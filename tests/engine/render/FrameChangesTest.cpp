#include "engine/render/FrameChanges.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

DrawCommand Quad(float x) {
  DrawImage image;
  image.center = {x, 0};
  image.size = {10, 10};
  return image;
}

TEST(ChangedAreas, CoverWhereChangedCommandsWereAndAreJoiningNeighbours) {
  using Areas = std::vector<PixelRect>;
  const std::vector<DrawCommand> two{Quad(0), Quad(500)};
  const std::vector<PixelRect> twoPlaces{{0, 0, 10, 10}, {500, 0, 10, 10}};

  EXPECT_EQ(ChangedAreas(two, twoPlaces, two, twoPlaces), Areas{}) << "nothing changed";
  // The first moved a little: where it was and where it is, as one area.
  EXPECT_EQ(ChangedAreas(two, twoPlaces, {Quad(20), Quad(500)}, {{20, 0, 10, 10}, {500, 0, 10, 10}}),
            (Areas{{0, 0, 30, 10}}));
  // Both moved, far apart: two areas.
  EXPECT_EQ(ChangedAreas(two, twoPlaces, {Quad(5), Quad(505)}, {{5, 0, 10, 10}, {505, 0, 10, 10}}),
            (Areas{{0, 0, 15, 10}, {500, 0, 15, 10}}));
  // The same command landing elsewhere (its picture's size changed) counts as a change.
  EXPECT_EQ(ChangedAreas(two, twoPlaces, two, {{0, 0, 10, 10}, {500, 0, 20, 20}}), (Areas{{500, 0, 20, 20}}));
  // A command gone: where it was.
  EXPECT_EQ(ChangedAreas(two, twoPlaces, {Quad(0)}, {{0, 0, 10, 10}}), (Areas{{500, 0, 10, 10}}));
  // Past the limit, the nearest areas join first.
  EXPECT_EQ(ChangedAreas(two, twoPlaces, {Quad(1), Quad(501)}, {{100, 0, 10, 10}, {800, 0, 10, 10}}, 2),
            (Areas{{0, 0, 110, 10}, {500, 0, 310, 10}}));
  EXPECT_EQ(ChangedAreas(two, twoPlaces, {Quad(1), Quad(501)}, {{100, 0, 10, 10}, {800, 0, 10, 10}}, 1),
            (Areas{{0, 0, 810, 10}}));
}

}  // namespace
}  // namespace engine
