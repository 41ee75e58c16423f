// The standard formations of every mode and the layouts built from a list.

#include <algorithm>

#include "TableFixture.h"
#include "game/table/StandardLayout.h"

namespace {

using LayoutTest = TableFixture;

// Counts over the shared list of pieces, so it reflects the latest Init and leaves out the
// strikers.
int CountType(BallType type) {
  return static_cast<int>(std::count_if(GameLogic::balls.begin(), GameLogic::balls.end(),
                                        [type](const Ball* b) { return b->type == type; }));
}

struct LayoutCase {
  Mode mode;
  bool sixBall;
  int queens;
  int pucksEach;
};

// The formations are built from the shared mode and sixBall values, so both must be set before
// Init. Every case reuses the same board, which also shows that Init replaces the former pieces:
// leftovers would spoil the counts.
TEST_F(LayoutTest, EveryModeHasItsCountsAndColours) {
  const LayoutCase cases[] = {
      {Mode::Carrom, false, 1, 9},   {Mode::Freestyle, false, 1, 9}, {Mode::DiscPool, false, 0, 9},
      {Mode::Carrom, true, 1, 6},    {Mode::Freestyle, true, 1, 6},  {Mode::DiscPool, true, 0, 6},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::string(ModeName(c.mode)) + (c.sixBall ? " six" : " nine"));
    ShareClass::mode = c.mode;
    ShareClass::sixBall = c.sixBall;
    board().Init(GameConfig::CuePos);
    EXPECT_EQ(CountType(BallType::Queen), c.queens);
    EXPECT_EQ(CountType(BallType::White), c.pucksEach);
    EXPECT_EQ(CountType(BallType::Black), c.pucksEach);
    // Nine a side with a queen is 1 + 2 × 9 = 19 pieces; six a side in DiscPool is 0 + 2 × 6 = 12.
    EXPECT_EQ(GameLogic::balls.size(), static_cast<std::size_t>(c.queens + 2 * c.pucksEach));
    // The queen belongs to both colours; the colour lists hold nothing else.
    EXPECT_EQ(GameLogic::whiteBalls.size(), static_cast<std::size_t>(c.pucksEach + c.queens));
    EXPECT_EQ(GameLogic::blackBalls.size(), static_cast<std::size_t>(c.pucksEach + c.queens));
    for (const Ball* b : GameLogic::whiteBalls) EXPECT_NE(b->type, BallType::Black);
    for (const Ball* b : GameLogic::blackBalls) EXPECT_NE(b->type, BallType::White);
    // The queen pointer must be null in modes without one, so code that uses it has to check
    // first.
    EXPECT_EQ(GameLogic::queen != nullptr, c.queens == 1);
    ASSERT_NE(GameLogic::playerCue, nullptr);
    ASSERT_NE(GameLogic::aiCue, nullptr);
    EXPECT_EQ(GameLogic::cue, GameLogic::playerCue);
    EXPECT_FALSE(GameLogic::cue->GetNode().ActiveSelf()) << "strikers wait hidden until struck";
  }
  // A rebuilt table leaves no bodies behind: 4 cushions, 4 pockets, 19 pieces, 2 strikers.
  ShareClass::mode = Mode::Carrom;
  // The last case above left a six-ball DiscPool table, so both settings go back before the bodies
  // of a 19-piece table are counted.
  ShareClass::sixBall = false;
  board().Init(GameConfig::CuePos);
  EXPECT_EQ(world().Physics().BodyCount(), 4 + 4 + 19 + 2);
}

TEST_F(LayoutTest, FormationStartsStraightUpAndNoPiecesTouch) {
  const auto layout = StandardLayout(Mode::Carrom, false);
  ASSERT_EQ(layout.size(), 19u);
  EXPECT_EQ(layout[0].type, BallType::Queen);
  EXPECT_EQ(layout[1].type, BallType::White);
  EXPECT_NEAR(layout[1].pos.x, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(layout[1].pos.y, 0.58239996f);
  // Compares each pair once. The limit of 0.56 is two piece radii of 0.28, and being strictly
  // above it leaves a gap between neighbours.
  for (std::size_t i = 0; i < layout.size(); ++i)
    for (std::size_t j = i + 1; j < layout.size(); ++j)
      EXPECT_GT(engine::Vector3::Distance(layout[i].pos, layout[j].pos), 0.56f) << i << " and " << j;
  // Six a side: both rings alternate, starting with White.
  const auto six = StandardLayout(Mode::DiscPool, true);
  ASSERT_EQ(six.size(), 12u);
  for (std::size_t i = 0; i < six.size(); ++i)
    EXPECT_EQ(six[i].type, i % 2 == 0 ? BallType::White : BallType::Black) << i;
}

TEST_F(LayoutTest, SerialNumbersGrowAndNameThePieces) {
  board().Init(GameConfig::CuePos);
  // Holds only if numbering begins afresh for this test, since an earlier Init would have used up
  // the first numbers.
  EXPECT_EQ(GameLogic::balls.front()->index, 1);
  EXPECT_EQ(GameLogic::balls.front()->GetNode().Name(), "1");
  EXPECT_EQ(GameLogic::balls.back()->index, 19);
  board().Init(GameConfig::CuePos);
  EXPECT_GT(GameLogic::balls.front()->index, 19) << "serial numbers keep growing across layouts";
}

// Clearing goes through the event, which takes effect before TriggerEvent returns: the list and
// the physics body are gone on the very next lines.
TEST_F(LayoutTest, ClearedPieceLeavesListsAndWorld) {
  board().Init(GameConfig::CuePos);
  Ball* piece = GameLogic::whiteBalls[1];
  const int bodies = world().Physics().BodyCount();
  EventManager::TriggerEvent(table_events::kClearBall, piece);
  EXPECT_EQ(std::count(GameLogic::balls.begin(), GameLogic::balls.end(), piece), 0);
  EXPECT_EQ(world().Physics().BodyCount(), bodies - 1);
  // The node is only queued for destruction, so the pointer can still be read here. It must not be
  // kept once the queue has been worked off.
  EXPECT_TRUE(piece->GetNode().IsDestroyQueued());
}

}  // namespace
