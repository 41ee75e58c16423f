/*
 * Checks how Scatter::Classify counts close neighbours and tags pieces as Isolated, Link, Begirt
 * or Side. Both tests lay pieces out by hand, take a Snapshot and classify it; the first reads the
 * results of one piece by index, the second the lists from GetSituationBall.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ComboFixture.h"
#include "ai/AI.h"
#include "ai/combo/Scatter.h"

using AILogic::BallPtr;
using engine::Vector3;

namespace {

using ClassifyTest = ComboFixture;
using S = BallSituation;

TEST_F(ClassifyTest, NeighboursAndCushionsDecideTheSituations) {
  struct Case {
    const char* name;
    std::vector<Vector3> pieces;  // the first one is judged
    int neighbours;
    std::vector<BallSituation> situations;
  };
  // Isolated goes with no neighbours, Link with one or more, and Begirt joins Link at three; Side
  // is added on top of either, from the piece's position alone.
  const Case cases[] = {
      {"alone", {{0, 0}}, 0, {S::Isolated}},
      {"alone against the right cushion", {{4.6f, 0}}, 0, {S::Isolated, S::Side}},
      {"alone against the bottom cushion", {{0, -4.7f}}, 0, {S::Isolated, S::Side}},
      {"just off the cushion line", {{4.595f, 0}}, 0, {S::Isolated}},
      // Neighbours must be strictly closer than two piece widths.
      {"exactly 1.12 apart", {{0, 0}, {1.12f, 0}}, 0, {S::Isolated}},
      {"one neighbour", {{0, 0}, {1.0f, 0}}, 1, {S::Link}},
      {"two neighbours", {{0, 0}, {0.8f, 0}, {-0.8f, 0}}, 2, {S::Link}},
      {"three neighbours", {{0, 0}, {0.8f, 0}, {-0.8f, 0}, {0, 0.8f}}, 3, {S::Link, S::Begirt}},
      {"cluster on the cushion", {{0, 4.7f}, {0.8f, 4.7f}, {-0.8f, 4.7f}, {0, 3.9f}}, 3,
       {S::Link, S::Begirt, S::Side}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BallPtr> pieces;
    for (const Vector3& at : c.pieces) pieces.push_back(Piece(BallType::Black, at));
    Snapshot(pieces);
    AILogic::Scatter scatter;
    scatter.Classify();
    // Ends the test on a size mismatch, before element 0 is read below.
    ASSERT_EQ(scatter.correlate.size(), pieces.size());
    EXPECT_EQ(scatter.correlate[0], c.neighbours);
    EXPECT_EQ(scatter.situations[0], c.situations);
  }
}

TEST_F(ClassifyTest, SituationListsKeepTheSnapshotOrder) {
  BallPtr lonely = Piece(BallType::White, -3.0f, -2.0f);
  BallPtr centre = Piece(BallType::Black, 0.0f, 0.0f);
  BallPtr a = Piece(BallType::White, 0.8f, 0.0f);
  BallPtr b = Piece(BallType::Black, -0.8f, 0.0f);
  BallPtr c = Piece(BallType::Queen, 0.0f, -0.8f);
  BallPtr side = Piece(BallType::Black, -4.7f, 1.0f);
  // Only centre reaches three neighbours: a, b and c are each 0.8 from it, but a and b are 1.6
  // apart, and c is about 1.13 from both, just over the 1.12 limit.
  Snapshot({lonely, centre, a, b, c, side});
  AILogic::Scatter scatter;
  scatter.Classify();
  // Vector equality depends on order, so the lists must follow the order given to Snapshot; side
  // appears under both Isolated and Side.
  EXPECT_EQ(scatter.GetSituationBall(S::Isolated), (std::vector<BallPtr>{lonely, side}));
  EXPECT_EQ(scatter.GetSituationBall(S::Link), (std::vector<BallPtr>{centre, a, b, c}));
  EXPECT_EQ(scatter.GetSituationBall(S::Begirt), (std::vector<BallPtr>{centre}));
  EXPECT_EQ(scatter.GetSituationBall(S::Side), (std::vector<BallPtr>{side}));
}

}  // namespace
