#include "DuelCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "CoachTurn.h"
#include "OpponentTurn.h"
#include "SimArgs.h"
#include "SimLevels.h"
#include "SimTable.h"
#include "game/GameLogic.h"

namespace {

// A match the planner cannot finish in this many strikes is reported as
// unfinished rather than run on: real matches end in well under a hundred.
constexpr int kMaxStrikes = 400;

struct DuelOptions {
  Mode mode = Mode::Carrom;
  int levelA = 1;  // the bottom side
  int levelB = 1;  // the top side
  int matches = 1;
  std::uint64_t seed = 1;
  bool six = false;
  SimPlanner plannerA = SimPlanner::Opponent;
  SimPlanner plannerB = SimPlanner::Opponent;
  CoachOptions coach;
};

struct DuelTally {
  int matches = 0;
  int winsA = 0;
  int winsB = 0;
  int unfinished = 0;
  long long shots = 0;
  long long fouls = 0;  // strikes the rules called at least one foul on
  long long strikerPocketed = 0;
  long long pocketed = 0;
  std::map<std::string, long long> foulKeys;   // foul message key -> fouls called
  std::map<std::string, long long> paths;      // chosen kind of shot -> strikes
  std::map<std::string, long long> foulPaths;  // chosen kind of shot -> fouled strikes
  long long plans = 0;
  double planSum = 0.0;
  double planMax = 0.0;
  // Decision time per side (bottom, top).
  long long sidePlans[2] = {0, 0};
  double sidePlanSum[2] = {0.0, 0.0};
};

DuelOptions ReadOptions(const std::vector<std::string>& args) {
  const SimArgs a(args, {"mode", "levels", "matches", "seed", "planner-a", "planner-b", "coach-budget"}, {"six"});
  DuelOptions o;
  o.mode = a.GetMode();
  if (a.Has("planner-a")) o.plannerA = ParsePlanner(a.String("planner-a"), "--planner-a");
  if (a.Has("planner-b")) o.plannerB = ParsePlanner(a.String("planner-b"), "--planner-b");
  o.coach.budget = std::chrono::milliseconds(a.Int("coach-budget", 150));
  if (o.coach.budget.count() < 1) throw UsageError("--coach-budget: give a number of milliseconds of 1 or more");
  // A coach side still names a level in --levels; the coach does not use it.
  const std::string levels = a.String("levels");
  const std::size_t comma = levels.find(',');
  if (comma == std::string::npos) throw UsageError("--levels: '" + levels + "' is not two levels A,B");
  o.levelA = ParseLevel(levels.substr(0, comma), "--levels");
  o.levelB = ParseLevel(levels.substr(comma + 1), "--levels");
  o.matches = ParseCount(a, "matches");
  o.seed = a.Seed(std::nullopt);
  o.six = a.Has("six");
  return o;
}

// One match; true when the rules decided it.
bool PlayMatch(const DuelOptions& o, int index, DuelTally& tally) {
  const bool bottomFirst = index % 2 == 0;
  // Each match its own stream, so a match's result does not hang on the ones before it.
  SimTable table(o.mode, o.six, o.seed * 1000003u + static_cast<std::uint64_t>(index), bottomFirst);
  GameLogic& logic = table.Logic();
  for (int strike = 0; strike < kMaxStrikes && !logic.gameOver; ++strike) {
    table.PrepareTurn();
    const RoleType mover = table.Mover();
    const bool bottom = mover == RoleType::Player;
    const SimPlanner planner = bottom ? o.plannerA : o.plannerB;
    CoachOptions coach = o.coach;
    coach.seed = o.seed * 1000003u + static_cast<std::uint64_t>(index) * 1000u + static_cast<std::uint64_t>(strike);
    const PlannedStrike plan = planner == SimPlanner::Coach
                                   ? CoachStrike(logic, coach)
                                   : PlanStrike(mover, bottom ? o.levelA : o.levelB, strike == 0);
    ++tally.sidePlans[bottom ? 0 : 1];
    tally.sidePlanSum[bottom ? 0 : 1] += plan.planMicroseconds;
    ++tally.plans;
    tally.planSum += plan.planMicroseconds;
    tally.planMax = std::max(tally.planMax, plan.planMicroseconds);
    const StrikeOutcome outcome = table.Strike(plan.strikerX, plan.impulse);
    ++tally.shots;
    tally.fouls += outcome.foul ? 1 : 0;
    tally.strikerPocketed += outcome.strikerPocketed ? 1 : 0;
    tally.pocketed += outcome.pocketed;
    ++tally.paths[plan.pathType];
    if (outcome.foul) ++tally.foulPaths[plan.pathType];
    for (const std::string& key : outcome.foulKeys) ++tally.foulKeys[key];
    if (!outcome.cameToRest) break;
  }
  if (!logic.gameOver) return false;
  (logic.playerWon ? tally.winsA : tally.winsB) += 1;
  return true;
}

double SideMean(const DuelTally& tally, int side) {
  if (tally.sidePlans[side] == 0) return 0.0;
  return std::round(tally.sidePlanSum[side] / static_cast<double>(tally.sidePlans[side]) * 10.0) / 10.0;
}

}  // namespace

void RunDuel(const std::vector<std::string>& args, std::ostream& out) {
  const DuelOptions o = ReadOptions(args);
  DuelTally tally;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < o.matches; ++i) {
    ++tally.matches;
    if (!PlayMatch(o, i, tally)) ++tally.unfinished;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double mean = tally.plans == 0 ? 0.0 : tally.planSum / static_cast<double>(tally.plans);
  const nlohmann::json result = {
      {"matches", tally.matches},
      {"wins", {tally.winsA, tally.winsB}},
      {"unfinished", tally.unfinished},
      {"shots", tally.shots},
      {"fouls", tally.fouls},
      {"foul_keys", tally.foulKeys},
      {"striker_pocketed", tally.strikerPocketed},
      {"pocketed", tally.pocketed},
      {"paths", tally.paths},
      {"foul_paths", tally.foulPaths},
      {"plan_us_mean", std::round(mean * 10.0) / 10.0},
      {"plan_us_max", std::round(tally.planMax * 10.0) / 10.0},
      {"plan_us_mean_sides", {SideMean(tally, 0), SideMean(tally, 1)}},
      {"seconds", std::round(seconds * 1000.0) / 1000.0},
  };
  out << result.dump() << '\n';
}
