#pragma once
// The script a staked-match trial plays: stakes of 400 from Home, a
// test-mode win each, rematch after rematch, back Home and a new stake.
// It never branches, yet holds either way the opponent answers a rematch:
// its taps land only where both answers leave something harmless (a
// declined rematch leaves the result screen up, whose full-screen backing
// takes the taps meant for the table), and every cycle takes the same game
// time either way.

#include <random>
#include <string>
#include <vector>

namespace trials {

enum class StakePhase { Start, Home, Matching, Match, Decision, Payout, Rematch, Count };

const char* StakePhaseName(StakePhase phase);

struct StakeScriptStep {
  enum class Kind { Click, Wait } kind = Kind::Wait;
  float x = 0.0f, y = 0.0f;  // a click's canvas point
  double seconds = 0.0;      // a wait's game time
  StakePhase phase = StakePhase::Start;
  int tablesBefore = 0;  // tables the script has started before this step when every rematch is accepted
  bool inRematchCycle = false;
};

struct StakeScript {
  std::vector<StakeScriptStep> steps;
  double waitTime = 0.0;  // game seconds of all waits
  int tables = 0;         // tables started when every rematch is accepted
};

// `episodes` stakes from Home, each followed by up to `rematches` rematches;
// `turnsLeft` taps on the stake list's left arrow bring the 400 stake to the
// middle (taps beyond the first card do nothing). A first start comes Home
// with the stake list open; any other start picks Carrom on the home page.
StakeScript PlanStakeScript(std::mt19937_64& random, int episodes, int rematches, int turnsLeft, bool firstStart);

struct StakeMark {
  StakePhase phase = StakePhase::Start;
  int tablesBefore = 0;
  bool inRematchCycle = false;
};

// The script's text with `screenshot MARK` at `at` game seconds into its
// waits; `mark` gets what the script is doing then.
std::string StakeScriptText(const StakeScript& script, double at, const std::string& markFile, StakeMark& mark);

}  // namespace trials
