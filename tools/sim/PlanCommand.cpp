/*
 * Plans one turn on a given layout and prints the proposals and the choice as one line of JSON,
 * without striking. The arguments are checked first, then a table is built and the planner is run
 * on it.
 */
#include "PlanCommand.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "SimArgs.h"
#include "SimLevels.h"
#include "SimTable.h"
#include "ai/AI.h"
#include "ai/decision/AIPlanner.h"
#include "game/table/LayoutText.h"

namespace {

using nlohmann::json;

const char* TypeName(BallType type) {
  switch (type) {
    case BallType::Queen: return "Queen";
    case BallType::Black: return "Black";
    case BallType::White: return "White";
    case BallType::Cue: return "Cue";
  }
  return "Unknown";
}

// Four decimals: 0.123456 becomes 1234.56, rounds to 1235 and gives 0.1235. Widening to double
// first keeps float noise out of the printed digits.
double Rounded(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

json PieceJson(const AILogic::BallPtr& ball) { return {{"type", TypeName(ball->type)}, {"index", ball->index}}; }

json PathJson(const AILogic::GoalPath& path) {
  json pieces = json::array();
  const AILogic::BallPtr hit = path.HitBall();
  const AILogic::BallPtr goal = path.GoalBall();
  if (hit) pieces.push_back(PieceJson(hit));
  // When the piece struck first is also the one to be pocketed, it is listed once.
  if (goal && goal != hit) pieces.push_back(PieceJson(goal));
  return {{"type", PathTypeName(path.type)},
          {"pieces", pieces},
          {"pocket", path.hole ? json(path.hole->index) : json(nullptr)},
          {"striker_x", Rounded(path.SwingPosX())},
          {"value", Rounded(path.pv)},
          {"abandoned", path.abandon}};
}

}  // namespace

void RunPlan(const std::vector<std::string>& args, std::ostream& out) {
  const SimArgs a(args, {"mode", "layout", "level", "seed"}, {});
  const Mode mode = a.GetMode();
  LayoutParseResult parsed = ParseLayout(a.String("layout"));
  if (!parsed.Ok()) throw UsageError("--layout: " + parsed.error);
  const int level = ParseLevel(a.String("level"), "--level");
  const std::uint64_t seed = a.Seed(1);

  // PlanTurn is given no board, so the table has to exist before it is called and outlive the
  // reading of the plan.
  const SimTable table(mode, false, seed, false, &parsed.configs);
  AILogic::AI::level = level;
  const AILogic::PlanResult plan = AILogic::AIPlanner::PlanTurn(false);
  json paths = json::array();
  json chosen = nullptr;
  for (std::size_t i = 0; i < plan.paths.size(); ++i) {
    paths.push_back(PathJson(*plan.paths[i]));
    // Matched by pointer, so two proposals with equal values are not confused.
    if (plan.paths[i] == plan.chosen) chosen = i;
  }
  // The fallback may be chosen without being among the proposals.
  if (plan.chosen && chosen.is_null()) {
    paths.push_back(PathJson(*plan.chosen));
    // With three proposals at 0 to 2, the fallback is appended as 3. With no choice at all,
    // "chosen" stays null.
    chosen = plan.paths.size();
  }
  out << json{{"paths", paths}, {"chosen", chosen}}.dump() << '\n';
}
