/*
 * Plays a number of Freestyle games in which the opponent's side takes each strike, and sums them
 * up as one JSON object. Each game gets its own table and repeats three steps until the board is
 * empty: prepare the turn, plan, strike. Strike counts and planning times are gathered across the
 * games and turned into means, maxima and a distribution at the end.
 */
#include "SoloCommand.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "CoachTurn.h"
#include "OpponentTurn.h"
#include "SimArgs.h"
#include "SimLevels.h"
#include "SimTable.h"
#include "game/GameLogic.h"

namespace {

// Ends a game that never clears the board; it then enters the statistics with 200 strikes.
constexpr int kMaxStrikes = 200;

}  // namespace

void RunSolo(const std::vector<std::string>& args, std::ostream& out) {
  const SimArgs a(args, {"level", "games", "seed", "planner", "coach-budget"}, {});
  const SimPlanner planner = a.Has("planner") ? ParsePlanner(a.String("planner"), "--planner") : SimPlanner::Opponent;
  // The coach needs no level; the opponent does.
  const int level = planner == SimPlanner::Coach && !a.Has("level") ? 99 : ParseLevel(a.String("level"), "--level");
  CoachOptions coach;
  coach.budget = std::chrono::milliseconds(a.Int("coach-budget", 150));
  if (coach.budget.count() < 1) throw UsageError("--coach-budget: give a number of milliseconds of 1 or more");
  const int games = ParseCount(a, "games");
  const std::uint64_t seed = a.Seed(std::nullopt);

  long long strikesSum = 0;
  int strikesMax = 0;
  int unfinished = 0;
  std::map<int, int> distribution;  // strikes -> games
  long long plans = 0;
  double planSum = 0.0;
  double planMax = 0.0;
  for (int game = 0; game < games; ++game) {
    // Each game has its own seed, so a run can be repeated: seed 2 and game 3 give 2000006 + 3 =
    // 2000009. The last argument gives the opponent the first turn.
    SimTable table(Mode::Freestyle, false, seed * 1000003u + static_cast<std::uint64_t>(game),
                   false);
    GameLogic& logic = table.Logic();
    int strikes = 0;
    while (!GameLogic::balls.empty() && strikes < kMaxStrikes) {
      // Comes before planning because it may move pieces off the baseline, and it selects the
      // striker that Strike will use.
      table.PrepareTurn();
      // Strikes stay below 1000, so no two strikes of a run share a seed: seed 2, game 3, strike 4
      // give 2000006 + 3000 + 4 = 2003010.
      coach.seed = seed * 1000003u + static_cast<std::uint64_t>(game) * 1000u + static_cast<std::uint64_t>(strikes);
      const PlannedStrike plan = planner == SimPlanner::Coach ? CoachStrike(logic, coach)
                                                              : PlanStrike(RoleType::AI, level, strikes == 0);
      ++plans;
      planSum += plan.planMicroseconds;
      planMax = std::max(planMax, plan.planMicroseconds);
      const StrikeOutcome outcome = table.Strike(plan.strikerX, plan.impulse);
      ++strikes;
      if (!outcome.cameToRest) break;
      // The opponent keeps the turn whatever the rules said; a decided match
      // plays on, as the board is what is being cleared.
      logic.matchInfo.turnIndex = logic.matchInfo.turns[0]->type == RoleType::AI ? 0 : 1;
    }
    // Read while this game's table still exists, since its destructor resets the shared piece
    // list. Unfinished games count in the mean, the maximum and the distribution too.
    if (!GameLogic::balls.empty()) ++unfinished;
    strikesSum += strikes;
    strikesMax = std::max(strikesMax, strikes);
    ++distribution[strikes];
  }
  nlohmann::json spread = nlohmann::json::object();
  for (const auto& [strikes, count] : distribution) spread[std::to_string(strikes)] = count;
  // Guards the division for a run without a plan; games needs no such guard, as ParseCount returns
  // at least 1.
  const double mean = plans == 0 ? 0.0 : planSum / static_cast<double>(plans);
  const nlohmann::json result = {
      {"games", games},
      {"strikes_mean", std::round(static_cast<double>(strikesSum) / games * 100.0) / 100.0},
      {"strikes_max", strikesMax},
      {"unfinished", unfinished},
      {"strikes_distribution", spread},
      {"plan_us_mean", std::round(mean * 10.0) / 10.0},
      {"plan_us_max", std::round(planMax * 10.0) / 10.0},
  };
  out << result.dump() << '\n';
}
