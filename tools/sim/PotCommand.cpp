#include "PotCommand.h"

#include <cmath>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "SimArgs.h"
#include "SimLevels.h"
#include "SimTable.h"
#include "ai/AI.h"
#include "ai/decision/AIPlanner.h"
#include "engine/base/Random.h"

namespace {

// Spots a puck may start on: inside the cushions by more than a piece, and
// clear of both baselines' striker band so nothing has to be moved first.
constexpr float kReach = 3.6f;
constexpr float kBaselineBand = 0.75f;

engine::Vector3 RandomSpot(engine::Random& random) {
  for (;;) {
    const engine::Vector3 p{random.Range(-kReach, kReach), random.Range(-kReach, kReach), 0.0f};
    if (std::fabs(std::fabs(p.y) - SimTable::kBaselineY) > kBaselineBand) return p;
  }
}

// The best-ranked direct shot the planner proposed (plan.paths is in the
// ranked order), or null.
AILogic::GoalPathPtr BestDirect(const AILogic::PlanResult& plan) {
  for (const AILogic::GoalPathPtr& path : plan.paths)
    if (path->type == PathType::Straight && !path->abandon) return path;
  return nullptr;
}

}  // namespace

void RunPot(const std::vector<std::string>& args, std::ostream& out) {
  const SimArgs a(args, {"level", "tries", "seed", "shot"}, {});
  const int level = ParseLevel(a.String("level"), "--level");
  const int tries = ParseCount(a, "tries");
  const std::uint64_t seed = a.Seed(1);
  // planner: the shot the planner chooses; direct: its best direct shot,
  // struck with the same force and clamp, whatever the ranking preferred.
  const std::string shot = a.Has("shot") ? a.String("shot") : "planner";
  if (shot != "planner" && shot != "direct")
    throw UsageError("--shot: '" + shot + "' is neither planner nor direct");
  const bool direct = shot == "direct";

  // The layouts come from their own stream, so the set is the same at every level.
  engine::Random layouts(seed);
  int pocketed = 0;
  int fouls = 0;
  int noDirect = 0;  // tries without a direct shot on offer (not struck)
  std::map<std::string, int> chosen;
  for (int i = 0; i < tries; ++i) {
    const std::vector<BallConfig> layout = {{BallType::Black, RandomSpot(layouts)}};
    SimTable table(Mode::Carrom, false, seed * 1000003u + static_cast<std::uint64_t>(i),
                   false, &layout);
    table.PrepareTurn();
    AILogic::AI::level = level;
    AILogic::PlanResult plan = AILogic::AIPlanner::PlanTurn(false);
    if (direct) {
      const AILogic::GoalPathPtr path = BestDirect(plan);
      if (!path) {
        ++noDirect;
        continue;
      }
      plan.chosen = path;
      plan.force = path->SetForce();
      plan.swingPosX = path->SwingPosX();
    }
    if (plan.chosen) ++chosen[PathTypeName(plan.chosen->type)];
    const StrikeOutcome outcome = table.Strike(plan.swingPosX, AILogic::AIPlanner::StrikeImpulse(plan));
    pocketed += outcome.pocketed > 0 ? 1 : 0;
    fouls += outcome.foul ? 1 : 0;
  }
  nlohmann::json result = {
      {"shot", shot},
      {"tries", tries},
      {"pocketed", pocketed},
      {"rate", std::round(static_cast<double>(pocketed) / tries * 1000.0) / 1000.0},
      {"fouls", fouls},
      {"chosen", chosen},
  };
  if (direct) result["no_direct"] = noDirect;
  out << result.dump() << '\n';
}
