/*
 * Pins down the cushion mirror geometry: where a reflected point lands, which pieces and pockets
 * get an image, and how the lists of originals and images are ordered. The tests call the static
 * Mirror functions directly; the piece list test first lays out a board, whose snapshot it then
 * passes in. Expected pocket images come from Reflect itself, so those checks mean something only
 * while the first test, with its hand-worked numbers, passes.
 */
#include "ai/cushion/Mirror.h"

#include <gtest/gtest.h>

#include "CushionFixture.h"
#include "ai/AI.h"
#include "core/ShareClass.h"

namespace cushion_test {
namespace {

using AILogic::Dir;
using AILogic::Mirror;

class MirrorTest : public CushionTest {};

TEST_F(MirrorTest, ReflectsInTheCushionLineOfEachGenerator) {
  struct Case {
    Dir dir;
    float sum;
    float x, y;  // expected image of (1, 2)
  };
  // The sum is twice the mirror line's distance from the centre, and only the coordinate across
  // the cushion changes. For (1, 2) and 9.45, Up gives y = 9.45 - 2 = 7.45, Down gives y = -9.45 -
  // 2 = -11.45 and Left gives x = -9.45 - 1 = -10.45.
  const Case cases[] = {
      {Dir::Up, 9.45f, 1.0f, 7.45f},     {Dir::Down, 9.45f, 1.0f, -11.45f},
      {Dir::Left, 9.45f, -10.45f, 2.0f}, {Dir::Right, 9.45f, 8.45f, 2.0f},
      {Dir::Up, 9.69f, 1.0f, 7.69f},     {Dir::Right, 9.69f, 8.69f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AILogic::DirName(c.dir));
    const engine::Vector3 image = Mirror::Reflect(c.dir, {1.0f, 2.0f, 0.0f}, c.sum);
    EXPECT_FLOAT_EQ(image.x, c.x);
    EXPECT_FLOAT_EQ(image.y, c.y);
    EXPECT_FLOAT_EQ(image.z, 0.0f);
  }
}

TEST_F(MirrorTest, OnlyPiecesAwayFromTheCushionGetAnImage) {
  struct Case {
    Dir dir;
    float x, y;
    bool image;
  };
  // The pairs 4.0 and 4.2 bracket the limit on each side. Up at y = -4.6 still gets an image: the
  // distance to the mirrored cushion counts, not how near the piece is to the opposite one.
  const Case cases[] = {
      {Dir::Up, 0.0f, 4.0f, true},     {Dir::Up, 0.0f, 4.2f, false},    {Dir::Up, 0.0f, -4.6f, true},
      {Dir::Down, 0.0f, -4.0f, true},  {Dir::Down, 0.0f, -4.2f, false}, {Dir::Left, -4.0f, 0.0f, true},
      {Dir::Left, -4.2f, 0.0f, false}, {Dir::Right, 4.0f, 0.0f, true},  {Dir::Right, 4.2f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AILogic::DirName(c.dir)) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(Mirror::PieceGetsImage(c.dir, {c.x, c.y, 0.0f}), c.image);
  }
}

TEST_F(MirrorTest, PocketImagesAreTheFarPocketsOnly) {
  // Board pockets: 0 top left, 1 top right, 2 bottom right, 3 bottom left.
  struct Case {
    Dir dir;
    std::vector<int> pockets;
  };
  const Case cases[] = {{Dir::Up, {2, 3}}, {Dir::Down, {0, 1}}, {Dir::Left, {1, 2}}, {Dir::Right, {0, 3}}};
  const std::vector<AILogic::HolePtr> holes = AILogic::AI::BoardHoles();
  for (const Case& c : cases) {
    SCOPED_TRACE(AILogic::DirName(c.dir));
    const std::vector<AILogic::HolePair> pairs = Mirror::MirrorHoles(holes, c.dir, Mirror::kKickMirrorSum);
    // Fatal on a mismatch, because the loop below indexes both lists with the same i. The pairs
    // must also keep the order of the board's pocket numbers.
    ASSERT_EQ(pairs.size(), c.pockets.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const AILogic::HolePtr& real = holes[static_cast<std::size_t>(c.pockets[i])];
      EXPECT_EQ(pairs[i].ori, real);  // the very pocket of the snapshot
      EXPECT_EQ(pairs[i].hole->index, real->index);
      const engine::Vector3 expected = Mirror::Reflect(c.dir, real->local, Mirror::kKickMirrorSum);
      EXPECT_EQ(pairs[i].hole->local, expected);
      EXPECT_EQ(pairs[i].hole->pos, expected + ShareClass::BoardOffset);
    }
  }
  // A far pocket's image for the top cushion, by hand: 9.45 + 4.63.
  const auto up = Mirror::MirrorHoles(holes, Dir::Up, Mirror::kKickMirrorSum);
  EXPECT_FLOAT_EQ(up[0].hole->local.x, 4.68f);
  EXPECT_FLOAT_EQ(up[0].hole->local.y, 14.08f);
}

TEST_F(MirrorTest, MirrorPiecesAreTheSnapshotFollowedByItsImages) {
  Board({{BallType::Black, 1.0f, 2.0f}, {BallType::White, 0.0f, 4.2f}, {BallType::Queen, -1.0f, -3.0f}});
  const auto mirrored = Mirror::MirrorBalls(AILogic::AI::balls, Dir::Up, Mirror::kBankMirrorSum);
  // Three originals plus two images. This has to stop the test on failure, since the checks below
  // read up to mirrored[4].
  ASSERT_EQ(mirrored.size(), 5u);  // the piece at y = 4.2 gets no image
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(mirrored[i], AILogic::AI::balls[i]);

  EXPECT_EQ(mirrored[3]->index, -1);
  EXPECT_EQ(mirrored[3]->type, BallType::Black);
  EXPECT_FLOAT_EQ(mirrored[3]->local.y, 7.69f);
  EXPECT_EQ(mirrored[3]->pos, mirrored[3]->local + ShareClass::BoardOffset);
  // An image carries its source's index negated. The skipped piece 2 leaves a gap, so this is -3
  // and not -2, and the source can still be told from the number. Its y is 9.69 + 3 = 12.69.
  EXPECT_EQ(mirrored[4]->index, -3);
  EXPECT_EQ(mirrored[4]->type, BallType::Queen);
  EXPECT_FLOAT_EQ(mirrored[4]->local.y, 12.69f);
}

TEST_F(MirrorTest, CheckPocketsAreAllFourPocketsAndAllFourImages) {
  const std::vector<engine::Vector3> points = Mirror::CheckHoles(Dir::Left, Mirror::kKickMirrorSum);
  ASSERT_EQ(points.size(), 8u);
  // Here near pockets are mirrored too, unlike in MirrorHoles, and the image of pocket i sits at 4
  // + i. Pocket 0 at x = -4.68 gives -9.45 + 4.68 = -4.77.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(points[i], ShareClass::HolesPos[i]);
    EXPECT_FLOAT_EQ(points[4 + i].x, -9.45f - ShareClass::HolesPos[i].x);
    EXPECT_FLOAT_EQ(points[4 + i].y, ShareClass::HolesPos[i].y);
  }
}

}  // namespace
}  // namespace cushion_test
