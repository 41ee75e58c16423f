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

}  // namespace

void RunPot(const std::vector<std::string>& args, std::ostream& out) {
  const SimArgs a(args, {"level", "tries", "seed"}, {});
  const int level = ParseLevel(a.String("level"), "--level");
  const int tries = ParseCount(a, "tries");
  const long long seed = a.Int("seed", 1);
  if (seed < 0) throw UsageError("--seed: " + a.String("seed") + " is negative");

  // The layouts come from their own stream, so the set is the same at every level.
  engine::Random layouts(static_cast<std::uint64_t>(seed));
  int pocketed = 0;
  int fouls = 0;
  std::map<std::string, int> chosen;
  for (int i = 0; i < tries; ++i) {
    const std::vector<BallConfig> layout = {{BallType::Black, RandomSpot(layouts)}};
    SimTable table(Mode::Carrom, false, static_cast<std::uint64_t>(seed) * 1000003u + static_cast<std::uint64_t>(i),
                   false, &layout);
    table.PrepareTurn();
    AILogic::AI::level = level;
    const AILogic::PlanResult plan = AILogic::AIPlanner::PlanTurn(false);
    if (plan.chosen) ++chosen[PathTypeName(plan.chosen->type)];
    const StrikeOutcome outcome = table.Strike(plan.swingPosX, AILogic::AIPlanner::StrikeImpulse(plan));
    pocketed += outcome.pocketed > 0 ? 1 : 0;
    fouls += outcome.foul ? 1 : 0;
  }
  const nlohmann::json result = {
      {"tries", tries},
      {"pocketed", pocketed},
      {"rate", std::round(static_cast<double>(pocketed) / tries * 1000.0) / 1000.0},
      {"fouls", fouls},
      {"chosen", chosen},
  };
  out << result.dump() << '\n';
}
