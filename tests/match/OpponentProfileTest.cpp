/*
 * Draws opponents by the thousand at chosen player levels and compares the levels, equipment,
 * pucks and finished record with hard limits and expected shares. The fixture resets the process
 * state and then seeds the game's random source before each test, so a sampled share does not
 * depend on which tests ran earlier. The single draws are checked first; the last test calls
 * Create, which returns nothing here and is judged by the static fields of AILogic::AI that it
 * fills.
 */
#include "match/OpponentProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ai/AI.h"
#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"

namespace {

using opponent_profile::PlayerSide;

class OpponentProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(5);
  }
  void TearDown() override { engine::ResetProcessState(); }
};

TEST_F(OpponentProfile, LevelsStayNearThePlayerAndInsideOneToNinetyNine) {
  struct Case {
    int player;
    int lowest, highest;  // every draw lies here
    double nearShare;     // at least this share lies within one level
  };
  // The limits are clipped to the range 1 to 99: level 20 allows 6 either way (14 to 26), while 99
  // allows only 93 to 99. Low levels spread less, so 1 reaches up to 5 and 3 up to 7.
  for (const Case c : {Case{1, 1, 5, 0.95}, Case{3, 1, 7, 0.8}, Case{20, 14, 26, 0.8}, Case{99, 93, 99, 0.8}}) {
    int near = 0;
    for (int i = 0; i < 2000; ++i) {
      const int level = opponent_profile::DrawLevel(c.player);
      ASSERT_GE(level, c.lowest) << c.player;
      ASSERT_LE(level, c.highest) << c.player;
      // The comparison adds 0 or 1, so for player level 20 the draws 19, 20 and 21 are counted.
      near += std::abs(level - c.player) <= 1;
    }
    EXPECT_GE(near / 2000.0, c.nearShare) << c.player;
  }
  // At level 1 the deviation is 0.75: level 1 or 2 nearly always.
  int oneOrTwo = 0;
  for (int i = 0; i < 2000; ++i) oneOrTwo += opponent_profile::DrawLevel(1) <= 2;
  // 1900 of 2000 is the same 95% that the level 1 row asks for above.
  EXPECT_GE(oneOrTwo, 1900);
}

TEST_F(OpponentProfile, BelowLevelThreeTheOpponentUsesTheFirstItemsAndNeverThePlayersPuck) {
  struct Case {
    int level, playerPuck, puck;
  };
  // Puck 0 is the normal choice and puck 1 steps in only when the player holds 0: player puck 5
  // gives 0, player puck 0 gives 1.
  for (const Case c : {Case{1, 0, 1}, Case{2, 0, 1}, Case{1, 5, 0}, Case{2, 1, 0}, Case{2, 15, 0}}) {
    // Repeated because a single draw could hit the expected item by chance.
    for (int i = 0; i < 50; ++i) {
      EXPECT_EQ(opponent_profile::DrawEquipment(7, ShareClass::SuperiorStriker, ShareClass::NormalStriker, 36, c.level,
                                                false),
                0);
      EXPECT_EQ(opponent_profile::DrawPuck(c.playerPuck, c.level), c.puck) << c.level << " " << c.playerPuck;
    }
  }
}

TEST_F(OpponentProfile, EquipmentFollowsTheLevelBands) {
  // Share of draws that are not item 0 and share of superior items, by level.
  struct Case {
    int level;
    double equipped, equippedTolerance;
    double superior, superiorTolerance;
  };
  const auto isSuperior = [](int item) {
    return std::count(ShareClass::SuperiorStriker.begin(), ShareClass::SuperiorStriker.end(), item) > 0;
  };
  // Level 11 expects 0.95 * 20 / 21, about 0.905 of the draws equipped; level 30 expects 0.475 +
  // 0.452, about 0.927.
  for (const Case c : {Case{3, 0.25, 0.04, 0.2, 0.06}, Case{10, 0.6, 0.04, 0.2, 0.05},
                       Case{11, 0.95 * 20.0 / 21.0, 0.03, 0.12, 0.03}, Case{30, 0.95 * 0.5 + 0.95 * 0.5 * 20.0 / 21.0,
                                                                            0.03, 0.5, 0.04}}) {
    int equipped = 0, superior = 0;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
      const int item =
          opponent_profile::DrawEquipment(0, ShareClass::SuperiorStriker, ShareClass::NormalStriker, 36, c.level, false);
      equipped += item != 0;
      superior += isSuperior(item);
    }
    EXPECT_NEAR(equipped / double(draws), c.equipped, c.equippedTolerance) << c.level;
    // The superior share is taken of the equipped draws, not of all draws; the max keeps the
    // divisor at 1 when nothing was equipped.
    EXPECT_NEAR(superior / double(std::max(equipped, 1)), c.superior, c.superiorTolerance) << c.level;
  }
  // From level 31 any index of the catalogue turns up.
  std::map<int, int> seen;
  // 4000 draws over 36 items average about 111 each, so a missing item is no accident of sampling.
  // Both lists are empty, so the items can't come from them.
  for (int i = 0; i < 4000; ++i) ++seen[opponent_profile::DrawEquipment(0, {}, {}, 36, 60, false)];
  EXPECT_EQ(seen.size(), 36u);
  EXPECT_EQ(seen.begin()->first, 0);
  // 36 different keys with lowest 0 and highest 35 can only be the full run from 0 to 35.
  EXPECT_EQ(seen.rbegin()->first, 35);
}

TEST_F(OpponentProfile, ThePuckNeverEqualsThePlayersAndLookAlikesAreMostlyDrawnAgain) {
  // Starts at level 3 because lower levels have the fixed choice tested above.
  for (int level : {3, 5, 15, 40, 99}) {
    for (int playerPuck = 0; playerPuck < 23; ++playerPuck) {
      for (int i = 0; i < 30; ++i) ASSERT_NE(opponent_profile::DrawPuck(playerPuck, level), playerPuck);
    }
  }
  // The first group holding the puck counts: 14 belongs to {1, 3, 4, 18, 21, 14}.
  ASSERT_NE(opponent_profile::LookAlikeGroup(14), nullptr);
  EXPECT_EQ(opponent_profile::LookAlikeGroup(14)->front(), 1);
  // Null means that the puck belongs to no group, so callers must check before using the result.
  EXPECT_EQ(opponent_profile::LookAlikeGroup(6), nullptr);

  // With the player's puck 5 (group {5, 10}) at level 60, puck 10 comes
  // one time in 22 without the rule and a quarter of that with it.
  int lookAlike = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) lookAlike += opponent_profile::DrawPuck(5, 60) == 10;
  // The limit is about 0.0216, half the share expected without the rule (0.0432) and twice the
  // share with it (0.0108, or some 216 of 20000 draws).
  EXPECT_LT(lookAlike / double(draws), 0.95 / 22.0 * 0.5);
  // Look-alikes become rarer but are not ruled out.
  EXPECT_GT(lookAlike, 0);
}

TEST_F(OpponentProfile, CreateWritesTheWholeOpponentIntoItsRecord) {
  using AILogic::AI;
  // Starts from a value other than the 0.2 expected at the end, so that the last check proves
  // Create wrote it.
  AI::leaveProb = 0.5f;
  opponent_profile::Create(7, PlayerSide{99, 3, 2, 1});
  EXPECT_FALSE(AI::name.empty());
  EXPECT_EQ(AI::avatar, "Sprites/Avatar/7");
  EXPECT_EQ(AI::frame.rfind("Sprites/Frame/", 0), 0u);
  // 14 is the length of "Sprites/Frame/", so what is parsed is the number after the prefix.
  const int frame = std::stoi(AI::frame.substr(14));
  EXPECT_GE(frame, 0);
  EXPECT_LT(frame, 14);
  // The player is level 99 here, hence the same 93 to 99 as in the level test.
  EXPECT_GE(AI::level, 93);
  EXPECT_LE(AI::level, 99);
  EXPECT_GE(AI::exp, 0);
  EXPECT_LT(AI::exp, ShareClass::UpgradeExp(AI::level));
  EXPECT_NE(AI::puck, 2);
  EXPECT_GE(AI::striker, 0);
  EXPECT_LT(AI::striker, 36);
  EXPECT_LT(AI::halo, 15);
  EXPECT_FLOAT_EQ(AI::leaveProb, 0.2f);
}

}  // namespace
