// Balances, counts and levels under every operation that changes them: no
// operation takes more than there is, and none wraps round at the int
// limits, whatever value a save file brought in.

#include <functional>
#include <limits>

#include "DataTestSupport.h"
#include "core/ShareClass.h"

namespace {

using data_testing::DataTest;

// Balances are plain ints, and passing either end in signed arithmetic is undefined behaviour in
// C++, so sums have to be limited before they are formed.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Fixture catalogue: striker 1 is Rare (unlock price 15, MaxLv 18), puck 2
// is locked, board 1 is locked.
DynamicConfig::Striker& Striker1(Data& data) { return data.equipData.strikers[1]; }

// Sets the four fields that the striker1 reader further down returns, so a row can show that an
// operation left all of them alone.
void SetStriker1(Data& data, bool unlock, int level, int count, int force) {
  DynamicConfig::Striker& striker = Striker1(data);
  striker.unlock = unlock;
  striker.level = level;
  striker.count = count;
  striker.force = force;
}

// The quality is fixed, as the rows vary just the kind, the index and the count.
ChestReward Reward(int kind, int index, int count) { return ChestReward{Quality::Standard, kind, index, count}; }

// Drops the surplus and passes on the returned flag. In the rows below that flag is true where
// cards are left over, so it does not stand for success: coins cut off at the limit still report
// false.
bool GetReward(const ChestReward& reward, bool sync) {
  int surplus = 0;
  return GameData::GetReward(reward, sync, surplus);
}

// Table-driven: each row prepares the player's data, runs one operation, and states both what the
// operation must report and which values must be found afterwards. Checking both matters because a
// refusal has to leave the values alone, and a call that succeeds may still have been cut off at a
// limit.
TEST_F(DataTest, OperationsTakeNoMoreThanThereIsAndStopAtTheIntLimits) {
  struct Case {
    const char* what;
    std::function<void(Data&)> given;
    std::function<bool()> act;  // what the operation reports
    bool reports;
    // Reads back the values a row is about as a list of ints, in the same order as want, so one
    // comparison serves balances, levels and flags alike.
    std::function<std::vector<int>(Data&)> watched;
    std::vector<int> want;
  };
  // A spend is taken whole or refused whole: 1000 coins stay 1000 when 5000 are asked for, while
  // asking for exactly 1000 leaves 0. Additions are cut off instead: kMax - 50 plus 100 ends at
  // kMax. Spending kMin is a case of its own, because its positive counterpart does not fit in an
  // int.
  const auto coin = [](Data& d) { return std::vector<int>{d.userData.coin}; };
  const auto gem = [](Data& d) { return std::vector<int>{d.userData.gem}; };
  // Level first, then exp. Starting at level 5 with exp kMax, adding kMax more must stay at kMax
  // before the step to level 6 takes 200, which leaves kMax - 200. At level kMin the step takes
  // 100 and ends at kMin + 1. Negative results are raised to 0, also when the stored exp was kMin.
  const auto levelAndExp = [](Data& d) { return std::vector<int>{d.userData.level, d.userData.exp}; };
  // The order is unlock, level, count, force, with unlock as 1 or 0. A locked striker with 15
  // cards unlocks to {1, 1, 0, 2}: the price is taken and the level becomes 1. With 14 cards the
  // same call is refused and gives {0, 0, 14, 2}. An owned one keeps {1, 5, 30, 4}, so unlocking
  // twice neither takes cards nor sets the level back.
  const auto striker1 = [](Data& d) {
    const auto& s = Striker1(d);
    return std::vector<int>{s.unlock, s.level, s.count, s.force};
  };
  // The value is copied into the returned function, which runs long after this call has ended.
  const auto coins = [](int value) { return [value](Data& d) { d.userData.coin = value; }; };
  // Gives an operation without a result the form that act needs. The true it returns is fixed, so
  // in these rows the watched values alone decide.
  const auto always = [](auto operation) {
    return [operation] {
      operation();
      return true;
    };
  };

  // Values such as a count of kMin or a level of kMax cannot be reached by playing but can stand
  // in a save file, so the rows write them directly. An upgrade from a count of kMin has to end at
  // 0, while level and force stay at kMax.
  const Case cases[] = {
      {"a spend beyond the balance takes nothing", coins(1000), [] { return GameData::AddCoinData(-5000); }, false,
       coin, {1000}},
      {"spending the whole balance", coins(1000), [] { return GameData::AddCoinData(-1000); }, true, coin, {0}},
      {"spending the lowest int", coins(5), [] { return GameData::AddCoinData(kMin); }, false, coin, {5}},
      {"coins added near the limit stop there", coins(kMax - 50), [] { return GameData::AddCoinData(100); }, true,
       coin, {kMax}},
      {"a gem spend beyond the balance", [](Data& d) { d.userData.gem = 3; }, [] { return GameData::AddGemData(-4); },
       false, gem, {3}},
      {"gems added at the limit", [](Data& d) { d.userData.gem = kMax; },
       [] { return GameData::AddGemData(kMax); }, true, gem, {kMax}},
      {"chest coins near the limit, shown at once", coins(kMax - 50),
       [] { return GetReward(Reward(ItemKind::Coin, 0, 100), true); }, false, coin, {kMax}},
      {"chest coins near the limit, silently", coins(kMax - 50),
       [] { return GetReward(Reward(ItemKind::Coin, 0, 100), false); }, false, coin, {kMax}},
      {"chest gems near the limit", [](Data& d) { d.userData.gem = kMax; },
       [] { return GetReward(Reward(ItemKind::Gem, 0, 7), true); }, false, gem, {kMax}},
      {"a negative reward takes nothing", coins(1000),
       [] { return GetReward(Reward(ItemKind::Coin, 0, -500), false); }, false, coin, {1000}},

      {"exp never goes below 0", [](Data& d) { d.userData.exp = 40; }, always([] { GameData::AddExp(-500); }), true,
       levelAndExp, {1, 0}},
      {"exp at the limit", [](Data& d) { d.userData = UserData{0, 0, 5, kMax}; },
       always([] { GameData::AddExp(kMax); }), true, levelAndExp, {6, kMax - 200}},
      {"exp at the lowest int", [](Data& d) { d.userData.exp = kMin; }, always([] { GameData::AddExp(kMin); }), true,
       levelAndExp, {1, 0}},
      {"a level far below the table", [](Data& d) { d.userData = UserData{0, 0, kMin, 0}; },
       always([] { GameData::AddExp(kMax); }), true, levelAndExp, {kMin + 1, kMax - 100}},
      {"a level far above the table", [](Data& d) { d.userData = UserData{0, 0, kMax, 0}; },
       always([] { GameData::AddExp(10000); }), true, levelAndExp, {kMax, 1}},

      {"unlocking an owned striker keeps its level and cards",
       [](Data& d) { SetStriker1(d, true, 5, 30, 4); },
       [] { return GameData::UnlockEquip(ItemKind::Striker, 1); }, false, striker1, {1, 5, 30, 4}},
      {"unlocking without cards takes nothing", [](Data&) {},
       [] { return GameData::UnlockEquip(ItemKind::Striker, 1); }, false, striker1, {0, 0, 0, 2}},
      {"unlocking one card short", [](Data& d) { Striker1(d).count = 14; },
       [] { return GameData::UnlockEquip(ItemKind::Striker, 1); }, false, striker1, {0, 0, 14, 2}},
      {"unlocking with exactly the price", [](Data& d) { Striker1(d).count = 15; },
       [] { return GameData::UnlockEquip(ItemKind::Striker, 1); }, true, striker1, {1, 1, 0, 2}},
      {"unlocking a board without cards", [](Data&) {}, [] { return GameData::UnlockEquip(ItemKind::Board, 1); },
       false, [](Data& d) { return std::vector<int>{d.equipData.boards[1].unlock, d.equipData.boards[1].count}; },
       {0, 0}},
      {"unlocking an owned board", [](Data& d) { d.equipData.boards[0].count = 25; },
       [] { return GameData::UnlockEquip(ItemKind::Board, 0); }, false,
       [](Data& d) { return std::vector<int>{d.equipData.boards[0].unlock, d.equipData.boards[0].count}; }, {1, 25}},
      {"unlocking an item that does not exist", [](Data&) {},
       [] { return GameData::UnlockEquip(ItemKind::Puck, 40); }, false, coin, {1000}},

      {"striker cards past the limit are left over", [](Data& d) { Striker1(d).count = kMax - 5; },
       [] { return GetReward(Reward(ItemKind::Striker, 1, 10), true); }, true, striker1, {0, 0, kMax, 2}},
      {"puck cards past the limit", [](Data& d) { d.equipData.pucks[2].count = kMax; },
       [] { return GetReward(Reward(ItemKind::Puck, 2, 10), true); }, true,
       [](Data& d) { return std::vector<int>{d.equipData.pucks[2].count}; }, {25}},
      {"cards for a striker at the lowest level", [](Data& d) { Striker1(d).level = kMin; },
       [] { return GetReward(Reward(ItemKind::Striker, 1, 10), true); }, false, striker1, {0, kMin, 10, 2}},
      {"cards for a striker at the highest level", [](Data& d) { Striker1(d).level = kMax; },
       [] { return GetReward(Reward(ItemKind::Striker, 1, 10), true); }, true, striker1, {0, kMax, 0, 2}},
      {"distance to the top from the lowest level", [](Data& d) { Striker1(d).level = kMin; },
       [] { return GameData::MaxOffset(GameData::equipData().strikers[1]) == kMax; }, true, striker1,
       {0, kMin, 0, 2}},
      {"an upgrade at the limits", [](Data& d) { SetStriker1(d, true, kMax, kMin, kMax); },
       always([] { GameData::Upgrade(1, 0); }), true, striker1, {1, kMax, 0, kMax}},

      {"a win at the limits",
       [](Data& d) { d.stats.winnings = d.stats.won = d.stats.winStreak = d.stats.bestWinStreak = kMax; },
       always([] { GameData::OnGameOver(true); }), true,
       [](Data& d) {
         // The four counters start at kMax together, so a single win shows that none of them wraps
         // round to a negative number.
         return std::vector<int>{d.stats.winnings, d.stats.won, d.stats.winStreak, d.stats.bestWinStreak};
       },
       {kMax, kMax, kMax, kMax}},
      {"a loss at the limit", [](Data& d) { d.stats.failStreak = kMax; }, always([] { GameData::OnGameOver(false); }),
       true, [](Data& d) { return std::vector<int>{d.stats.failStreak}; }, {kMax}},
      {"a match started at the limit", [](Data& d) { d.stats.played = kMax; }, always([] { GameData::OnGamePlay(); }),
       true, [](Data& d) { return std::vector<int>{d.stats.played}; }, {kMax}},
      {"a reward video at the limit", [](Data& d) { d.stats.rewardADCount = kMax; },
       always([] { AnalyticsManager::VideoAds("FreeCoin"); }), true,
       [](Data& d) { return std::vector<int>{d.stats.rewardADCount}; }, {kMax}},
  };
  GameData::SetPledge(11);  // the largest pot
  for (const Case& c : cases) {
    // The restart drops what is in memory, and removing the file drops what the preceding row
    // saved. Without both, a balance of kMax from one row could turn up in the next, and the
    // result would depend on the order of the rows.
    Restart();
    std::filesystem::remove(SavePath());  // each case from a new player's file
    // Changes the live data in place and bypasses the operations, whose own limits would refuse
    // some of these values.
    c.given(GameData::data());
    // Runs the operation, so it must stay ahead of the comparison of the values. Neither check
    // ends the test on failure; the remaining rows still run, and the row's text tells which one
    // failed.
    EXPECT_EQ(c.act(), c.reports) << c.what;
    EXPECT_EQ(c.watched(GameData::data()), c.want) << c.what;
  }
}

}  // namespace
