// carrom-sim shot, end to end: arguments in, one JSON object out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "ShotCommand.h"
#include "SimArgs.h"

namespace {

nlohmann::json Shot(const std::vector<std::string>& args) {
  std::ostringstream out;
  RunShot(args, out);
  return nlohmann::json::parse(out.str());
}

TEST(SimShot, StraightShotPocketsThePuckAndTheRulesJudgeIt) {
  // A white puck on the line from the baseline centre to the top right
  // pocket; with a second white puck left the player keeps the turn.
  const auto result = Shot({"--mode", "carrom", "--layout", "0;-2;1;0;2;2.34;0.565;0;2;-3;2;0;1;3;-2;0", "--striker-x",
                            "0", "--dir", "4.68,8.13", "--power", "1"});
  ASSERT_EQ(result["pocketed"].size(), 1u);
  EXPECT_EQ(result["pocketed"][0]["type"], "White");
  EXPECT_EQ(result["pocketed"][0]["pocket"], 1);
  EXPECT_EQ(result["foul"], nullptr);
  EXPECT_EQ(result["turn"], "kept");
  EXPECT_EQ(result["scores"]["player"], 1);
  EXPECT_EQ(result["pieces"].size(), 3u);
  EXPECT_FALSE(result["striker"]["pocketed"]);
  EXPECT_LE(result["rest_time"].get<double>(), 8.0);
  EXPECT_FALSE(result["game_over"]);
  EXPECT_EQ(result["winner"], nullptr);
}

TEST(SimShot, StandardBreakFromEitherSide) {
  for (const char* side : {"player", "ai"}) {
    SCOPED_TRACE(side);
    const float dy = std::string(side) == "player" ? 1.0f : -1.0f;
    const auto result = Shot({"--mode", "freestyle", "--six", "--striker-x", "0", "--dir", "0," + std::to_string(dy),
                              "--power", "1", "--side", side});
    EXPECT_EQ(result["pieces"].size() + result["pocketed"].size(), 13u);
    EXPECT_LE(result["rest_time"].get<double>(), 8.0);
  }
}

TEST(SimShot, MalformedArgumentsAreNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<std::string> base = {"--mode", "carrom", "--striker-x", "0", "--dir", "0,1", "--power", "1"};
  const auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  const Case cases[] = {
      {{"--striker-x", "0", "--dir", "0,1", "--power", "1"}, "--mode is required"},
      {{"--mode", "snooker", "--striker-x", "0", "--dir", "0,1", "--power", "1"}, "--mode: 'snooker'"},
      {with({"--layout", "2;0;1"}), "--layout: layout group 1"},
      {with({"--six", "--layout", "2;0;1;0"}), "exclude each other"},
      {with({"--side", "left"}), "--side: 'left'"},
      {with({"--seed", "x"}), "--seed: 'x' is no whole number"},
      {with({"--bogus"}), "unknown option --bogus"},
      {{"--mode", "carrom", "--striker-x", "3.1", "--dir", "0,1", "--power", "1"}, "off the baseline"},
      {{"--mode", "carrom", "--striker-x", "0", "--dir", "0;1", "--power", "1"}, "--dir: '0;1'"},
      {{"--mode", "carrom", "--striker-x", "0", "--dir", "0,0", "--power", "1"}, "no length"},
      {{"--mode", "carrom", "--striker-x", "0", "--dir", "1e38,1e38", "--power", "1"}, "--dir: '1e38,1e38'"},
      {with({"--seed", "-5"}), "--seed: '-5' is negative"},
      {with({"--layout", "2;1;1;0;2;1.2;1.2;0"}), "--layout: layout group 2 \"2;1.2;1.2;0\": overlaps group 1"},
      {{"--mode", "carrom", "--striker-x", "0", "--dir", "0,1", "--power", "1.5"}, "--power: 1.5 is not in 0..1"},
      {{"--mode", "carrom", "--layout", "1;0.2;-3.4;0", "--striker-x", "0", "--dir", "0,1", "--power", "1"},
       "overlaps piece 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      Shot(c.args);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
