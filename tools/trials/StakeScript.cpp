#include "StakeScript.h"

#include <cstdio>

namespace trials {
namespace {

// Canvas points of the buttons the loop taps (1080 x 1920, y down). Points,
// not node paths: a path to a node the other answer left hidden would stop
// the script.
struct Point {
  float x, y;
};
constexpr Point kHomeCarrom{540, 536};     // the home page's Carrom
constexpr Point kStakeListLeft{60, 910};    // the stake list's left arrow
constexpr Point kStakePlay{540, 1228};      // Play on the card in the middle
constexpr Point kTestWin{128, 412};         // test mode's Win on the table
constexpr Point kResultRematch{310, 1740};  // the result screen's Rematch
constexpr Point kResultHome{770, 1740};     // ... and its Home

// Game seconds. The splash goes Home after about 4 s (through the empty
// tutorial on a first start).
constexpr double kSplash = 4.5;
constexpr double kListOpens = 1.0;
constexpr double kListTurn = 0.35;
// From Play to a table ready for a tap: the roll (2 to 4 s and the slowing),
// the reveal, the fees flying into the pot, the table loading.
constexpr double kMatching = 12.0;
constexpr double kShortestMatch = 0.5, kLongestMatch = 3.0;
// The result screen comes 2.5 s after the decision; the payout's coins,
// the chest and the buttons take about 5 s more.
constexpr double kDecision = 2.5;
constexpr double kPayout = 5.7;
// The opponent's answer (4 to 7 s after the screen came), the rematch's
// fees flying into the pot, the table loading.
constexpr double kRematch = 12.0;
constexpr double kHome = 2.0;

class Planner {
 public:
  explicit Planner(StakeScript& script) : script_(script) {}

  void Click(Point point) {
    StakeScriptStep step;
    step.kind = StakeScriptStep::Kind::Click;
    step.x = point.x;
    step.y = point.y;
    Add(step);
  }

  void Wait(double seconds, StakePhase phase) {
    StakeScriptStep step;
    step.seconds = seconds;
    step.phase = phase;
    script_.waitTime += seconds;
    Add(step);
  }

  void TableStarted() { ++script_.tables; }
  void SetInRematchCycle(bool on) { inRematchCycle_ = on; }

 private:
  void Add(StakeScriptStep step) {
    step.tablesBefore = script_.tables;
    step.inRematchCycle = inRematchCycle_;
    script_.steps.push_back(step);
  }

  StakeScript& script_;
  bool inRematchCycle_ = false;
};

// The table's decision and the result screen up to its buttons.
void WinAndResult(Planner& plan) {
  plan.Click(kTestWin);
  plan.Wait(kDecision, StakePhase::Decision);
  plan.Wait(kPayout, StakePhase::Payout);
}

}  // namespace

const char* StakePhaseName(StakePhase phase) {
  switch (phase) {
    case StakePhase::Start: return "start";
    case StakePhase::Home: return "home";
    case StakePhase::Matching: return "matching";
    case StakePhase::Match: return "match";
    case StakePhase::Decision: return "decision";
    case StakePhase::Payout: return "payout";
    case StakePhase::Rematch: return "rematch";
    case StakePhase::Count: break;
  }
  return "?";
}

StakeScript PlanStakeScript(std::mt19937_64& random, int episodes, int rematches, int turnsLeft, bool firstStart) {
  std::uniform_real_distribution<double> match(kShortestMatch, kLongestMatch);
  StakeScript script;
  Planner plan(script);
  plan.Wait(kSplash, StakePhase::Start);
  if (!firstStart) {
    plan.Click(kHomeCarrom);
    plan.Wait(kListOpens, StakePhase::Home);
  }
  for (int episode = 0; episode < episodes; ++episode) {
    for (int turn = 0; turn < turnsLeft; ++turn) {
      plan.Click(kStakeListLeft);
      plan.Wait(kListTurn, StakePhase::Home);
    }
    plan.Click(kStakePlay);
    plan.Wait(kMatching, StakePhase::Matching);
    plan.TableStarted();
    plan.Wait(match(random), StakePhase::Match);
    WinAndResult(plan);
    plan.SetInRematchCycle(true);
    for (int rematch = 0; rematch < rematches; ++rematch) {
      plan.Click(kResultRematch);
      plan.Wait(kRematch, StakePhase::Rematch);
      plan.TableStarted();
      plan.Wait(match(random), StakePhase::Match);
      WinAndResult(plan);
    }
    plan.SetInRematchCycle(false);
    plan.Click(kResultHome);
    plan.Wait(kHome, StakePhase::Home);
  }
  return script;
}

std::string StakeScriptText(const StakeScript& script, double at, const std::string& markFile, StakeMark& mark) {
  std::string text = "# A staked-match trial: stakes of 400, test-mode wins, rematches.\n";
  char line[96];
  double elapsed = 0.0;
  bool marked = false;
  for (const StakeScriptStep& step : script.steps) {
    if (step.kind == StakeScriptStep::Kind::Click) {
      std::snprintf(line, sizeof line, "click %.0f %.0f\n", static_cast<double>(step.x), static_cast<double>(step.y));
      text += line;
      continue;
    }
    if (!marked && at < elapsed + step.seconds) {
      // The mark splits this wait; the two halves take the same game time.
      const double before = at - elapsed;
      if (before > 0.0) {
        std::snprintf(line, sizeof line, "wait %.4f\n", before);
        text += line;
      }
      text += "screenshot " + markFile + "\n";
      std::snprintf(line, sizeof line, "wait %.4f\n", step.seconds - before);
      text += line;
      mark = {step.phase, step.tablesBefore, step.inRematchCycle};
      marked = true;
    } else {
      std::snprintf(line, sizeof line, "wait %.4f\n", step.seconds);
      text += line;
    }
    elapsed += step.seconds;
  }
  return text;
}

}  // namespace trials
