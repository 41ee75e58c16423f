// Free rewards in the save file: the goods and the record naming them move
// in one save, balances stop at the int limit, serials rise, and a record
// that does not fit is left out whole (the file as it was is kept).

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "DataTestSupport.h"
#include "data/GameData.h"
#include "data/SaveFile.h"

namespace {

using data_testing::DataTest;
using nlohmann::json;

constexpr int kMax = std::numeric_limits<int>::max();
// The time is passed in and not read from a clock, so the text on disk can be checked to the
// second.
constexpr engine::DateTime kWhen{2026, 3, 5, 22, 0, 0};

class FreeRewardTest : public DataTest {
 protected:
  // Parsed afresh on each call, so it shows what was saved and not what the tree in memory holds.
  // Text that is not JSON throws and fails the test.
  json OnDisk() { return json::parse(ReadAll(SavePath())); }
};

TEST_F(FreeRewardTest, GoodsAndRecordReachTheDiskTogetherUnderRisingSerials) {
  // This has to come before OnDisk: the fixture starts without a save file, and the first question
  // to GameData is what writes the defaults.
  ASSERT_EQ(GameData::LastFreeReward(), nullptr);
  EXPECT_FALSE(OnDisk().contains("freeReward")) << "no record until there is a reward";
  const int coins = GameData::Coin();
  const int gems = GameData::Gem();
  EXPECT_EQ(GameData::GrantFreeReward("FreeCoin0", 300, 0, kWhen), 1);
  EXPECT_EQ(GameData::GrantFreeReward("FreeCoin4", 0, 10, kWhen), 2);
  // A minute later than the others, so the 22:01 expected below can only come from this grant.
  EXPECT_EQ(GameData::GrantFreeReward("DailyFreePack", 150, 0, kWhen.AddSeconds(60)), 3);
  // The balances hold the sum of the grants, 300 + 150 = 450 coins and 10 gems, but the file keeps
  // one record, that of the last grant.
  const json disk = OnDisk();
  EXPECT_EQ(disk["userData"]["coin"], coins + 450);
  EXPECT_EQ(disk["userData"]["gem"], gems + 10);
  EXPECT_EQ(disk["freeReward"],
            (json{{"serial", 3}, {"source", "DailyFreePack"}, {"time", "2026-03-05T22:01:00"}, {"coins", 150},
                  {"gems", 0}}));
  Restart();
  ASSERT_NE(GameData::LastFreeReward(), nullptr);
  EXPECT_EQ(GameData::LastFreeReward()->serial, 3);
  // The next serial comes from the saved record: 3 on disk gives 4.
  EXPECT_EQ(GameData::GrantFreeReward("CoinNotEnough", 500, 0, kWhen), 4) << "the serial goes on after a restart";
}

// A sum past the int limit stops at the limit: kMax - 100 plus 300 gives kMax, and so does kMax -
// 3 plus 4. A refused request returns 0, which is never a real serial because they start at 1.
TEST_F(FreeRewardTest, BalancesStopAtTheLimitAndBadRequestsChangeNothing) {
  struct Case {
    const char* name;
    int coinsBefore, gemsBefore;
    std::string source;
    int coins, gems;
    int serial;  // 0: refused
    int coinsAfter, gemsAfter;
  } cases[] = {
      {"coins at the limit", kMax, 5, "FreeCoin1", 600, 0, 1, kMax, 5},
      {"gems one below the limit", 5, kMax - 1, "FreeCoin4", 0, 10, 1, 5, kMax},
      {"both near the limit", kMax - 100, kMax - 3, "DailyFreePack", 300, 4, 1, kMax, kMax},
      {"zero is a reward too", 7, 7, "FreeCoin0", 0, 0, 1, 7, 7},
      {"negative coins", 100, 10, "FreeCoin1", -1, 0, 0, 100, 10},
      {"negative gems", 100, 10, "FreeCoin4", 0, -10, 0, 100, 10},
      {"no source", 100, 10, "", 10, 0, 0, 100, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run by hand to give each row a new data folder. Without this the second row would find the
    // first one's record and get serial 2, not 1. The pair keeps the framework's own SetUp and
    // TearDown calls balanced.
    TearDown();
    SetUp();
    GameData::data().userData.coin = c.coinsBefore;
    GameData::data().userData.gem = c.gemsBefore;
    // A refused request need not write anything, so without this save the restart below could
    // bring back other balances than the ones set here.
    GameData::SaveData();
    EXPECT_EQ(GameData::GrantFreeReward(c.source, c.coins, c.gems, kWhen), c.serial);
    Restart();
    EXPECT_EQ(GameData::Coin(), c.coinsAfter);
    EXPECT_EQ(GameData::Gem(), c.gemsAfter);
    // A grant of 0 coins and 0 gems leaves a record as well; only a refusal leaves none.
    EXPECT_EQ(GameData::LastFreeReward() != nullptr, c.serial != 0);
  }
}

TEST_F(FreeRewardTest, ARecordThatDoesNotFitIsLeftOutAndTheFileKept) {
  // A record that would be accepted. Each row spoils or removes one key, so that key alone can be
  // the reason for leaving the record out.
  const json good = {{"serial", 4}, {"source", "FreeCoin2"}, {"time", "2026-03-05T22:00:00"}, {"coins", 900},
                     {"gems", 0}};
  // The value is JSON so that one table can hold wrong types next to wrong numbers. 1LL << 40 is
  // 1099511627776, a valid JSON integer that does not fit an int.
  struct Case {
    const char* name;
    const char* key;
    json value;  // null: the key is removed
  } cases[] = {
      {"serial 0", "serial", 0},
      {"serial as text", "serial", "4"},
      {"negative coins", "coins", -900},
      {"gems beyond int", "gems", 1LL << 40},
      {"empty source", "source", ""},
      {"source a number", "source", 2},
      {"time not a date", "time", "yesterday"},
      {"impossible date", "time", "2026-02-30T10:00:00"},
      {"no time", "time", nullptr},
  };
  // The name is given, not drawn at random, so the file text is the same on each run.
  const Data defaults = SaveFile::DefaultData(GameData::equipConfig(), "Guest0ABCD");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json file = json::parse(SaveFile::Write(defaults));
    json record = good;
    if (c.value.is_null()) {
      record.erase(c.key);
    } else {
      record[c.key] = c.value;
    }
    file["freeReward"] = record;
    // A new copy for each row, because Read fills the tree it is given.
    Data tree = defaults;
    const SaveFile::ReadResult read = SaveFile::Read(file.dump(), tree);
    // A record that does not fit is a problem to report, not a failed read: ok stays true and the
    // caller can go on with the rest.
    ASSERT_TRUE(read.ok);
    EXPECT_FALSE(tree.freeReward.has_value());
    ASSERT_EQ(read.problems.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix check; the text after
    // it, the reason, is left open.
    EXPECT_EQ(read.problems[0].rfind("freeReward left out: ", 0), 0u) << read.problems[0];
  }
  // On disk: the rest of the file reads, and the file as it was is kept.
  json file = json::parse(SaveFile::Write(defaults));
  file["freeReward"] = {{"serial", "four"}};
  file["userData"]["coin"] = 4321;
  // The file must be in place before the next line, because the save is loaded by the first
  // question that needs it. There is no Restart here to load it again.
  WriteAll(SavePath(), file.dump());
  EXPECT_EQ(GameData::LastFreeReward(), nullptr);
  EXPECT_EQ(GameData::Coin(), 4321);
  ASSERT_FALSE(GameData::RepairedCopyPath().empty());
  EXPECT_EQ(json::parse(ReadAll(GameData::RepairedCopyPath()))["freeReward"]["serial"], "four");
  // The record left out gives no serial to go on from, so counting starts at 1 again.
  EXPECT_EQ(GameData::GrantFreeReward("FreeCoin0", 300, 0, kWhen), 1);
}

}  // namespace
