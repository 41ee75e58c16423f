#include "SoloCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "OpponentTurn.h"
#include "SimArgs.h"
#include "SimLevels.h"
#include "SimTable.h"
#include "game/GameLogic.h"

namespace {

constexpr int kMaxStrikes = 200;

}  // namespace

void RunSolo(const std::vector<std::string>& args, std::ostream& out) {
  const SimArgs a(args, {"level", "games", "seed"}, {});
  const int level = ParseLevel(a.String("level"), "--level");
  const int games = ParseCount(a, "games");
  const std::uint64_t seed = a.Seed(std::nullopt);

  long long strikesSum = 0;
  int strikesMax = 0;
  int unfinished = 0;
  for (int game = 0; game < games; ++game) {
    SimTable table(Mode::Freestyle, false, seed * 1000003u + static_cast<std::uint64_t>(game),
                   false);
    GameLogic& logic = table.Logic();
    int strikes = 0;
    while (!GameLogic::balls.empty() && strikes < kMaxStrikes) {
      table.PrepareTurn();
      const PlannedStrike plan = PlanStrike(RoleType::AI, level, strikes == 0);
      const StrikeOutcome outcome = table.Strike(plan.strikerX, plan.impulse);
      ++strikes;
      if (!outcome.cameToRest) break;
      // The opponent keeps the turn whatever the rules said; a decided match
      // plays on, as the board is what is being cleared.
      logic.matchInfo.turnIndex = logic.matchInfo.turns[0]->type == RoleType::AI ? 0 : 1;
    }
    if (!GameLogic::balls.empty()) ++unfinished;
    strikesSum += strikes;
    strikesMax = std::max(strikesMax, strikes);
  }
  const nlohmann::json result = {
      {"games", games},
      {"strikes_mean", std::round(static_cast<double>(strikesSum) / games * 100.0) / 100.0},
      {"strikes_max", strikesMax},
      {"unfinished", unfinished},
  };
  out << result.dump() << '\n';
}
