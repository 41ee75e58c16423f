// A save file that reads but holds values that cannot stand: they are
// replaced or brought into range, each is logged, and the file as it was is
// copied before anything overwrites it.

#include <nlohmann/json.hpp>

#include <functional>

#include "DataTestSupport.h"
#include "engine/prefs/FileSystem.h"

namespace {

using data_testing::DataTest;

// Repeats the whole string rather than single bytes, so a two-byte character such as "é" stays
// intact in the expected texts; zero or fewer times gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Joins the values with single spaces so that one string comparison covers several fields: {1, 1,
// 8, 0} becomes "1 1 8 0". A bool passed in shows as 0 or 1.
std::string Numbers(std::initializer_list<int> values) {
  std::string out;
  for (int value : values) {
    if (!out.empty()) out += ' ';
    out += std::to_string(value);
  }
  return out;
}

// Matches a part of a line, so a case need only quote the fragment that matters; with no lines at
// all the answer is false.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Every case goes through the same steps: write a bad file, start on it, compare the value, the
// log, the copy and the mended file, then start twice more to see that nothing is left to mend.
TEST_F(DataTest, ReplacedValuesAreLoggedAndTheFileIsCopiedBeforeItIsOverwritten) {
  const auto coin = [] { return std::to_string(GameData::Coin()); };
  const auto name = [] { return GameData::UserName(); };
  // The order is unlock, level, force, count. An owned striker with level 0, force 99 and count -4
  // reads "1 1 8 0"; a locked one with level 7 reads "0 0 2 0", its force raised to the lowest
  // allowed.
  const auto striker1 = [] {
    const DynamicConfig::Striker& s = GameData::equipData().strikers[1];
    return Numbers({s.unlock, s.level, s.force, s.count});
  };
  // The value is fetched through a function because it must be read after the restart, not when
  // the table is built. In the two long-name cases the log quotes 39 one-byte or 19 two-byte
  // characters, so the quote is limited by bytes without splitting a character, while the name
  // itself is cut to 16 characters in both.
  struct Case {
    const char* what;
    std::string file;
    std::function<std::string()> read;
    std::string want;
    std::string logged;
  };
  // Fixture catalogue: striker 1 is Rare, force 2 to 8, MaxLv 18.
  const Case cases[] = {
      {"a number written as text", R"({"userData":{"coin":"250000"}})", coin, "1000",
       R"(userData.coin should be a whole number but is the text "250000")"},
      {"more coins than an int holds", R"({"userData":{"coin":3000000000}})", coin, "2147483647",
       "userData.coin was 3000000000"},
      {"a huge float", R"({"userData":{"coin":1e308}})", coin, "2147483647", "userData.coin was 1e+308"},
      {"a huge negative float", R"({"userData":{"coin":-1e308}})", coin, "0", "userData.coin was -2147483648; now 0"},
      {"a name that is not text", R"({"userInfo":{"userName":5}})", [] { return GameData::UserName().substr(0, 5); },
       "Guest", "userInfo.userName should be a text but is the number 5"},
      {"balances, level and exp below their ranges",
       R"({"userData":{"coin":-50,"gem":-3,"level":-3,"exp":-2147483648}})",
       [] {
         // Level has a floor of 1 where the other three have 0, hence "0 0 1 0".
         const UserData& u = GameData::data().userData;
         return Numbers({u.coin, u.gem, u.level, u.exp});
       },
       "0 0 1 0", "userData.exp was -2147483648; now 0"},
      {"a level above the top", R"({"userData":{"level":2147483647}})",
       [] { return std::to_string(GameData::Level()); }, "99", "userData.level was 2147483647; now 99"},
      {"an owned striker at level 0 with too many points",
       R"({"equipData":{"strikers":[{},{"unlock":true,"level":0,"force":99,"count":-4}]}})", striker1, "1 1 8 0",
       "equipData.strikers[1].force was 99; now 8"},
      {"a locked striker with a level", R"({"equipData":{"strikers":[{},{"level":7,"force":-2147483648}]}})",
       striker1, "0 0 2 0", "equipData.strikers[1].level was 7; now 0"},
      {"a striker past its top", R"({"equipData":{"strikers":[{},{"unlock":true,"level":40}]}})", striker1,
       "1 19 2 0", "equipData.strikers[1].level was 40; now 19"},
      {"selections outside the lists", R"({"userInfo":{"strikerIndex":40,"haloIndex":-1}})",
       [] { return Numbers({GameData::StrikerIndex(), GameData::HaloIndex()}); }, "0 0",
       "userInfo.strikerIndex was 40, outside the 4 items; now 0"},
      {"negative counters", R"({"stats":{"won":-1,"chestCount":-7}})",
       [] { return Numbers({GameData::stats().won, GameData::stats().chestCount}); }, "0 0",
       "stats.chestCount was -7; now 0"},
      {"a name of a million characters",
       nlohmann::json{{"userInfo", {{"userName", std::string(1000000, 'x')}}}}.dump(), name, std::string(16, 'x'),
       "userInfo.userName was \"" + std::string(39, 'x') + "… (1000000 characters); cut to the first 16"},
      {"a name of 25 two-byte characters", R"({"userInfo":{"userName":")" + Repeat("é", 25) + R"("}})", name,
       Repeat("é", 16), "userInfo.userName was \"" + Repeat("é", 19) + "… (25 characters)"},
  };
  for (const Case& c : cases) {
    WriteAll(SavePath(), c.file);
    // Lines from the case before would otherwise be able to satisfy this case's log checks.
    logged.clear();
    Restart();
    EXPECT_EQ(c.read(), c.want) << c.what;
    EXPECT_TRUE(AnyLineHas(logged, c.logged)) << c.what << ": " << ::testing::PrintToString(logged);

    // Held by value, since the idle starts below leave RepairedCopyPath() empty while the copy's
    // path is still needed after them.
    const std::string copy = GameData::RepairedCopyPath();
    // Without a path the comparisons below have no file to look at, so the test stops here.
    ASSERT_FALSE(copy.empty()) << c.what;
    EXPECT_TRUE(AnyLineHas(logged, "kept as " + copy)) << c.what;
    EXPECT_EQ(ReadAll(copy), c.file) << c.what << ": the copy holds the file byte for byte";
    EXPECT_NE(ReadAll(SavePath()), c.file) << c.what << ": the mended file replaces it once the copy is safe";

    // Idle starts: the mended file reads clean, and no second copy is kept.
    for (int start = 0; start < 2; ++start) {
      // The first start shows that the mended values reached the disk, the second that an idle
      // start leaves nothing new to repair.
      Restart();
      EXPECT_EQ(c.read(), c.want) << c.what << ": as mended";
      EXPECT_TRUE(GameData::RepairedCopyPath().empty()) << c.what << ": nothing left to repair";
    }
    // The later starts must not have touched the copy of the original either.
    EXPECT_EQ(ReadAll(copy), c.file) << c.what;
  }
  // Fourteen cases make one copy each under the same time stamp, so a name ending in -14 shows
  // that each got a name of its own. Adding or removing a case changes this number.
  EXPECT_TRUE(std::filesystem::exists(SavePath() + ".repaired-20260305-142201-14")) << "no copy replaced another";
}

// Lists shorter than the catalogue are filled up, which does not count as a repair: one stored
// puck set becomes three, and the absent striker list becomes four, with no copy and no log line.
TEST_F(DataTest, AnOlderFileGainsTheNewItemsWithoutACopy) {
  WriteAll(SavePath(), R"({"userData":{"coin":77},"equipData":{"pucks":[{"count":3,"unlock":true}]}})");
  Restart();
  EXPECT_EQ(GameData::Coin(), 77);
  const auto& pucks = GameData::equipData().pucks;
  // Stops the test before the indexing below could run past the end of a short list.
  ASSERT_EQ(pucks.size(), 3u);
  EXPECT_EQ(pucks[0].count, 3);
  EXPECT_TRUE(pucks[1].unlock) << "a new player owns puck set 1";
  EXPECT_FALSE(pucks[2].unlock);
  EXPECT_EQ(GameData::equipData().strikers.size(), 4u);
  EXPECT_TRUE(GameData::RepairedCopyPath().empty());
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

// A disk with room for the save file but not for a copy of it.
class NoRoomForCopies : public engine::MemoryFileSystem {
 public:
  // Refuses only paths that contain ".repaired-" and passes the rest on, so the save file itself
  // could still be written. The error text is set because the log line is expected to quote it.
  engine::CreateStatus CreateSynced(const std::string& path, const std::string& contents,
                                    std::string& error) override {
    if (path.find(".repaired-") != std::string::npos) {
      error = "no space left on the device";
      return engine::CreateStatus::Failed;
    }
    return MemoryFileSystem::CreateSynced(path, contents, error);
  }
};

TEST_F(DataTest, WithoutACopyTheRepairedFileIsNeverOverwritten) {
  NoRoomForCopies disk;
  const std::string original = R"({"userData":{"coin":3000000000}})";
  // Put in place before the first read of the coins, which has to find this file.
  disk.files["/data/data.json"] = original;
  GameData::SetFileSystem(&disk);
  GameData::SetDataDirectory("/data");
  // The value is still capped in memory, from 3000000000 to the largest int, although the copy
  // failed.
  EXPECT_EQ(GameData::Coin(), 2147483647);
  GameData::SetCoin(5);
  // The save must report failure, because writing would destroy the only record of the original
  // values.
  EXPECT_FALSE(GameData::SaveData());
  EXPECT_EQ(GameData::Coin(), 5) << "play goes on from memory";
  EXPECT_EQ(disk.files.at("/data/data.json"), original);
  EXPECT_TRUE(AnyLineHas(logged, "no copy of it can be kept (no space left on the device"))
      << ::testing::PrintToString(logged);
}

}  // namespace
