// carrom-sim shot, end to end: arguments in, one JSON object out.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ShotCommand.h"
#include "SimArgs.h"

namespace {

// Runs the command in-process and parses what it wrote. The parse throws on trailing text, so it
// also proves that the output is exactly one JSON value. Nothing is caught here: a UsageError from
// RunShot reaches the caller, which the malformed-argument test relies on.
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
  // A layout is made of groups of four: the kind (0 queen, 1 black, 2 white), x, y and a field
  // that is 0 throughout. The first white is halfway from the baseline centre (0, -3.5) to the
  // pocket at (4.68, 4.63): x = 4.68 / 2 = 2.34 and y = -3.5 + 8.13 / 2 = 0.565.
  ASSERT_EQ(result["pocketed"].size(), 1u);
  EXPECT_EQ(result["pocketed"][0]["type"], "White");
  EXPECT_EQ(result["pocketed"][0]["pocket"], 1);
  // A const json may be indexed only by keys it holds, so foul and winner have to be written out
  // as null rather than left out.
  EXPECT_EQ(result["foul"], nullptr);
  EXPECT_EQ(result["turn"], "kept");
  EXPECT_EQ(result["scores"]["player"], 1);
  // Four pieces were laid out and one dropped; the list holds just those still on the board.
  EXPECT_EQ(result["pieces"].size(), 3u);
  EXPECT_FALSE(result["striker"]["pocketed"]);
  EXPECT_LE(result["rest_time"].get<double>(), 8.0);
  EXPECT_FALSE(result["game_over"]);
  EXPECT_EQ(result["winner"], nullptr);
}

TEST(SimShot, StandardBreakFromEitherSide) {
  for (const char* side : {"player", "ai"}) {
    SCOPED_TRACE(side);
    // The ai breaks from the top baseline, so its shot points down the board.
    const float dy = std::string(side) == "player" ? 1.0f : -1.0f;
    const auto result = Shot({"--mode", "freestyle", "--six", "--striker-x", "0", "--dir", "0," + std::to_string(dy),
                              "--power", "1", "--side", side});
    // How the break scatters is left open, but the two lists together have to account for all 13
    // pieces, whether or not one drops.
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
  // Appends to a valid command line, so that the added options are the one thing wrong. Cases that
  // drop or change a base option spell out the whole line instead.
  const auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  // Each message is a fragment that the error text has to contain. In the overlap case the pieces
  // are 0.2 × √2 ≈ 0.28 apart, while two of them need 0.56. In the 1e38 case each number fits a
  // float but its square does not, so a length worked out in float would be infinite.
  const Case cases[] = {
      {{"--striker-x", "0", "--dir", "0,1", "--power", "1"}, "--mode is required"},
      {{"--mode", "snooker", "--striker-x", "0", "--dir", "0,1", "--power", "1"}, "--mode: 'snooker'"},
      {with({"--layout", "2;0;1"}), "--layout: layout group 1"},
      {with({"--state", "queen=maybe"}), "--state: 'queen=maybe' is none of on, off"},
      {with({"--state", "scores=1"}), "--state: 'scores=1' needs two whole numbers"},
      {with({"--state", "scores=-1,0"}), "needs two whole numbers from 0 to 1000"},
      {with({"--state", "turn=ai"}), "--state: 'turn=ai' has an unknown key"},
      {with({"--state", "queen=on;queen=off"}), "repeats queen"},
      {with({"--state", "scored-player=white"}), "Freestyle's records"},
      {with({"--layout", "0;0;0;0", "--state", "queen=pending-ai"}), "the layout puts it on"},
      {with({"--layout", "2;0;0;0", "--state", "queen=on"}), "the layout has no queen"},
      {{"--mode", "discpool", "--striker-x", "0", "--dir", "0,1", "--power", "1", "--state", "queen=off"},
       "Disc Pool has no queen"},
      {{"--mode", "freestyle", "--striker-x", "0", "--dir", "0,1", "--power", "1", "--state", "scored-ai=white,queen"},
       "lists 'queen'"},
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Only UsageError is caught: any other exception escapes and fails the test, and a plain
    // return is reported as accepted.
    try {
      Shot(c.args);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(SimShot, ARepeatedBreakPrintsTheSameResultOnceAndItsTime) {
  const std::vector<std::string> once = {"--mode", "carrom", "--striker-x", "0", "--dir", "0,1", "--power", "1"};
  std::vector<std::string> thrice = once;
  thrice.insert(thrice.end(), {"--repeat", "3"});
  std::ostringstream single, singleTiming, repeated, repeatedTiming;
  RunShot(once, single, singleTiming);
  RunShot(thrice, repeated, repeatedTiming);
  EXPECT_EQ(repeated.str(), single.str());
  EXPECT_EQ(singleTiming.str(), "");
  EXPECT_NE(repeatedTiming.str().find("3 shots, "), std::string::npos) << repeatedTiming.str();
  EXPECT_NE(repeatedTiming.str().find(" ms each from the strike to rest"), std::string::npos);
}

// The layout of the straight shot without its queen: a white puck on the
// line from the baseline centre to the top right pocket, one more white, a black.
const char* kPotLayout = "2;2.34;0.565;0;2;-3;2;0;1;3;-2;0";

TEST(SimShot, APendingQueenIsCoveredByTheNextOwnPuckAndComesBackOnAMiss) {
  struct Case {
    const char* dir;
    const char* queen;
    const char* turn;
    int score;
  };
  const Case cases[] = {
      {"4.68,8.13", "covered-player", "kept", 1},  // the white drops: the cover
      {"-1,8.13", "on", "passed", 0},             // nothing drops: the queen returns to the centre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    // scores=0,2 gives the player 0 and the ai 2. The covering white brings the player to 0 + 1 =
    // 1, with nothing added for the queen.
    const auto result = Shot({"--mode", "carrom", "--layout", kPotLayout, "--striker-x", "0", "--dir", c.dir,
                              "--power", "1", "--state", "scores=0,2;queen=pending-player"});
    EXPECT_EQ(result["queen"], c.queen);
    EXPECT_EQ(result["turn"], c.turn);
    EXPECT_EQ(result["scores"]["player"], c.score);
    EXPECT_EQ(result["scores"]["ai"], 2);
    EXPECT_EQ(result["scored"], nullptr) << "only Freestyle keeps a record";
  }
  // Without a state the table's own queen is simply on the board.
  EXPECT_EQ(Shot({"--mode", "carrom", "--striker-x", "0", "--dir", "0,1", "--power", "1"})["queen"], "on");
}

TEST(SimShot, AFreestyleFoulTakesBackTheLatestScoredPieceWithItsPoints) {
  // The striker alone into the bottom right pocket.
  const auto result = Shot({"--mode", "freestyle", "--layout", "2;-3;2;0;1;3;2;0;0;0;0;0", "--striker-x", "2.8",
                            "--dir", "1.88,-1.13", "--power", "0.4", "--state", "scored-player=white,black"});
  // From (2.8, -3.5) the direction (1.88, -1.13) leads to the pocket at (4.68, -4.63), clear of
  // the three pieces.
  EXPECT_EQ(result["foul"], "Potting a striker is Foul");
  EXPECT_EQ(result["turn"], "passed");
  EXPECT_EQ(result["scores"]["player"], 20) << "30 from the record, less the black's 10";
  // The record runs from oldest to latest, so the foul removes its last entry, the black, and the
  // white stays.
  EXPECT_EQ(result["scored"]["player"], nlohmann::json::array({"White"}));
  // One black comes from the layout and one from the record, 1 + 1 = 2.
  int blacks = 0;
  for (const auto& piece : result["pieces"]) blacks += piece["type"] == "Black" ? 1 : 0;
  EXPECT_EQ(blacks, 2) << "the black is back on the board";
  EXPECT_EQ(result["queen"], "on");
}

TEST(SimShot, SixPiecesAWayCombineWithALayout) {
  // 100 + a white's 20 reaches six pieces' target of 120, not the full 160.
  for (const bool six : {true, false}) {
    SCOPED_TRACE(six);
    std::vector<std::string> args = {"--mode",     "freestyle", "--layout", "2;2.34;0.565;0;2;-3;2;0",
                                     "--striker-x", "0",        "--dir",    "4.68,8.13",
                                     "--power",     "1",        "--state",  "scores=100,90"};
    if (six) args.push_back("--six");
    // Both runs play the same shot from the same scores, so game_over can differ only through what
    // --six changes.
    const auto result = Shot(args);
    EXPECT_EQ(result["scores"]["player"], 120);
    EXPECT_EQ(result["game_over"], six);
  }
}

TEST(SimShot, AStrikerOnAPieceStandsOnTheNearestFreeSpot) {
  // A black just above the baseline: the striker moves left, to where it touches it.
  const auto moved = Shot({"--mode", "carrom", "--layout", "1;0.2;-3.4;0;2;1;1;0", "--striker-x", "0", "--dir", "0,1",
                           "--power", "0"});
  // Power 0 leaves everything where it was placed, so the result shows the set-up alone.
  EXPECT_TRUE(moved["striker"]["start"]["moved"]);
  // Centres touch at 0.65 and the black is 0.1 above the baseline, so the striker stands √(0.4225
  // - 0.01) ≈ 0.642 to its side. That allows x = -0.442 or x = 0.842, and the left one is nearer
  // to the requested 0.
  EXPECT_NEAR(moved["striker"]["start"]["x"].get<double>(), 0.2 - std::sqrt(0.65 * 0.65 - 0.1 * 0.1), 1e-3);
  // Compared exactly: a float widened to double would read 0.200000003 and fail, so the output has
  // to carry 0.2 itself.
  EXPECT_EQ(moved["pieces"][0]["x"], 0.2) << "the piece stays where it was";

  // Blacks along the whole baseline: the one nearest the centre line goes
  // to the centre and the striker stands where it was.
  const auto cleared = Shot({"--mode", "carrom", "--layout",
                             "1;-2.4;-3.5;0;1;-1.2;-3.5;0;1;0;-3.5;0;1;1.2;-3.5;0;1;2.4;-3.5;0;2;3;3;0", "--striker-x",
                             "0.1", "--dir", "0,1", "--power", "0"});
  // Neighbours are 1.2 apart, less than the 2 × 0.65 = 1.3 the striker needs between them. The
  // list counts pieces from 1, so the black at x = 0 is 3 here and pieces[2] below. With it gone
  // the nearest black is 1.1 from x = 0.1, and the striker can stay.
  EXPECT_EQ(cleared["striker"]["start"]["cleared"], nlohmann::json::array({3}));
  EXPECT_FALSE(cleared["striker"]["start"]["moved"]);
  EXPECT_EQ(cleared["pieces"][2]["y"], 0.0);
}

// Breaks in each rule set, pots, a cut and a cushion shot, with the outcome
// each gave before Box2D's step profiler was silenced: the physics must not
// have changed by a single rounded digit. A change that moves these on
// purpose records them again from carrom-sim shot.
TEST(SimShot, RecordedShotsPlayOutAsRecorded) {
  std::ifstream file(CARROM_RECORDED_SHOTS);
  ASSERT_TRUE(file) << CARROM_RECORDED_SHOTS;
  const nlohmann::json recorded = nlohmann::json::parse(file);
  ASSERT_GE(recorded.size(), 7u);
  for (const nlohmann::json& shot : recorded) {
    const auto args = shot["args"].get<std::vector<std::string>>();
    SCOPED_TRACE(shot["args"].dump());
    EXPECT_EQ(Shot(args), shot["result"]);
  }
}

}  // namespace
