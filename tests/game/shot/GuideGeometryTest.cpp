/*
 * Checks how far the aiming guide reaches before the striker touches a piece, meets the frame or
 * runs out of length. Each table row gives Trace a start, a direction, a length and the pieces,
 * and states which of the three ends the line, at what distance, where the striker's centre then
 * is and which piece it touches.
 */
#include "game/shot/GuideGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector2;
using guide_geometry::GuideEnd;

struct Aim {
  // Also serves as the test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  Vector2 from;
  Vector2 dir;
  float length;
  std::vector<Vector2> pieces;
  GuideEnd end;
  float distance;
  Vector2 strikerAt;
  // The index into pieces of the one touched; rows that end at the frame or at their length keep
  // -1.
  int piece = -1;
};

class GuideTrace : public ::testing::TestWithParam<Aim> {};

TEST_P(GuideTrace, StopsAtTheFirstContactOrTheFrameOrItsLength) {
  const Aim& aim = GetParam();
  const guide_geometry::GuideReach reach = guide_geometry::Trace(aim.from, aim.dir, aim.length, aim.pieces);
  EXPECT_EQ(reach.end, aim.end);
  EXPECT_NEAR(reach.distance, aim.distance, 1e-4f);
  EXPECT_NEAR(reach.strikerAt.x, aim.strikerAt.x, 1e-4f);
  EXPECT_NEAR(reach.strikerAt.y, aim.strikerAt.y, 1e-4f);
  EXPECT_EQ(reach.piece, aim.piece);
}

const Vector2 kBottom{0.0f, -3.5f};

// Straight up from y = -3.5, contact with a piece at the origin comes at 3.5 - 0.65 = 2.85. With
// the piece 0.5 to the side, the centres are 0.65 apart when the striker is sqrt(0.4225 - 0.25) =
// 0.415331 below it. At 0.66 to the side it is missed and the frame is reached after 3.5 + 4.695 =
// 8.195. Going back diagonally, 1.225 on each axis makes 1.732412 along the line.
INSTANTIATE_TEST_SUITE_P(
    Aims, GuideTrace,
    ::testing::Values(
        // Into a piece: centres 0.65 apart at the contact.
        Aim{"StraightIntoAPiece", kBottom, {0, 1}, 10, {{0, 0}}, GuideEnd::Piece, 2.85f, {0, -0.65f}, 0},
        Aim{"OffCentreIntoAPiece", kBottom, {0, 1}, 10, {{0.5f, 0}}, GuideEnd::Piece, 3.5f - 0.415331f,
            {0, -0.415331f}, 0},
        Aim{"TheNearerOfTwoPieces", kBottom, {0, 1}, 10, {{0, 2}, {0, 0}}, GuideEnd::Piece, 2.85f, {0, -0.65f}, 1},
        Aim{"UnnormalisedDirection", kBottom, {0, 4}, 10, {{0, 0}}, GuideEnd::Piece, 2.85f, {0, -0.65f}, 0},
        // Along a free line: its own length rules.
        Aim{"PassesJustBesideAPiece", kBottom, {0, 1}, 10, {{0.66f, 0}}, GuideEnd::Frame, 8.195f, {0, 4.695f}},
        Aim{"FreeLineEndsAtItsLength", kBottom, {0, 1}, 3, {{2, 0}}, GuideEnd::Length, 3.0f, {0, -0.5f}},
        Aim{"APieceBeyondTheLengthDoesNotCount", kBottom, {0, 1}, 2, {{0, 0}}, GuideEnd::Length, 2.0f, {0, -1.5f}},
        // Into the frame: the striker's centre stops a radius inside the cushion lines.
        Aim{"IntoTheRightFrame", kBottom, {1, 0}, 10, {}, GuideEnd::Frame, 4.725f, {4.725f, -3.5f}},
        Aim{"IntoTheTopFrame", {1, 3.5f}, {0, 1}, 10, {}, GuideEnd::Frame, 1.195f, {1, 4.695f}},
        // Backwards across the frame behind the baseline, never past it.
        Aim{"BackwardsIntoTheBottomFrame", kBottom, {0, -1}, 5, {}, GuideEnd::Frame, 1.225f, {0, -4.725f}},
        Aim{"BackwardsDiagonally", kBottom, {-1, -1}, 5, {}, GuideEnd::Frame, 1.732412f, {-1.225f, -4.725f}},
        Aim{"APieceBehindTheHandleDoesNotCount", kBottom, {0, 1}, 2, {{0, -5}}, GuideEnd::Length, 2.0f,
            {0, -1.5f}},
        // A handle already overlapping a piece touches it only when moving into it.
        Aim{"OverlappingAndMovingAway", kBottom, {0, 1}, 2, {{0, -3.9f}}, GuideEnd::Length, 2.0f, {0, -1.5f}},
        Aim{"OverlappingAndMovingIn", kBottom, {0, 1}, 2, {{0, -3.2f}}, GuideEnd::Piece, 0.0f, kBottom, 0},
        Aim{"NoDirectionGoesNowhere", kBottom, {0, 0}, 2, {{0, 0}}, GuideEnd::Length, 0.0f, kBottom}),
    [](const auto& info) { return info.param.name; });

}  // namespace
