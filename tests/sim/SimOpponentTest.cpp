// carrom-sim duel, solo, plan and pot end to end: arguments in, one JSON object out.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DuelCommand.h"
#include "PlanCommand.h"
#include "PotCommand.h"
#include "SimArgs.h"
#include "SoloCommand.h"
#include "OpponentTurn.h"
#include "SimTable.h"
#include "ai/AI.h"
#include "ai/decision/AIPlanner.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/table/LayoutText.h"

namespace {

using Command = std::function<void(const std::vector<std::string>&, std::ostream&)>;

nlohmann::json RunCommand(const Command& command, const std::vector<std::string>& args) {
  std::ostringstream out;
  command(args, out);
  return nlohmann::json::parse(out.str());
}

// Everything but the wall-clock figures.
nlohmann::json Outcome(nlohmann::json result) {
  result.erase("plan_us_mean");
  result.erase("plan_us_max");
  result.erase("plan_us_mean_sides");
  result.erase("seconds");
  return result;
}

TEST(SimDuel, AFixedSeedPlaysTheSameMatchesEveryRun) {
  const std::vector<std::string> args = {"--mode", "carrom", "--levels", "99,1", "--matches", "2", "--seed", "7"};
  const nlohmann::json first = RunCommand(RunDuel, args);
  const nlohmann::json second = RunCommand(RunDuel, args);
  EXPECT_EQ(Outcome(first), Outcome(second));
  EXPECT_EQ(first["matches"], 2);
  const int decided = first["wins"][0].get<int>() + first["wins"][1].get<int>();
  EXPECT_EQ(decided + first["unfinished"].get<int>(), 2);
  // Both sides strike: a match takes more than one strike per side.
  EXPECT_GT(first["shots"].get<int>(), 4);
  EXPECT_GT(first["pocketed"].get<int>(), 0);
  EXPECT_GE(first["plan_us_max"].get<double>(), first["plan_us_mean"].get<double>());

  // The breakdowns add up: every strike has a kind of shot, each match one
  // break, every fouled strike at least one key.
  long long kinds = 0;
  for (const auto& [kind, count] : first["paths"].items()) kinds += count.get<long long>();
  EXPECT_EQ(kinds, first["shots"].get<long long>());
  EXPECT_EQ(first["paths"]["Opening"], 2);
  long long fouledKinds = 0;
  for (const auto& [kind, count] : first["foul_paths"].items()) {
    EXPECT_TRUE(first["paths"].contains(kind)) << kind;
    fouledKinds += count.get<long long>();
  }
  EXPECT_EQ(fouledKinds, first["fouls"].get<long long>());
  long long keys = 0;
  for (const auto& [key, count] : first["foul_keys"].items()) keys += count.get<long long>();
  EXPECT_GE(keys, first["fouls"].get<long long>());
  EXPECT_LE(first["striker_pocketed"].get<long long>(), first["shots"].get<long long>());
}

TEST(SimDuel, EveryModePlaysToAnEnd) {
  for (const char* mode : {"carrom", "freestyle", "discpool"}) {
    SCOPED_TRACE(mode);
    const nlohmann::json result =
        RunCommand(RunDuel, {"--mode", mode, "--levels", "50,50", "--matches", "1", "--seed", "3", "--six"});
    EXPECT_EQ(result["unfinished"], 0);
  }
}

TEST(SimSolo, TheOpponentClearsAFreestyleBoardAlone) {
  const nlohmann::json result = RunCommand(RunSolo, {"--level", "99", "--games", "1", "--seed", "5"});
  EXPECT_EQ(result["games"], 1);
  EXPECT_EQ(result["unfinished"], 0);
  // Nineteen pieces need at least a handful of strikes.
  EXPECT_GE(result["strikes_mean"].get<double>(), 4.0);
  EXPECT_LE(result["strikes_max"].get<int>(), 200);
}

// A black puck on the line from the top baseline's centre to the bottom
// right pocket, alone on the board.
const char* const kLonePuck = "1;1.5;-1.5;0";

TEST(SimPlan, ALonePuckInFrontOfAPocketIsPushedByTheIsolatedPieceWeight) {
  // The push of a lonely own piece, weighted 1.25 when the other side has
  // no lonely piece, outranks the pot (see docs/opponent.md).
  const nlohmann::json result =
      RunCommand(RunPlan, {"--mode", "carrom", "--layout", kLonePuck, "--level", "99", "--seed", "1"});
  ASSERT_FALSE(result["chosen"].is_null());
  const nlohmann::json& chosen = result["paths"][result["chosen"].get<std::size_t>()];
  EXPECT_EQ(chosen["type"], "Scatter");
  EXPECT_TRUE(chosen["pocket"].is_null());
  EXPECT_FALSE(chosen["abandoned"]);
  ASSERT_EQ(chosen["pieces"].size(), 1u);
  EXPECT_EQ(chosen["pieces"][0]["type"], "Black");
  EXPECT_GT(chosen["value"].get<double>(), 1.0);
  for (const auto& path : result["paths"]) EXPECT_TRUE(path.contains("striker_x"));
}

// Struck as the planner would play it, the best direct shot on the lone
// puck's layout pockets it.
TEST(SimPlan, TheBestDirectShotOnALonePuckPocketsIt) {
  LayoutParseResult parsed = ParseLayout(kLonePuck);
  ASSERT_TRUE(parsed.Ok());
  SimTable table(Mode::Carrom, false, 1, false, &parsed.configs);
  table.PrepareTurn();
  AILogic::AI::level = 99;
  AILogic::PlanResult plan = AILogic::AIPlanner::PlanTurn(false);
  const auto direct = std::find_if(plan.paths.begin(), plan.paths.end(), [](const AILogic::GoalPathPtr& path) {
    return path->type == PathType::Straight && !path->abandon && path->pv > 0.0f;
  });
  ASSERT_NE(direct, plan.paths.end());
  plan.chosen = *direct;
  plan.force = plan.chosen->SetForce();
  plan.swingPosX = plan.chosen->SwingPosX();
  const StrikeOutcome outcome = table.Strike(plan.swingPosX, AILogic::AIPlanner::StrikeImpulse(plan));
  EXPECT_EQ(outcome.pocketed, 1);
  EXPECT_FALSE(outcome.foul);
}

// Alone on a Freestyle board, a puck whose only pot is a cut the striker
// would pass by: the opponent used to choose that pot turn after turn and
// leave the piece where it was.
TEST(SimPlan, TheChosenShotMovesAPieceThatOnlyAGrazingPotReaches) {
  LayoutParseResult parsed = ParseLayout("2;4.08738;3.05587;0");
  ASSERT_TRUE(parsed.Ok());
  SimTable table(Mode::Freestyle, false, 1, false, &parsed.configs);
  table.PrepareTurn();
  const PlannedStrike plan = PlanStrike(RoleType::AI, 99, false);
  const StrikeOutcome outcome = table.Strike(plan.strikerX, plan.impulse);
  if (outcome.pocketed == 0) {
    ASSERT_EQ(GameLogic::balls.size(), 1u);
    EXPECT_GT(engine::Vector3::Distance(GameLogic::balls[0]->LocalPosition(), parsed.configs[0].pos), 0.1f);
  }
}

TEST(SimPlan, AnEmptyBoardStillGetsAShot) {
  // The opponent never stalls: with nothing to aim at it plays the fallback.
  const nlohmann::json result = RunCommand(RunPlan, {"--mode", "carrom", "--layout", "", "--level", "20"});
  ASSERT_FALSE(result["chosen"].is_null());
  EXPECT_TRUE(result["paths"][result["chosen"].get<std::size_t>()]["pieces"].empty());
}

TEST(SimPot, TheDirectShotIsStruckWhateverTheRankingPrefers) {
  const nlohmann::json planner = RunCommand(RunPot, {"--level", "99", "--tries", "6", "--seed", "1"});
  const nlohmann::json direct =
      RunCommand(RunPot, {"--level", "99", "--tries", "6", "--seed", "1", "--shot", "direct"});
  EXPECT_EQ(planner["shot"], "planner");
  EXPECT_FALSE(planner.contains("no_direct"));
  EXPECT_EQ(direct["shot"], "direct");
  // A lone puck off the baselines always has a clear line to some pocket.
  EXPECT_EQ(direct["no_direct"], 0);
  ASSERT_EQ(direct["chosen"].size(), 1u);
  EXPECT_EQ(direct["chosen"]["Straight"], 6);
  EXPECT_GT(direct["pocketed"].get<int>(), 0);
}

struct BadArgs {
  const char* name;
  Command command;
  std::vector<std::string> args;
  const char* named;  // what the error must name
};

TEST(SimOpponentArgs, MalformedArgumentsAreNamed) {
  const std::vector<BadArgs> cases = {
      {"duel without levels", RunDuel, {"--mode", "carrom", "--matches", "1", "--seed", "1"}, "--levels"},
      {"duel one level", RunDuel, {"--mode", "carrom", "--levels", "5", "--matches", "1", "--seed", "1"}, "--levels"},
      {"duel level 0", RunDuel, {"--mode", "carrom", "--levels", "0,5", "--matches", "1", "--seed", "1"}, "--levels"},
      {"duel level 100", RunDuel, {"--mode", "carrom", "--levels", "5,100", "--matches", "1", "--seed", "1"},
       "--levels"},
      {"duel no matches", RunDuel, {"--mode", "carrom", "--levels", "5,5", "--matches", "0", "--seed", "1"},
       "--matches"},
      {"duel no seed", RunDuel, {"--mode", "carrom", "--levels", "5,5", "--matches", "1"}, "--seed"},
      {"duel bad mode", RunDuel, {"--mode", "pool", "--levels", "5,5", "--matches", "1", "--seed", "1"}, "--mode"},
      {"duel stray option", RunDuel, {"--mode", "carrom", "--levels", "5,5", "--matches", "1", "--seed", "1", "--x"},
       "--x"},
      {"solo level text", RunSolo, {"--level", "high", "--games", "1", "--seed", "1"}, "--level"},
      {"solo games", RunSolo, {"--level", "5", "--games", "-2", "--seed", "1"}, "--games"},
      {"solo negative seed", RunSolo, {"--level", "5", "--games", "1", "--seed", "-1"}, "--seed"},
      {"plan bad layout", RunPlan, {"--mode", "carrom", "--layout", "1;2", "--level", "5"}, "--layout"},
      {"plan no layout", RunPlan, {"--mode", "carrom", "--level", "5"}, "--layout"},
      {"plan no level", RunPlan, {"--mode", "carrom", "--layout", "1;0;0;0"}, "--level"},
      {"pot unknown shot", RunPot, {"--level", "5", "--tries", "1", "--shot", "bank"}, "--shot"},
      {"pot shot without value", RunPot, {"--level", "5", "--tries", "1", "--shot"}, "--shot"},
  };
  for (const BadArgs& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    try {
      c.command(c.args, out);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
    EXPECT_TRUE(out.str().empty());
  }
}

}  // namespace
