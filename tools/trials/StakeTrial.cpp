// The staked-match trial: the real game plays a loop of staked matches, won
// through test mode, and is killed (SIGKILL) at a random moment of it; the
// saved data must then hold exactly what the loop paid, and the next start
// must forfeit a pot left in play and move nothing else.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StakeScript.h"
#include "Trials.h"
#include "core/ShareClass.h"
#include "engine/prefs/FileSystem.h"
#include "engine/prefs/PrefsFormat.h"

namespace trials {
namespace {

// The loop always takes the first stake: a pot of 400, a fee of 200.
constexpr long long kPot = 400;
constexpr long long kFee = kPot / 2;
constexpr long long kFirstCoins = 1000;
constexpr long long kEntryExp = 15;  // an entry from the matching screen (a rematch's grants none)
constexpr long long kWinExp = 25;
constexpr long long kFirstChests = 2;  // a new player's row
constexpr long long kOpenSlots = 3;
constexpr int kEpisodes = 2;
constexpr int kRematches = 2;
// After the mark is written, a wall-clock pause of up to this before the
// kill, so kills also land between the frames and inside saves.
constexpr int kMaxKillDelayMicroseconds = 40000;
constexpr auto kMarkTimeout = std::chrono::seconds(240);
constexpr auto kRestartTimeout = std::chrono::seconds(120);
constexpr const char* kMarkFile = "mark.png";

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Folders {
  fs::path data, work;
};

// What the trial checks in data.json.
struct Saved {
  bool present = false;  // no file yet: a fresh folder
  bool whole = false;
  std::string problem;
  nlohmann::json json;
  long long coin = kFirstCoins, won = 0, played = 0, stake = 0, totalExp = 0;
};

long long TotalExp(long long level, long long exp) {
  long long total = exp;
  for (long long l = 1; l < level && l < ShareClass::kMaxLevel; ++l)
    total += ShareClass::UpgradeExp(static_cast<int>(l));
  return total;
}

bool Number(const nlohmann::json& json, const char* group, const char* key, long long& out) {
  const auto g = json.find(group);
  if (g == json.end() || !g->is_object()) return false;
  const auto v = g->find(key);
  if (v == g->end() || !v->is_number_integer()) return false;
  out = v->get<long long>();
  return true;
}

Saved ReadSaved(const Folders& folders) {
  Saved saved;
  const fs::path path = folders.data / "data.json";
  std::error_code error;
  if (!fs::exists(path, error)) return saved;
  saved.present = true;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    saved.problem = "cannot be read";
    return saved;
  }
  saved.json = nlohmann::json::parse(text.str(), nullptr, false);
  if (saved.json.is_discarded() || !saved.json.is_object()) {
    saved.problem = "is not whole JSON (" + std::to_string(text.str().size()) + " bytes)";
    return saved;
  }
  long long level = 1, exp = 0;
  if (!Number(saved.json, "userData", "coin", saved.coin) || !Number(saved.json, "stats", "won", saved.won) ||
      !Number(saved.json, "stats", "played", saved.played) ||
      !Number(saved.json, "stats", "stakeInPlay", saved.stake) || !Number(saved.json, "userData", "level", level) ||
      !Number(saved.json, "userData", "exp", exp)) {
    saved.problem = "lacks a coin, level, exp, won, played or stakeInPlay";
    return saved;
  }
  saved.totalExp = TotalExp(level, exp);
  saved.whole = true;
  return saved;
}

// Files the game keeps beside one it could not take as it stood.
int SetAsideCopies(const Folders& folders) {
  int count = 0;
  std::error_code error;
  for (fs::directory_iterator entry(folders.data, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.find(".corrupt-") != std::string::npos || name.find(".repaired-") != std::string::npos) ++count;
  }
  return count;
}

// The chests in the slot row's preference entry; -1 when there is none
// that reads.
long long RowChests(const Folders& folders) {
  std::string text, error;
  if (engine::RealFileSystem().Read((folders.data / "prefs.json").string(), text, error) != engine::ReadStatus::Ok)
    return -1;
  const engine::ParsedPrefs prefs = engine::ParsePrefs(text);
  if (!prefs.ok || !prefs.entries.contains("ChestDataSaveKey") || !prefs.entries["ChestDataSaveKey"].is_string())
    return -1;
  const auto row = nlohmann::json::parse(prefs.entries["ChestDataSaveKey"].get<std::string>(), nullptr, false);
  if (row.is_discarded() || !row.is_object() || !row.contains("chests") || !row["chests"].is_array()) return -1;
  return static_cast<long long>(row["chests"].size());
}

// The game's first start on a folder is one whose preferences lack the
// mark of an earlier start.
bool FirstStart(const Folders& folders) {
  std::string text, error;
  if (engine::RealFileSystem().Read((folders.data / "prefs.json").string(), text, error) != engine::ReadStatus::Ok)
    return true;
  const engine::ParsedPrefs prefs = engine::ParsePrefs(text);
  return !prefs.ok || !prefs.entries.contains("FirstEnterGame");
}

pid_t StartGame(const Options& options, const Folders& folders, const std::string& script, std::uint64_t seed) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (::chdir(folders.work.c_str()) != 0) _exit(127);
  const int log = ::open("game.log", O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (log >= 0) {
    ::dup2(log, STDOUT_FILENO);
    ::dup2(log, STDERR_FILENO);
  }
  ::setenv("CARROM_OFFLINE", "1", 1);
  const std::string dataDir = folders.data.string();
  const std::string seedText = std::to_string(seed);
  std::vector<const char*> argv = {options.game.c_str(), "--headless", "--data-dir", dataDir.c_str(), "--test-mode",
                                   "--seed",             seedText.c_str(), "--script", script.c_str(), nullptr};
  ::execv(options.game.c_str(), const_cast<char* const*>(argv.data()));
  _exit(127);
}

// The PNG's last chunk is there: the game has finished writing the mark.
bool MarkWritten(const fs::path& path) {
  static const std::array<unsigned char, 8> kEnd = {0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const auto size = static_cast<long long>(in.tellg());
  if (size < static_cast<long long>(kEnd.size())) return false;
  in.seekg(size - static_cast<long long>(kEnd.size()));
  std::array<unsigned char, 8> tail{};
  in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
  return in.good() && tail == kEnd;
}

std::string ExitText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// Waits for the game's end; kills it after `timeout`. False on a time-out.
bool WaitForEnd(pid_t pid, Clock::duration timeout, int& status) {
  const auto end = Clock::now() + timeout;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::string LogTail(const Folders& folders) {
  std::ifstream in(folders.work / "game.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string tail;
  for (std::size_t i = lines.size() > 5 ? lines.size() - 5 : 0; i < lines.size(); ++i) tail += "\n  " + lines[i];
  return tail;
}

struct Figures {
  std::array<int, static_cast<std::size_t>(StakePhase::Count)> kills{};
  int afterDecline = 0, potInPlay = 0, forfeited = 0, wins = 0;
  int torn = 0, coinsOff = 0, paidTwice = 0, expOff = 0, restartMoved = 0, chestsOff = 0, gameFailed = 0;
  int Violations() const { return torn + coinsOff + paidTwice + expOff + restartMoved + chestsOff + gameFailed; }
};

void Fault(int& counter, int round, const std::string& what) {
  ++counter;
  std::fprintf(stderr, "stake: round %d: %s\n", round, what.c_str());
}

// The kill's data against the data the round started from.
void CheckKilled(const Saved& before, const Saved& after, int round, Figures& figures) {
  const long long won = after.won - before.won;
  const long long played = after.played - before.played;
  const bool inPlay = after.stake > 0;
  if (after.stake != 0 && after.stake != kPot)
    Fault(figures.coinsOff, round, "the pot in play is " + std::to_string(after.stake) + ", not 0 or 400");
  // Every table decides at most once, and each won table pays once.
  if (won < 0 || won > played)
    Fault(figures.paidTwice, round,
          std::to_string(won) + " wins recorded for " + std::to_string(played) + " tables started");
  const long long expected = before.coin + kFee * won - (inPlay ? kFee : 0);
  if (after.coin != expected)
    Fault(after.coin > expected ? figures.paidTwice : figures.coinsOff, round,
          "coins " + std::to_string(after.coin) + " after " + std::to_string(won) + " wins" +
              (inPlay ? " and a pot in play" : "") + ", expected " + std::to_string(expected));
  // Experience: 25 a win and 15 an entry from the matching screen. Which
  // entries were rematches depends on the opponent's answers, so the
  // count of matching entries is bounded, not known: at least one once a
  // fee was taken (each run begins at Home), at most one a table or pot.
  const long long entryExp = after.totalExp - before.totalExp - kWinExp * won;
  const long long entries = played + (inPlay ? 1 : 0);
  const bool anyEntry = entries > 0;
  if (entryExp < 0 || entryExp % kEntryExp != 0 || entryExp / kEntryExp > entries ||
      (anyEntry && entryExp == 0) || (!anyEntry && entryExp != 0))
    Fault(figures.expOff, round,
          "experience moved by " + std::to_string(after.totalExp - before.totalExp) + " for " + std::to_string(won) +
              " wins and " + std::to_string(entries) + " entries");
  figures.wins += static_cast<int>(won);
  if (inPlay) ++figures.potInPlay;
}

// The next start: a pot left in play is forfeited, and nothing else moves.
void CheckRestart(const Saved& killed, const Saved& restarted, int round, Figures& figures) {
  nlohmann::json expected = killed.json;
  if (killed.stake > 0) expected["stats"]["stakeInPlay"] = 0;
  if (restarted.json != expected) {
    std::string moved;
    for (const char* group : {"userData", "stats"})
      for (const auto& [key, value] : expected[group].items()) {
        const nlohmann::json now = restarted.json.value(group, nlohmann::json::object()).value(key, nlohmann::json());
        if (now != value) moved += std::string(" ") + group + "." + key + " " + value.dump() + "->" + now.dump();
      }
    Fault(figures.restartMoved, round,
          "the next start changed the data:" + (moved.empty() ? std::string(" (other fields)") : moved));
  } else if (killed.stake > 0) {
    ++figures.forfeited;
  }
}

struct RoundPlan {
  double at = 0.0;  // the mark, in game seconds of the script's waits
  StakeMark where;
  std::uint64_t gameSeed = 0;
};

// One kill and the next start; false when the trial cannot go on.
bool PlayRound(const Options& options, const Folders& folders, std::mt19937_64& random, int round, Saved& before,
               RoundPlan& plan, Figures& figures) {
  const fs::path mark = folders.work / kMarkFile;
  const std::string loopScript = (folders.work / "loop.txt").string();
  const std::string restartScript = (folders.work / "restart.txt").string();
  // Enough turns of the stake list to bring the 400 stake back to the
  // middle from the tier the coins will recommend by the last entry.
  const long long richest = before.coin + kFee * (kEpisodes * (1 + kRematches));
  int turns = 1;
  for (std::size_t tier = 1; tier < ShareClass::pledges.size(); ++tier)
    if (richest / 4 >= ShareClass::pledges[tier] / 2) turns = static_cast<int>(tier) + 1;
  const StakeScript script = PlanStakeScript(random, kEpisodes, kRematches, turns, FirstStart(folders));
  plan.at = std::uniform_real_distribution<double>(0.0, script.waitTime)(random);
  std::ofstream(loopScript) << StakeScriptText(script, plan.at, kMarkFile, plan.where);
  std::error_code error;
  fs::remove(mark, error);

  plan.gameSeed = random() % 1000000;
  const pid_t game = StartGame(options, folders, loopScript, plan.gameSeed);
  if (game < 0) {
    Fault(figures.gameFailed, round, "cannot start the game");
    return false;
  }
  int status = 0;
  bool ended = false;
  const auto giveUp = Clock::now() + kMarkTimeout;
  while (!MarkWritten(mark) && !ended && Clock::now() <= giveUp) {
    ended = ::waitpid(game, &status, WNOHANG) == game;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (ended || !MarkWritten(mark)) {
    if (!ended) {
      ::kill(game, SIGKILL);
      ::waitpid(game, &status, 0);
    }
    Fault(figures.gameFailed, round,
          ended ? "the game ended (" + ExitText(status) + ") before the kill:" + LogTail(folders)
                : "the game did not reach its mark in time");
    return false;
  }
  ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, kMaxKillDelayMicroseconds)(random)));
  ::kill(game, SIGKILL);
  ::waitpid(game, &status, 0);

  const Saved killed = ReadSaved(folders);
  if (!killed.whole && (killed.present || !killed.problem.empty())) {
    Fault(figures.torn, round, "data.json " + killed.problem);
    return false;
  }
  if (SetAsideCopies(folders) > 0) {
    Fault(figures.torn, round, "a data file was set aside as unreadable");
    return false;
  }
  // A kill before the first save leaves a fresh folder: nothing to check.
  const Saved& killedOrFresh = killed.present ? killed : before;
  if (killed.present) CheckKilled(before, killed, round, figures);
  // A cycle after a declined rematch idles on the result screen.
  const long long tables = killedOrFresh.played - before.played + (killedOrFresh.stake > 0 ? 1 : 0);
  const bool declined = plan.where.inRematchCycle && tables < plan.where.tablesBefore;
  declined ? ++figures.afterDecline : ++figures.kills[static_cast<std::size_t>(plan.where.phase)];

  const pid_t restart = StartGame(options, folders, restartScript, random() % 1000000);
  if (restart < 0) {
    Fault(figures.gameFailed, round, "cannot start the game");
    return false;
  }
  if (!WaitForEnd(restart, kRestartTimeout, status) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Fault(figures.gameFailed, round, "the next start ended with " + ExitText(status) + ":" + LogTail(folders));
    return false;
  }
  const Saved restarted = ReadSaved(folders);
  if (killed.present && !restarted.whole) {
    Fault(figures.torn, round, "data.json after the next start " + restarted.problem);
    return false;
  }
  if (SetAsideCopies(folders) > 0) {
    Fault(figures.torn, round, "the next start set a data file aside as unreadable");
    return false;
  }
  if (killed.present) CheckRestart(killed, restarted, round, figures);
  // The loop never opens a chest: the row holds the two it starts with and
  // one chest a win, until its three open slots are full. A win whose
  // chest a kill lost, or a chest added twice, shows here.
  if (restarted.whole) {
    const long long chests = RowChests(folders);
    const long long expected = std::min<long long>(kOpenSlots, kFirstChests + restarted.won);
    if (chests != expected)
      Fault(figures.chestsOff, round,
            "the slot row holds " + std::to_string(chests) + " chests after " + std::to_string(restarted.won) +
                " wins, expected " + std::to_string(expected));
  }
  if (restarted.whole) before = restarted;
  return true;
}

}  // namespace

int StakedMatches(const Options& options) {
  std::mt19937_64 random(options.seed);
  Figures figures;
  Folders folders{fs::path(options.folder) / "data", fs::path(options.folder) / "work"};
  fs::create_directories(folders.data);
  fs::create_directories(folders.work);
  // The rating prompt is taken as seen: it comes up on the way Home at a
  // moment the script cannot foresee, and its rule cuts rematches short.
  std::ofstream(folders.data / "prefs.json") << "{\n  \"HasRate\": 1\n}\n";
  std::ofstream(folders.work / "restart.txt") << "wait 1\n";

  Saved before;
  int round = 0;
  for (; round < options.rounds; ++round) {
    const int violationsBefore = figures.Violations();
    RoundPlan plan;
    const bool goOn = PlayRound(options, folders, random, round, before, plan, figures);
    if (figures.Violations() > violationsBefore)
      std::fprintf(stderr,
                   "stake: round %d ran --seed %llu and was to be killed %.2f s of game time into its waits (%s)\n",
                   round, static_cast<unsigned long long>(plan.gameSeed), plan.at, StakePhaseName(plan.where.phase));
    if (!goOn) break;
  }

  // Every fee taken is paid back twice by a win or lost to a forfeit.
  const long long expected = kFirstCoins + kFee * (before.won - figures.forfeited);
  if (before.present && before.coin != expected)
    Fault(figures.coinsOff, round, "coins " + std::to_string(before.coin) + " at the end, expected " +
                                       std::to_string(expected) + " (1000 + 200 x (" + std::to_string(before.won) +
                                       " wins - " + std::to_string(figures.forfeited) + " forfeits))");

  std::string byPhase;
  for (std::size_t p = 0; p < figures.kills.size(); ++p)
    byPhase += std::string(p == 0 ? "" : ", ") + StakePhaseName(static_cast<StakePhase>(p)) + " " +
               std::to_string(figures.kills[p]);
  std::printf("stake: %d rounds, kills by phase (%s, after a declined rematch %d), %d wins paid, %d kills with a "
              "pot in play, %d forfeited at the next start, %d torn files, %d coin counts off, %d pots paid twice, "
              "%d experience off, %d next starts that moved more, %d slot rows off, %d game runs that failed\n",
              round, byPhase.c_str(), figures.afterDecline, figures.wins, figures.potInPlay, figures.forfeited,
              figures.torn, figures.coinsOff, figures.paidTwice, figures.expOff, figures.restartMoved,
              figures.chestsOff, figures.gameFailed);
  return figures.Violations();
}

}  // namespace trials
