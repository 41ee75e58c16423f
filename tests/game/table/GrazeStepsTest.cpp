// Cutting a physics step so skimming discs still touch.

#include "game/table/GrazeSteps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kStep = 0.02f;
constexpr float kStrikerRadius = 0.37f;
constexpr float kPieceRadius = 0.28f;

// A striker at full speed (32 units/s, 0.64 a step) passing a resting piece
// at `miss` between the centres at its closest.
std::vector<MovingDisc> Pass(float miss, float startX = -0.5f) {
  return {{{startX, miss}, {32.0f, 0.0f}, kStrikerRadius}, {{0.0f, 0.0f}, {0.0f, 0.0f}, kPieceRadius}};
}

// Discs touch within 0.37 + 0.28 = 0.65. From x = -0.5 a whole step ends at 0.14. At a miss of
// 0.64 they overlap only while |x| is below 0.114, so the step jumps past the contact and must be
// cut; at 0.33 the end position still overlaps.
TEST(GrazeSteps, CutsTheStepOnlyWhereAPathSkimsAPiece) {
  struct Case {
    const char* what;
    std::vector<MovingDisc> discs;
    bool cut;
  } cases[] = {
      {"full hit", Pass(0.0f), false},
      {"half-ball hit", Pass(0.33f), false},
      {"clean miss", Pass(0.7f), false},
      {"skims by 0.01", Pass(0.64f), true},
      {"already touching", Pass(0.3f, 0.0f), false},
      {"both at rest", {{{0, 0}, {0, 0}, kStrikerRadius}, {{0.64f, 0}, {0, 0}, kPieceRadius}}, false},
      {"moving apart", {{{-0.7f, 0.0f}, {-32.0f, 0.0f}, kStrikerRadius}, {{0, 0}, {0, 0}, kPieceRadius}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GrazeSteps(c.discs, kStep) > 1, c.cut);
  }
}

TEST(GrazeSteps, SomeSubStepOfASkimEndsWithTheDiscsOverlapping) {
  // The closer the miss is to 0.65, the shorter the overlap: at 0.649 it spans only 0.072 of the
  // 0.64 travelled, so nine equal parts are needed to be sure of landing in it.
  for (float miss : {0.63f, 0.64f, 0.645f, 0.649f}) {
    for (float startX : {-0.45f, -0.5f, -0.55f, -0.6f}) {
      SCOPED_TRACE(testing::Message() << "miss " << miss << " start " << startX);
      const std::vector<MovingDisc> discs = Pass(miss, startX);
      const int steps = GrazeSteps(discs, kStep);
      ASSERT_LE(steps, kMaxGrazeSteps);
      bool overlapped = false;
      for (int i = 1; i <= steps; ++i) {
        const float x = startX + 32.0f * kStep * static_cast<float>(i) / static_cast<float>(steps);
        // Only the end of each sub-step is tested, and one overlap is enough.
        overlapped = overlapped || std::hypot(x, miss) < kStrikerRadius + kPieceRadius;
      }
      EXPECT_TRUE(overlapped);
    }
  }
}

}  // namespace
