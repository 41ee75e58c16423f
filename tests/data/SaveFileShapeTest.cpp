// Save files of a shape the game never writes: nested too deep to save
// again, or with a key written twice (the tail of a damaged write).

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "DataTestSupport.h"
#include "data/GameData.h"
#include "data/SaveFile.h"

namespace {

using data_testing::DataTest;
using nlohmann::json;

// The saved text up to (not including) its closing brace, to append to.
std::string OpenEnded(std::string text) {
  while (!text.empty() && text.back() != '}') text.pop_back();
  // The text now ends in its closing brace, or is empty if it had none. Dropping the brace lets a
  // caller add another member, and the added tail has to bring the brace back.
  if (!text.empty()) text.pop_back();
  return text;
}

bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TEST_F(DataTest, ADeeplyNestedValueAnywhereIsKeptAsideAndTheDefaultsPlay) {
  // The brackets balance, so this is well-formed JSON and only its depth can be the reason to
  // refuse it.
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  // The deep value stands once as a whole record and once as a single number's value. Both files
  // hold 4000 coins, and neither balance may be taken over.
  for (const std::string& text : {R"({"userData":{"coin":4000},"stats":)" + deep + "}",
                                  R"({"userData":{"coin":4000,"gem":)" + deep + "}}"}) {
    WriteAll(SavePath(), text);
    Restart();
    // Cleared after the restart, yet the message is still expected below: the file is read at the
    // first use of the data, here by Coin(). The path of the copy is therefore asked for only
    // after that.
    logged.clear();
    EXPECT_EQ(GameData::Coin(), 1000);
    ASSERT_FALSE(GameData::SetAsidePath().empty());
    EXPECT_EQ(ReadAll(GameData::SetAsidePath()), text) << "the copy holds the original bytes";
    EXPECT_TRUE(AnyLineHas(logged, "nested deeper than 64 levels")) << ::testing::PrintToString(logged);
    GameData::SetCoin(77);
    Restart();
    EXPECT_EQ(GameData::Coin(), 77) << "the fresh file saves and loads";
  }
}

TEST_F(DataTest, ARepeatedKeyKeepsTheGamesOwnFirstValueAndACopyOfTheFile) {
  struct Case {
    const char* what;
    std::string tail;
    std::string logged;
  } cases[] = {
      {"the balance written again", R"(,"userData":{"coin":1}})", R"(repeated key "userData" 2 times)"},
      {"a nested repeat", R"(,"stats":{"won":4,"won":0}})", R"("stats" 2 times, "stats.won" 2 times)"},
  };
  // Repeats are counted within one object. The game's own "stats" has a "won" as well, but
  // "stats.won" is reported 2 times for the pair inside the tail.
  for (const Case& c : cases) {
    // The setter writes a genuine save file first, so the tail is the only odd part. Taking the
    // last value would leave a balance of 1.
    GameData::SetCoin(15910);
    const std::string text = OpenEnded(ReadAll(SavePath())) + c.tail;
    WriteAll(SavePath(), text);
    logged.clear();
    Restart();
    EXPECT_EQ(GameData::Coin(), 15910) << c.what;
    EXPECT_TRUE(AnyLineHas(logged, c.logged)) << c.what << ": " << ::testing::PrintToString(logged);
    const std::string copy = GameData::RepairedCopyPath();
    ASSERT_FALSE(copy.empty()) << c.what;
    EXPECT_EQ(ReadAll(copy), text) << c.what << ": the copy holds the file byte for byte";
    // Saving writes each key once, so the next load has nothing to repair and makes no copy.
    GameData::SaveData();
    Restart();
    EXPECT_EQ(GameData::Coin(), 15910) << c.what << ": as saved";
    EXPECT_TRUE(GameData::RepairedCopyPath().empty()) << c.what << ": the saved file reads clean";
  }

  // The same key twice in one object: the first is the game's.
  WriteAll(SavePath(), R"({"userData":{"coin":15910,"coin":1}})");
  logged.clear();
  Restart();
  EXPECT_EQ(GameData::Coin(), 15910);
  EXPECT_TRUE(AnyLineHas(logged, R"(repeated key "userData.coin" 2 times; the first value is kept)"))
      << ::testing::PrintToString(logged);
  EXPECT_FALSE(GameData::RepairedCopyPath().empty());
}

TEST_F(DataTest, AnOpeningInProgressOutlivesANullWrittenAfterIt) {
  ChestOpeningRecord opening;
  opening.rewards = {{Quality::Standard, ItemKind::Coin, 0, 60}, {Quality::Rare, ItemKind::Halo, 1, 2}};
  ASSERT_EQ(GameData::BeginChestOpening(opening, 0), 1);
  // Copied by value, because the restart replaces the data this pointer leads to.
  const ChestOpeningRecord begun = *GameData::CurrentChestOpening();
  // The null is a second "chestOpening" key after the real record. Under the rule that the first
  // value wins the record stays; taking the last would lose its rewards.
  const std::string text = OpenEnded(ReadAll(SavePath())) + R"(,"chestOpening":null})";
  WriteAll(SavePath(), text);

  Restart();
  const ChestOpeningRecord* kept = GameData::CurrentChestOpening();
  ASSERT_NE(kept, nullptr) << "the opening in progress must not be dropped";
  EXPECT_EQ(*kept, begun);
  ASSERT_FALSE(GameData::RepairedCopyPath().empty());
  EXPECT_EQ(ReadAll(GameData::RepairedCopyPath()), text);
}

}  // namespace
