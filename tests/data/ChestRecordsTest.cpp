// The save file's chest records: written only when there is one, read back
// the same, and a record that does not fit is left out whole (the rest of
// the file reads as usual and the file as it was is kept).

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "DataTestSupport.h"
#include "data/GameData.h"
#include "data/SaveFile.h"

namespace {

using data_testing::DataTest;
using nlohmann::json;

class ChestRecordsTest : public DataTest {
 protected:
  // Both the tree that is written and the tree that is read into start from here, so a difference
  // left after a round trip comes from writing or reading.
  Data Defaults() { return SaveFile::DefaultData(GameData::equipConfig(), "Guest0ABCD"); }

  static ChestOpeningRecord Opening() {
    ChestOpeningRecord opening;
    opening.serial = 7;
    opening.type = 1;
    opening.rewards = {{Quality::Rare, ItemKind::Halo, 1, 2}, {Quality::Standard, ItemKind::Striker, 0, 3},
                       {Quality::Standard, ItemKind::Coin, 0, 61}};
    // One flag for each reward, in the same order. The mix of false and true makes lost or shifted
    // flags show in the round trip, and a record with fewer flags than rewards is left out.
    opening.handed = {false, false, true};
    opening.questionCard = true;
    SavedChest source;
    source.type = 1;
    source.openTime = "2026-03-05T15:00:00.0000000+01:00";
    source.hour = 2;
    source.day = 5;
    source.month = 3;
    source.year = 2026;
    opening.source = source;
    return opening;
  }
};

TEST_F(ChestRecordsTest, RecordsAreWrittenOnlyWhenThereAreAndReadBackTheSame) {
  Data tree = Defaults();
  EXPECT_FALSE(json::parse(SaveFile::Write(tree)).contains("chestOpening"));
  EXPECT_FALSE(json::parse(SaveFile::Write(tree)).contains("chestAward"));

  tree.chestOpening = Opening();
  tree.chestAward = ChestAwardRecord{3, Opening().source.value()};
  const std::string text = SaveFile::Write(tree);
  Data back = Defaults();
  const SaveFile::ReadResult read = SaveFile::Read(text, back);
  ASSERT_TRUE(read.ok);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(back, tree);
  // A store chest's opening has no source.
  tree.chestOpening->source.reset();
  Data store = Defaults();
  SaveFile::Read(SaveFile::Write(tree), store);
  EXPECT_EQ(store.chestOpening, tree.chestOpening);
}

TEST_F(ChestRecordsTest, ARecordThatDoesNotFitIsLeftOutWhole) {
  // Written and parsed once to get the record in its file form. The cases that copy it spoil one
  // thing each, so a refusal can be put down to that one thing.
  const json good = json::parse(SaveFile::Write([&] {
    Data tree = Defaults();
    tree.chestOpening = Opening();
    return tree;
  }()))["chestOpening"];
  const struct {
    const char* name;
    json record;
  } cases[] = {
      {"not an object", json::array({1, 2})},
      {"no serial", [&] { json r = good; r.erase("serial"); return r; }()},
      {"serial 0", [&] { json r = good; r["serial"] = 0; return r; }()},
      {"an unknown chest kind", [&] { json r = good; r["type"] = 6; return r; }()},
      {"a reward of an unknown kind", [&] { json r = good; r["rewards"][0]["type"] = 9; return r; }()},
      {"a negative count", [&] { json r = good; r["rewards"][1]["count"] = -4; return r; }()},
      {"a count as text", [&] { json r = good; r["rewards"][1]["count"] = "4"; return r; }()},
      {"a count beyond int", [&] { json r = good; r["rewards"][2]["count"] = 1e12; return r; }()},
      {"a reward that is no object", [&] { json r = good; r["rewards"][0] = 3; return r; }()},
      {"fewer flags than rewards", [&] { json r = good; r["handed"].erase(0); return r; }()},
      {"a flag that is no bool", [&] { json r = good; r["handed"][0] = 1; return r; }()},
      {"a source without its moment", [&] { json r = good; r["source"].erase("openTime_dt"); return r; }()},
      {"a source with a broken length", [&] { json r = good; r["source"]["duration"] = "2h"; return r; }()},
  };
  for (const auto& c : cases) {
    json file = json::parse(SaveFile::Write(Defaults()));
    // A value apart from the record: it must come through although the record is left out.
    file["userData"]["coin"] = 4321;
    file["chestOpening"] = c.record;
    Data tree = Defaults();
    const SaveFile::ReadResult read = SaveFile::Read(file.dump(), tree);
    // A record that does not fit is an entry in problems and not a failed read, so ok stays true.
    ASSERT_TRUE(read.ok) << c.name;
    EXPECT_FALSE(tree.chestOpening.has_value()) << c.name;
    // Ends the test here on an empty list, since the next line reads problems[0].
    ASSERT_EQ(read.problems.size(), 1u) << c.name;
    // rfind with position 0 can match at the start and nowhere else, so this asks for a prefix.
    EXPECT_EQ(read.problems[0].rfind("chestOpening left out: ", 0), 0u) << read.problems[0];
    EXPECT_EQ(tree.userData.coin, 4321) << c.name;
  }
}

TEST_F(ChestRecordsTest, AnUnfitRecordOnDiskIsKeptInACopyAndTheGameGoesOn) {
  json file = json::parse(SaveFile::Write(Defaults()));
  file["chestOpening"] = {{"serial", "seven"}};
  file["chestAward"] = {{"serial", 2}};
  // The file has to be in place before the GameData calls below, which must find the two unfit
  // records on disk.
  WriteAll(SavePath(), file.dump());
  EXPECT_EQ(GameData::CurrentChestOpening(), nullptr);
  EXPECT_EQ(GameData::LastChestAward(), nullptr);
  ASSERT_FALSE(GameData::RepairedCopyPath().empty());
  EXPECT_EQ(json::parse(ReadAll(GameData::RepairedCopyPath()))["chestOpening"]["serial"], "seven");
  // An opening can begin on it as on any file.
  ChestOpeningRecord opening;
  // No serial is given here, and 1 comes back; a refusal would give 0.
  opening.rewards = {{Quality::Standard, ItemKind::Coin, 0, 60}};
  EXPECT_EQ(GameData::BeginChestOpening(opening, 0), 1);
}

TEST_F(ChestRecordsTest, PaymentAndRecordGoTogetherOrNotAtAll) {
  GameData::SetGem(30);
  ChestOpeningRecord opening;
  opening.serial = 4;
  opening.rewards = {{Quality::Standard, ItemKind::Gem, 0, 12}};
  // 31 gems are asked of a balance of 30, and then a negative price. Both give 0, the answer for a
  // refusal, and neither may leave a record or touch the balance.
  EXPECT_EQ(GameData::BeginChestOpening(opening, 31), 0);
  EXPECT_EQ(GameData::BeginChestOpening(opening, -5), 0);
  EXPECT_EQ(GameData::CurrentChestOpening(), nullptr);
  EXPECT_EQ(GameData::Gem(), 30);
  EXPECT_EQ(GameData::BeginChestOpening(opening, 30), 4);
  EXPECT_EQ(GameData::BeginChestOpening(opening, 0), 0);  // one at a time
  // Forgets the tree in memory, so the checks below see what was saved: the payment and the record
  // together.
  Restart();
  EXPECT_EQ(GameData::Gem(), 0);
  ASSERT_NE(GameData::CurrentChestOpening(), nullptr);
  // The opening was passed in without flags; it comes back with one false flag for its one reward.
  EXPECT_EQ(GameData::CurrentChestOpening()->handed, std::vector<bool>{false});
  EXPECT_TRUE(GameData::HandChestReward(0).done);
  // The second call must pay nothing: the balance after the restart is 0 + 12 = 12, not 24.
  EXPECT_FALSE(GameData::HandChestReward(0).done);
  GameData::FinishChestOpening();
  Restart();
  EXPECT_EQ(GameData::Gem(), 12);
  EXPECT_EQ(GameData::CurrentChestOpening(), nullptr);
}

}  // namespace
