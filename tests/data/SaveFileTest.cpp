// The save file's text: defaults, the reading rules and the output form.

#include <nlohmann/json.hpp>

#include "DataTestSupport.h"
#include "data/SaveFile.h"

namespace {

using data_testing::DataTest;
using nlohmann::json;

// Checks the three steps of a save file's life: DefaultData builds a full tree from the catalogue,
// Read lays a text over such a tree, and Write turns the tree back into text. Read changes only
// what the text holds properly, so the tree must carry its defaults beforehand. A wrong value is
// listed in `problems` and the read still succeeds, while a text that is no save file at all gives
// `ok` false and an error. Most expectations therefore compare with a fresh default tree.
class SaveFileTest : public DataTest {
 protected:
  Data Defaults() { return SaveFile::DefaultData(GameData::equipConfig(), "Guest0ABCD"); }
  // Fails the test when Read refuses the text, so it suits only texts that are accepted. Problems
  // with single values do not fail it; a caller that cares passes `result` and looks at them.
  Data ReadOntoDefaults(const std::string& text, SaveFile::ReadResult* result = nullptr) {
    Data tree = Defaults();
    SaveFile::ReadResult read = SaveFile::Read(text, tree);
    EXPECT_TRUE(read.ok) << read.error;
    if (result != nullptr) *result = read;
    return tree;
  }
};

TEST_F(SaveFileTest, DefaultTreeFollowsTheCatalogue) {
  const Data tree = Defaults();
  const auto& equip = tree.equipData;
  ASSERT_EQ(equip.strikers.size(), 4u);
  ASSERT_EQ(equip.pucks.size(), 3u);
  EXPECT_TRUE(equip.strikers[0].unlock);
  EXPECT_EQ(equip.strikers[0].level, 1);
  EXPECT_FALSE(equip.strikers[2].unlock);
  // A locked item stands at level 0, an unlocked one at level 1.
  EXPECT_EQ(equip.strikers[2].level, 0);
  // Locked strikers already hold their basic points.
  EXPECT_EQ(equip.strikers[2].force, 3);
  EXPECT_EQ(equip.strikers[2].aim, 3);
  EXPECT_EQ(equip.strikers[2].time, 2);
  EXPECT_TRUE(equip.pucks[0].unlock && equip.pucks[1].unlock);
  EXPECT_FALSE(equip.pucks[2].unlock);
  EXPECT_TRUE(equip.boards[0].unlock && !equip.boards[1].unlock);
  EXPECT_TRUE(equip.halos[0].unlock && !equip.halos[1].unlock);
  // The numbers run from 0 to 20, which makes 21 entries.
  EXPECT_EQ(tree.userInfo.unlockAvatar.size(), 21u);
  EXPECT_EQ(tree.userInfo.unlockAvatar.back(), 20);
  EXPECT_EQ(tree.userInfo.unlockFrame, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(tree.stats.chestCount, 2);
  // The count is 2 in the bare defaults; the daily reset, which does not run here, is what brings
  // it to 0.
  EXPECT_EQ(tree.stats.dailyChestCount, 2);
  EXPECT_EQ(tree.userData, (UserData{1000, 10, 1, 0}));
}

TEST_F(SaveFileTest, WithoutCatalogueTheListsKeepTheirUsualLengths) {
  // An empty catalogue gives no lengths to follow, so fixed ones are used and the lists do not
  // come out empty.
  const Data tree = SaveFile::DefaultData(StaticConfig::EquipData{}, "Guest");
  EXPECT_EQ(tree.equipData.strikers.size(), 36u);
  EXPECT_EQ(tree.equipData.pucks.size(), 23u);
  EXPECT_EQ(tree.equipData.boards.size(), 6u);
  EXPECT_EQ(tree.equipData.halos.size(), 15u);
}

TEST_F(SaveFileTest, PresentValuesReplaceDefaultsAndListsReplaceWhole) {
  SaveFile::ReadResult result;
  const Data tree = ReadOntoDefaults(
      R"({"userData": {"coin": 55, "level": 7},
          "equipData": {"strikers": [{"count": 4}, {"unlock": true, "level": 3}, {}]},
          "userInfo": {"unlockFrame": [9], "extra": "ignored"}, "somethingNew": [1, 2]})",
      &result);
  // Unknown keys, whether inside a record or at the top, are skipped without being reported.
  EXPECT_TRUE(result.problems.empty());
  // The fields are coin, gem, level and exp: 55 and 7 come from the text, 10 and 0 from the
  // defaults.
  EXPECT_EQ(tree.userData, (UserData{55, 10, 7, 0}));
  // A file with only some records keeps the others at their defaults.
  EXPECT_EQ(tree.stats, Defaults().stats);
  EXPECT_EQ(tree.equipData.pucks, Defaults().equipData.pucks);
  EXPECT_EQ(tree.userInfo.userName, "Guest0ABCD");
  // A list of plain numbers is replaced whole, so the default frames 0 to 3 are gone. The item
  // lists below are filled place by place instead.
  EXPECT_EQ(tree.userInfo.unlockFrame, (std::vector<int>{9}));
  EXPECT_EQ(tree.equipData.strikers[0].count, 4);
  EXPECT_TRUE(tree.equipData.strikers[0].unlock);  // missing keys: the default entry at that place
  EXPECT_EQ(tree.equipData.strikers[1].level, 3);
  // This entry gave only "unlock" and "level", so its force is the catalogue's basic value.
  EXPECT_EQ(tree.equipData.strikers[1].force, 2);
  // A file written before the catalogue grew gains the new items' defaults.
  ASSERT_EQ(tree.equipData.strikers.size(), 4u);
  EXPECT_EQ(tree.equipData.strikers[3], Defaults().equipData.strikers[3]);
}

TEST_F(SaveFileTest, WrongTypeKeepsTheDefaultOfThatKeyOnly) {
  struct Case {
    const char* text;
    const char* problemMentions;
  };
  const Case cases[] = {
      {R"({"userData": {"coin": "lots", "gem": 3}})", "userData.coin"},
      {R"({"userData": {"coin": 1.5, "gem": 3}})", "userData.coin"},
      {R"({"userData": {"coin": null, "gem": 3}})", "userData.coin"},
      {R"({"userInfo": {"sound": 1}, "userData": {"gem": 3}})", "userInfo.sound"},
      {R"({"userInfo": {"unlockAvatar": [1, "two"]}, "userData": {"gem": 3}})", "userInfo.unlockAvatar"},
      {R"({"equipData": {"pucks": [{}, 5]}, "userData": {"gem": 3}})", "equipData.pucks"},
      {R"({"stats": [], "userData": {"gem": 3}})", "data.stats"},
  };
  const Data defaults = Defaults();
  for (const Case& c : cases) {
    SaveFile::ReadResult result;
    const Data tree = ReadOntoDefaults(c.text, &result);
    // Every case also holds a good gem value, which must be read although its neighbour was
    // refused.
    EXPECT_EQ(tree.userData.gem, 3) << c.text;
    EXPECT_EQ(tree.userData.coin, 1000) << c.text;
    // One bad element refuses the whole list: [1, "two"] leaves all the default avatars and does
    // not keep the 1.
    EXPECT_EQ(tree.userInfo, defaults.userInfo) << c.text;
    EXPECT_EQ(tree.equipData, defaults.equipData) << c.text;
    EXPECT_EQ(tree.stats, defaults.stats) << c.text;
    // One bad value makes one problem, even where it stands for a whole record such as "stats".
    ASSERT_EQ(result.problems.size(), 1u) << c.text;
    EXPECT_NE(result.problems[0].find(c.problemMentions), std::string::npos) << result.problems[0];
  }
  // Integral floats are whole numbers.
  EXPECT_EQ(ReadOntoDefaults(R"({"userData": {"coin": 250.0}})").userData.coin, 250);
}

TEST_F(SaveFileTest, NotASaveFileChangesNothing) {
  // Some of these are broken JSON and some are valid but no object at the top. 1e999 is too large
  // for a double, so the parser itself refuses the text, and this is not treated as a wrong type
  // of one key.
  for (const char* text : {"", "{", "[1]", "null", "\"text\"", "{\"userData\": {\"coin\": 1e999}}"}) {
    Data tree = Defaults();
    const SaveFile::ReadResult result = SaveFile::Read(text, tree);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(tree, Defaults()) << text;
  }
}

TEST_F(SaveFileTest, OutputIsCompactWithTheExactKeysAndRoundTrips) {
  Data tree = Defaults();
  tree.userInfo.userName = "Ärger ✓";
  tree.userData.coin = 123;
  tree.equipData.strikers[1].count = 8;
  tree.stats.bestWinStreak = 4;
  const std::string text = SaveFile::Write(tree);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find(": "), std::string::npos);
  EXPECT_NE(text.find("\"userName\":\"Ärger ✓\""), std::string::npos) << "UTF-8 as is, not escaped";

  const json document = json::parse(text);
  // json keeps its objects sorted by key, so the lists below are alphabetical. They check which
  // keys exist, not the order in which the file has them.
  auto keys = [](const json& object) {
    std::vector<std::string> names;
    for (const auto& [key, value] : object.items()) names.push_back(key);
    return names;
  };
  using Keys = std::vector<std::string>;
  // No chest opening is in progress, and then its key is left out and not written as null.
  EXPECT_EQ(keys(document), (Keys{"equipData", "stats", "userData", "userInfo"}));
  EXPECT_EQ(keys(document["userInfo"]),
            (Keys{"avatarIndex", "boardIndex", "first", "frameIndex", "haloIndex", "notification", "puckIndex",
                  "sound", "strikerIndex", "unlockAvatar", "unlockFrame", "userName"}));
  EXPECT_EQ(keys(document["userData"]), (Keys{"coin", "exp", "gem", "level"}));
  EXPECT_EQ(keys(document["stats"]),
            (Keys{"bestWinStreak", "boughtSlots", "chestCount", "dailyChestCount", "dailyChestDay", "failStreak",
                  "otherDailyChests", "played", "rewardADCount", "stakeInPlay", "winStreak", "winnings", "won"}));
  EXPECT_EQ(keys(document["equipData"]["strikers"][0]), (Keys{"aim", "count", "force", "level", "time", "unlock"}));
  EXPECT_EQ(keys(document["equipData"]["halos"][0]), (Keys{"count", "unlock"}));

  // Starts from another guest name, so the trees can match only if the name came from the text.
  Data reloaded = SaveFile::DefaultData(GameData::equipConfig(), "Someone Else");
  ASSERT_TRUE(SaveFile::Read(text, reloaded).ok);
  EXPECT_EQ(reloaded, tree);
}

}  // namespace
