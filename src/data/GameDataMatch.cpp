// GameData: level, statistics, stakes, names and the match bookkeeping.

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/AnalyticsManager.h"
#include "data/GameData.h"
#include "data/GameDataState.h"
#include "data/NameList.h"
#include "data/SaturatingInt.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextResources.h"
#include "engine/base/ShortestNumber.h"

using game_data_detail::GetState;

namespace {

const std::vector<std::string>& OpponentNames() {
  auto& state = GetState();
  if (!state.names) {
    const engine::AssetPaths paths(state.assetsDirectory);
    const auto text = engine::TextResources(paths).LoadText("english_name");
    state.names = text ? ParseNameList(*text) : std::vector<std::string>{};
    if (state.names->empty()) engine::LogWarning("english_name holds no names; opponents get guest names");
  }
  return *state.names;
}

// The shortest decimal that reads back as the same float, never in
// exponent form: 2.5, 2, 1.234567.
std::string ShortestDecimal(float value) {
  return engine::ShortestFixedText(value);
}

void Count(int& counter) { counter = saturating::Add(counter, 1); }

}  // namespace

// --- Level and statistics

int GameData::Level() { return data().userData.level; }

void GameData::AddExp(int exp) {
  UserData& user = data().userData;
  user.exp = std::max(0, saturating::Add(user.exp, exp));
  const int threshold = ShareClass::UpgradeExp(std::clamp(user.level, 1, ShareClass::kMaxLevel));
  if (user.exp >= threshold) {
    user.exp -= threshold;
    if (user.level < ShareClass::kMaxLevel) ++user.level;
  }
  SaveData();
}

Stats& GameData::stats() { return data().stats; }

// --- Stakes

void GameData::SetPledge(int index) {
  if (index < 0 || index >= ShareClass::kPledgeTiers) {
    engine::LogError("SetPledge: stake tier " + std::to_string(index) + " does not exist (0 to 11); keeping tier " +
                     std::to_string(ShareClass::pledgeIndex));
    return;
  }
  const auto tier = static_cast<std::size_t>(index);
  ShareClass::pledgeIndex = index;
  ShareClass::pledge = ShareClass::pledges[tier];
  ShareClass::pledgeStr = ShareClass::pledgeStrs[tier];
}

int GameData::PledgeRecommend() {
  const int quarter = Coin() / 4;
  for (int i = ShareClass::kPledgeTiers - 1; i >= 0; --i) {
    if (quarter >= ShareClass::pledges[static_cast<std::size_t>(i)] / 2) return i;
  }
  return 0;
}

std::string GameData::GetPledgeStr(float pledge) {
  if (pledge >= 1000000.0f) return ShortestDecimal(pledge / 1000000.0f) + "M";
  if (pledge >= 1000.0f) return ShortestDecimal(pledge / 1000.0f) + "K";
  return ShortestDecimal(pledge);
}

// --- Names

std::string GameData::GetRandomPlayerName() {
  char text[16];
  std::snprintf(text, sizeof text, "Guest%05X", static_cast<unsigned>(engine::GameRandom().Range(10000, 99999)));
  return text;
}

std::string GameData::GetRandomName() {
  engine::Random& random = engine::GameRandom();
  if (random.Range(0.0f, 100.0f) < 50.0f) return GetRandomPlayerName();
  const auto& names = OpponentNames();
  if (names.empty()) return GetRandomPlayerName();
  std::string name = names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))];
  // Real players type their names either way; the list is mixed on purpose
  // and so is what we show.
  char& initial = name[0];
  if (random.Range(0.0f, 100.0f) < 60.0f) {
    if (initial >= 'a' && initial <= 'z') initial = static_cast<char>(initial - 'a' + 'A');
  } else if (initial >= 'A' && initial <= 'Z') {
    initial = static_cast<char>(initial - 'A' + 'a');
  }
  return name;
}

// --- Match bookkeeping

namespace {

// The win and loss statistics of one decided match for `pot`, with their
// analytics (the results are sent after the save). Winnings are the coins
// won: the opponent's half of the pot.
void RecordResult(Stats& s, bool win, int pot) {
  if (win) {
    AnalyticsManager::LevelPassed();
    s.winnings = saturating::Add(s.winnings, pot / 2);
    Count(s.won);
    Count(s.winStreak);
    if (s.bestWinStreak < s.winStreak) s.bestWinStreak = s.winStreak;
    // The streak a result ends: a win ends the losing run.
    AnalyticsManager::GameResultStreak(false);
    s.failStreak = 0;
  } else {
    Count(s.failStreak);
    AnalyticsManager::GameResultStreak(true);
    s.winStreak = 0;
  }
}

void SendResult(bool win) {
  AnalyticsManager::GameResultTotal(win);
  AnalyticsManager::GameResultModeBet(win);
}

}  // namespace

// Only a match entered for a stake counts: its fee was taken when it
// started, so the pot is in play until its settlement. A table without one
// (practice, or opened straight from the command line) was never a match
// against the opponent for the economy, and leaves the statistics and the
// analytics as they were.
void GameData::OnGameOver(bool win) {
  if (ShareClass::isPractice) return;
  auto& state = GetState();
  // The settlement (or an earlier report of this decision) kept it.
  if (state.resultRecorded || StakeInPlay() == 0) return;
  state.resultRecorded = true;
  RecordResult(stats(), win, StakeInPlay());
  SaveData();
  SendResult(win);
}

// --- Staked matches

bool GameData::EnterStakedMatch(int pot, int exp) {
  UserData& user = data().userData;
  const int fee = pot / 2;
  // A fee the balance cannot cover would buy the whole pot for less.
  if (pot < 0 || user.coin < fee) return false;
  user.coin -= fee;
  stats().stakeInPlay = pot;
  // AddExp saves: the fee, the pot in play and the experience in one write.
  AddExp(std::max(0, exp));
  EventManager::TriggerEvent("CoinChange", user.coin);
  return true;
}

int GameData::StakeInPlay() { return stats().stakeInPlay; }

GameData::Settlement GameData::SettleStakedMatch(bool win, int exp, const std::function<void()>& recordChest) {
  Settlement result;
  result.levelBefore = Level();
  result.levelAfter = result.levelBefore;
  auto& state = GetState();
  Stats& s = stats();
  const int pot = s.stakeInPlay;
  if (pot <= 0) {
    // Nothing staked, or settled before: the "GameOver" that follows must
    // not count it either.
    state.resultRecorded = true;
    return result;
  }
  const bool counted = !ShareClass::isPractice && !state.resultRecorded;
  if (counted) RecordResult(s, win, pot);
  state.resultRecorded = true;
  result.paid = true;
  if (win) {
    UserData& user = data().userData;
    user.coin = saturating::Add(user.coin, pot);
    result.coins = pot;
    if (recordChest) {
      recordChest();
      result.chestEarned = true;
    }
  }
  s.stakeInPlay = 0;
  AddExp(std::max(0, exp));  // saves everything above at once
  result.levelAfter = Level();
  if (counted) SendResult(win);
  return result;
}

void GameData::ForfeitStakedMatch() {
  if (stats().stakeInPlay == 0) return;
  stats().stakeInPlay = 0;
  SaveData();
}

void GameData::OnGamePlay() {
  // Practice tables are two people on one device: no match against the
  // opponent to count (the practice scene reports its own start).
  if (ShareClass::isPractice) return;
  GetState().resultRecorded = false;
  // A table without a stake in play is not a match against the opponent
  // (see OnGameOver): nothing to count, no bet to report.
  if (StakeInPlay() == 0) return;
  Count(stats().played);
  SaveData();
  AnalyticsManager::GameModeBetSelect();
}
