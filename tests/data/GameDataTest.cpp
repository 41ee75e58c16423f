// GameData's operations on a real data folder: first start, currencies and
// their events, profile, experience, statistics, the daily reset, stakes
// and names.

#include <nlohmann/json.hpp>

#include <regex>

#include "DataTestSupport.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "engine/base/Random.h"
#include "engine/prefs/Preferences.h"

namespace {

using data_testing::DataTest;
using nlohmann::json;

// Runs GameData against a save file and a preferences store, and checks each operation in memory,
// in the file and in the events it raises. SavedFile parses what is on disk now, while Restart
// makes GameData load it afresh. Init runs the daily reset and has to come before matches are
// counted; a staked match is then entered, started with GamePlay and ended with GameOver. Values
// written through data() or stats() change memory only, so a test calls SaveData where the file
// must hold them. The stake and the practice flag are shared through ShareClass.
class GameDataTest : public DataTest {
 protected:
  json SavedFile() const { return json::parse(ReadAll(SavePath())); }
};

TEST_F(GameDataTest, FirstStartWritesTheDefaultsAndRunsTheDailyReset) {
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  GameData::Init();
  const json saved = SavedFile();
  EXPECT_EQ(saved["userData"], json::parse(R"({"coin":1000,"gem":10,"level":1,"exp":0})"));
  EXPECT_EQ(saved["stats"]["chestCount"], 2);
  // The default tree starts this count at 2, so 0 shows that the reset ran after the defaults were
  // made. The chest count above is not touched by it.
  EXPECT_EQ(saved["stats"]["dailyChestCount"], 0);
  EXPECT_TRUE(std::regex_match(saved["userInfo"]["userName"].get<std::string>(), std::regex("Guest[0-9A-F]{5}")));
  const json& strikers = saved["equipData"]["strikers"];
  EXPECT_EQ(strikers[0], json::parse(R"({"count":0,"unlock":true,"level":1,"force":1,"aim":1,"time":1})"));
  EXPECT_EQ(strikers[1]["unlock"], false);
  // The second puck is checked because the first two start unlocked, unlike the strikers, where
  // only the first does.
  EXPECT_EQ(saved["equipData"]["pucks"][1]["unlock"], true);
  EXPECT_EQ(saved["equipData"]["boards"][0]["unlock"], true);
  EXPECT_EQ(saved["equipData"]["halos"][0]["unlock"], true);
  EXPECT_EQ(engine::Prefs().GetInt("FirstEnterGame"), 1);
  // Written month first and with the time at zero, whatever the time of day was.
  EXPECT_EQ(engine::Prefs().GetString("DailyUpdateKey"), "03/05/2026 00:00:00");
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(GameDataTest, CurrencySettersClampSaveAndAnnounce) {
  std::vector<std::pair<std::string, int>> heard;
  EventManager::StartListening("CoinChange", EventCallback<int>(this, "coin", [&](int v) {
                                 // The file is already current when listeners run.
                                 EXPECT_EQ(SavedFile()["userData"]["coin"], GameData::Coin());
                                 heard.emplace_back("coin", v);
                               }));
  EventManager::StartListening("GemChange", EventCallback<int>(this, "gem", [&](int v) { heard.emplace_back("gem", v); }));
  GameData::SetCoin(750);
  // The balance is held at 0, but listeners are told the raw -20. The next 5 coins therefore make
  // 5 and not -15.
  GameData::SetCoin(-20);
  GameData::SetGem(4);
  EXPECT_TRUE(GameData::AddCoinData(5));
  EXPECT_TRUE(GameData::AddGemData(6));
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"coin", 750}, {"coin", -20}, {"gem", 4}}))
      << "the adders are silent";
  EXPECT_EQ(GameData::Coin(), 5);
  // 4 set and 6 added: the adder saves although it raises no event.
  EXPECT_EQ(SavedFile()["userData"]["gem"], 10);
}

TEST_F(GameDataTest, ProfileChangesAreSavedAndSurviveARestart) {
  int avatarEvents = 0;
  EventManager::StartListening("AvatarChange", EventCallback<>(this, "avatar", [&] { ++avatarEvents; }));
  GameData::SetAvatarIndex(7);
  GameData::SetFrameIndex(2);
  GameData::SetUserName("Ravi");
  GameData::SetSound(false);
  GameData::SetStrikerIndex(3);
  GameData::SetHaloIndex(1);
  // This edits the live list through a reference, which saves nothing by itself, hence the
  // SaveData that follows.
  GameData::UnlockAvatar().push_back(30);
  GameData::SaveData();
  // The avatar and the frame were both changed, yet the event came once.
  EXPECT_EQ(avatarEvents, 1);
  EXPECT_EQ(GameData::Avatar(), "Sprites/Avatar/7");
  EXPECT_EQ(GameData::Frame(), "Sprites/Frame/2");

  Restart();
  EXPECT_EQ(GameData::AvatarIndex(), 7);
  EXPECT_EQ(GameData::FrameIndex(), 2);
  EXPECT_EQ(GameData::UserName(), "Ravi");
  EXPECT_FALSE(GameData::Sound());
  // Never set here: it must keep its default of true beside a sound switched off, so the two flags
  // cannot be mixed up unnoticed.
  EXPECT_TRUE(GameData::Notification());
  EXPECT_EQ(GameData::StrikerIndex(), 3);
  EXPECT_EQ(GameData::HaloIndex(), 1);
  EXPECT_EQ(GameData::UnlockAvatar().back(), 30);
}

TEST_F(GameDataTest, UserNameIsHeldToItsLengthNeverCutInsideACharacter) {
  // The limit counts characters, not bytes: a name of two-byte or four-byte characters keeps as
  // many of them as one of plain letters.
  const int cap = static_cast<int>(GameData::kMaxUserNameLength);
  const auto repeat = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  };
  const struct {
    std::string given, kept;
  } cases[] = {
      {"Ravi", "Ravi"},
      {repeat("a", cap), repeat("a", cap)},
      {repeat("a", cap + 1), repeat("a", cap)},
      {std::string(1000000, 'x'), repeat("x", cap)},
      {repeat("é", cap + 5), repeat("é", cap)},
      {repeat("✓", cap - 1) + "ab", repeat("✓", cap - 1) + "a"},
      {repeat("😀", cap + 1), repeat("😀", cap)},
      // Broken bytes become U+FFFD, as the file would store them: one per
      // broken sequence, each counted as a character.
      {"Zoë\xff", "Zoë\uFFFD"},
      {repeat("\xE2\x82", cap + 10), repeat("\uFFFD", cap)},
      {"a\xC0\x80" "b", "a\uFFFD\uFFFDb"},  // an overlong form is not UTF-8
      {"", ""},
  };
  // Each name is checked as set and again as loaded. With cap - 1 ticks before "ab", the "a" takes
  // the last place and the "b" is cut.
  for (const auto& c : cases) {
    GameData::SetUserName(c.given);
    // Only the first 40 bytes go into the message, as one of the names is a million characters
    // long.
    EXPECT_EQ(GameData::UserName(), c.kept) << c.given.substr(0, 40);
    Restart();
    EXPECT_EQ(GameData::UserName(), c.kept) << "as saved";
    EXPECT_TRUE(GameData::RepairedCopyPath().empty()) << "a name set in the game reads back clean";
  }
}

TEST_F(GameDataTest, PlayerFirstAlternatesStartingWithTrue) {
  EXPECT_TRUE(GameData::PlayerFirst());
  EXPECT_FALSE(GameData::PlayerFirst());
  EXPECT_TRUE(GameData::PlayerFirst());
  // The third call answered true and the file holds true: what is stored is the answer just given,
  // and the next call turns it over.
  EXPECT_EQ(SavedFile()["userInfo"]["first"], true);
}

TEST_F(GameDataTest, AddExpGainsAtMostOneLevelPerCall) {
  struct Case {
    int level, exp, add, wantLevel, wantExp;
  };
  // The cases fix the thresholds: 100 at level 1, 125 at level 2 and 2525 at level 98. At level 99
  // it is 9999, since 9990 + 25 leaves 16 and the level stays.
  const Case cases[] = {
      {1, 0, 1000, 2, 900},  // the surplus waits for the next call
      {1, 0, 99, 1, 99},     {1, 99, 1, 2, 0},    {2, 0, 125, 3, 0},
      {98, 2500, 25, 99, 0}, {99, 9990, 25, 99, 16},  // the top level still consumes its threshold
  };
  for (const Case& c : cases) {
    // Planted directly, so no case depends on where the one before it ended.
    GameData::data().userData.level = c.level;
    GameData::data().userData.exp = c.exp;
    GameData::AddExp(c.add);
    EXPECT_EQ(GameData::Level(), c.wantLevel) << c.level << "+" << c.add;
    EXPECT_EQ(GameData::data().userData.exp, c.wantExp) << c.level << "+" << c.add;
    EXPECT_EQ(SavedFile()["userData"]["exp"], c.wantExp);
  }
  GameData::data().userData = UserData{};
  GameData::AddExp(1000);
  // Adding nothing still runs the level check: the first call left level 2 with 900, and 900 - 125
  // = 775 at level 3.
  GameData::AddExp(0);
  EXPECT_EQ(GameData::Level(), 3) << "the kept surplus counts from the next call";
  EXPECT_EQ(GameData::data().userData.exp, 775);
}

TEST_F(GameDataTest, MatchStatisticsOnWinThenLossAndNoneInPractice) {
  GameData::Init();
  GameData::SetPledge(3);  // pot 5000
  GameData::SetCoin(20000);
  // Each match is entered for its stake before its table starts.
  const auto play = [](bool win) {
    GameData::EnterStakedMatch(ShareClass::pledge, 0);
    EventManager::TriggerEvent("GamePlay");
    EventManager::TriggerEvent("GameOver", win);
  };
  play(true);
  Stats expected;
  expected.played = 1;
  expected.won = 1;
  expected.winStreak = 1;
  expected.bestWinStreak = 1;
  // The pot of 5000 less the player's own fee of 2500.
  expected.winnings = 2500;
  expected.dailyChestCount = 0;
  expected.dailyChestDay = "2026-03-05";
  expected.stakeInPlay = 5000;  // no settlement ran: the pot is still in play
  EXPECT_EQ(GameData::stats(), expected);

  // A loss ends the winning run but leaves the wins, the best run and the winnings alone. The
  // stake in play stays 5000: entering again replaces the unsettled pot and does not add to it.
  play(false);
  expected.played = 2;
  expected.winStreak = 0;
  expected.failStreak = 1;
  EXPECT_EQ(GameData::stats(), expected);
  EXPECT_EQ(SavedFile()["stats"]["failStreak"], 1);

  // Only the stake changes in what is expected: forfeiting counts as neither a match nor another
  // loss.
  GameData::ForfeitStakedMatch();
  expected.stakeInPlay = 0;
  ShareClass::isPractice = true;
  EventManager::TriggerEvent("GamePlay");
  EventManager::TriggerEvent("GameOver", true);
  EXPECT_EQ(GameData::stats(), expected);

  // Init again (a second splash) must not double the counting.
  ShareClass::isPractice = false;
  GameData::Init();
  GameData::EnterStakedMatch(ShareClass::pledge, 0);
  EventManager::TriggerEvent("GamePlay");
  // Two matches were counted and practice added none, so this one is the third. Counting twice
  // after the second Init would give 4.
  EXPECT_EQ(GameData::stats().played, 3);
}

TEST_F(GameDataTest, DailyResetRunsOnAnotherDate) {
  GameData::Init();
  engine::Prefs().SetInt("DailyFreePack", 1);
  GameData::stats().dailyChestCount = 3;
  GameData::SaveData();

  const struct {
    engine::DateTime now;
    bool resets;
  } cases[] = {
      {{2026, 3, 5, 23, 59, 59}, false},  // later the same day
      {{2026, 3, 4, 9, 0, 0}, true},      // the device date moved back a day
      {{2026, 3, 4, 10, 0, 0}, false},
      {{2027, 3, 4, 10, 0, 0}, true},  // same day and month, another year
  };
  // The order of the cases matters: each date is compared with the one the round before left
  // stored. On 4 March the 9:00 start resets, so the one at 10:00 does not.
  for (const auto& c : cases) {
    clock->Set(c.now);
    Restart();
    GameData::Init();
    EXPECT_EQ(GameData::stats().dailyChestCount == 0, c.resets) << c.now.ToIso();
    EXPECT_EQ(engine::Prefs().HasKey("DailyFreePack"), !c.resets) << c.now.ToIso();
    // Puts the count and the mark back, so that the next round can show whether they were cleared.
    GameData::stats().dailyChestCount = 3;
    GameData::SaveData();
    engine::Prefs().SetInt("DailyFreePack", 1);
  }
  EXPECT_EQ(engine::Prefs().GetString("DailyUpdateKey"), "03/04/2027 00:00:00");
  // A stored date that does not parse is another day for the marks; the
  // quick chests' day is the save file's own.
  engine::Prefs().SetString("DailyUpdateKey", "yesterday");
  Restart();
  GameData::Init();
  EXPECT_FALSE(engine::Prefs().HasKey("DailyFreePack"));
  EXPECT_EQ(engine::Prefs().GetString("DailyUpdateKey"), "03/04/2027 00:00:00");
  // The clock still shows the same day, so its own count of 3 stays although the mark was deleted.
  EXPECT_EQ(GameData::stats().dailyChestCount, 3);
}

TEST_F(GameDataTest, StakesRecommendationAndLabels) {
  GameData::SetPledge(11);
  EXPECT_EQ(ShareClass::pledgeIndex, 11);
  EXPECT_EQ(ShareClass::pledge, 2000000);
  EXPECT_EQ(ShareClass::pledgeStr, "2M");
  GameData::SetPledge(12);  // no such tier: logged, nothing changes
  EXPECT_EQ(ShareClass::pledgeIndex, 11);
  EXPECT_EQ(logged.size(), 1u);

  // 1999 and 2000 lie on either side of a step. An empty balance still gets tier 0, and however
  // large the balance, the answer stops at 11, the last tier.
  const struct {
    int coins, tier;
  } recommend[] = {{0, 0}, {1000, 0}, {1999, 0}, {2000, 1}, {4000, 2}, {100000, 6}, {4000000, 11}, {99999999, 11}};
  for (const auto& c : recommend) {
    GameData::data().userData.coin = c.coins;
    EXPECT_EQ(GameData::PledgeRecommend(), c.tier) << c.coins;
  }

  // Thousands and millions are divided out and a decimal shows only when there is one: 2500 gives
  // 2.5K, 2000 gives 2K. Below 1000 the number stands without a letter.
  const struct {
    float amount;
    const char* label;
  } labels[] = {{2500000, "2.5M"}, {2000, "2K"}, {400, "400"}, {2500, "2.5K"}, {1000000, "1M"},
                {999, "999"},      {200, "200"}, {250000, "250K"}, {0, "0"}};
  for (const auto& c : labels) EXPECT_EQ(GameData::GetPledgeStr(c.amount), c.label) << c.amount;
}

TEST_F(GameDataTest, GuestNamesAlwaysHaveFiveHexDigits) {
  const std::regex form("Guest[0-9A-F]{5}");
  for (int i = 0; i < 2000; ++i) {
    const std::string name = GameData::GetRandomPlayerName();
    ASSERT_TRUE(std::regex_match(name, form)) << name;
    // The digits are hexadecimal but the bounds are decimal. The lowest value, 10000, is 2710 in
    // hex, so it needs a leading zero to fill five digits; the highest, 99998, is 1869E.
    const int value = std::stoi(name.substr(5), nullptr, 16);
    ASSERT_GE(value, 10000);
    ASSERT_LT(value, 99999);
  }
}

TEST_F(GameDataTest, RandomNamesComeFromTheListOrAreGuests) {
  // Fixture list: alice, Bob, 7seas, zoe (empty lines dropped).
  const std::set<std::string> allowed = {"alice", "Alice", "bob", "Bob", "7seas", "zoe", "Zoe"};
  std::set<std::string> seen;
  int guests = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string name = GameData::GetRandomName();
    if (name.rfind("Guest", 0) == 0) {
      ++guests;
      continue;
    }
    ASSERT_EQ(allowed.count(name), 1u) << name;
    seen.insert(name);
  }
  // About 1000 draws fall on four names, so each spelling of a letter name is due some 125 times
  // and a missing one is no matter of luck.
  EXPECT_EQ(seen, allowed) << "both cases of each letter name, digits untouched";
  // Half of 2000 is 1000 and the standard deviation is about 22, so a margin of 150 will
  // practically never fail by chance.
  EXPECT_GT(guests, 850);
  EXPECT_LT(guests, 1150);
}

}  // namespace
