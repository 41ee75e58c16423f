// The shot coach as a planner of carrom-sim's solo and duel commands.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DuelCommand.h"
#include "SimArgs.h"
#include "SoloCommand.h"

namespace {

// Works for either command because both share the argument list and output stream signature. The
// output must be a single JSON document, as anything else makes the parse throw and fails the
// test. A UsageError passes through untouched, which the unknown planner test relies on.
nlohmann::json RunSim(void (*command)(const std::vector<std::string>&, std::ostream&),
                   const std::vector<std::string>& args) {
  std::ostringstream out;
  command(args, out);
  return nlohmann::json::parse(out.str());
}

TEST(SimCoach, ClearsAFreestyleBoardAlone) {
  const nlohmann::json result = RunSim(RunSolo, {"--planner", "coach", "--games", "1", "--seed", "1", "--coach-budget", "40"});
  EXPECT_EQ(result["unfinished"], 0);
  EXPECT_GT(result["strikes_mean"].get<double>(), 1.0);
  // One game yields one strike count, so the distribution holds a single entry.
  EXPECT_EQ(result["strikes_distribution"].size(), 1u);
  EXPECT_GT(result["plan_us_mean"].get<double>(), 0.0);
}

TEST(SimCoach, PlaysOneSideOfADuel) {
  const nlohmann::json result = RunSim(RunDuel, {"--mode", "discpool", "--levels", "1,1", "--planner-a", "coach", "--matches",
                                             "1", "--seed", "2", "--coach-budget", "20"});
  EXPECT_EQ(result["matches"], 1);
  // The coach is named for side a alone, so its tally and the timing at index 0 show that it
  // really planned.
  EXPECT_GT(result["paths"]["Coach"].get<int>(), 0);
  EXPECT_GT(result["plan_us_mean_sides"][0].get<double>(), 0.0);
}

TEST(SimCoach, NamesAnUnknownPlanner) {
  try {
    RunSim(RunSolo, {"--planner", "oracle", "--games", "1", "--seed", "1"});
    FAIL() << "no error";
  } catch (const UsageError& error) {
    // The message must quote both the option and the rejected value.
    EXPECT_NE(std::string(error.what()).find("--planner: 'oracle'"), std::string::npos) << error.what();
  }
  EXPECT_THROW(RunSim(RunSolo, {"--planner", "coach", "--games", "1", "--seed", "1", "--coach-budget", "0"}), UsageError);
}

}  // namespace
