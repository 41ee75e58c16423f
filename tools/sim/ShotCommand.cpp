/*
 * Plays one strike on a freshly built table and writes how it ended as one line of JSON. RunShot
 * reads the options once and passes them to PlayShot, which sets up the board, stands the striker
 * through PlaceStriker, steps the physics to rest and only then lets the rules settle the turn.
 * ShotReferee gathers pocketed pieces and the foul along the way. The table lives in process-wide
 * state (GameLogic, ShareClass, MatchInfo, the scene tree), so PlayShot resets it before and
 * after, and two shots cannot overlap.
 */
#include "ShotCommand.h"

#include <chrono>
#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "ShotState.h"
#include "SimArgs.h"
#include "TableReferee.h"
#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/SceneTree.h"
#include "game/GameLogic.h"
#include "game/MatchInfo.h"
#include "game/TableEvents.h"
#include "game/shot/BaselineGeometry.h"
#include "game/table/LayoutText.h"
#include "game/table/StandardLayout.h"
#include "game/table/TableBoard.h"
#include "game/table/TablePhysics.h"
#include "game/table/TableWorld.h"

namespace {

using nlohmann::json;

// Pieces always come to rest through the friction step; this only guards
// against a fault turning into an endless run.
constexpr double kMaxSeconds = 120.0;
constexpr float kBaselineY = 3.5f;
// Both the limit for --striker-x and the stretch searched for a free striker spot. The --striker-x
// error text spells out the same bounds, so change them together.
constexpr float kBaselineHalf = 2.8f;

const char* TypeName(BallType type) {
  switch (type) {
    case BallType::Queen: return "Queen";
    case BallType::Black: return "Black";
    case BallType::White: return "White";
    case BallType::Cue: return "Cue";
  }
  return "Unknown";
}


struct ShotOptions {
  Mode mode = Mode::Carrom;
  bool six = false;
  std::vector<BallConfig> layout;
  // Tells a caller's layout from none given: when false, PlayShot uses the mode's standard layout
  // and the state may adjust it.
  bool ownLayout = false;
  float strikerX = 0.0f;
  engine::Vector2 dir;
  float power = 1.0f;
  RoleType side = RoleType::Player;
  float strikerForce = 1.0f;
  std::uint64_t seed = 1;
  ShotState state;
  long long repeat = 1;
};

ShotOptions ReadOptions(const std::vector<std::string>& args) {
  const SimArgs a(args, {"mode", "layout", "striker-x", "dir", "power", "side", "striker-force", "seed", "state", "repeat"},
                  {"six"});
  ShotOptions o;
  o.mode = a.GetMode();
  o.six = a.Has("six");
  if (a.Has("layout")) {
    LayoutParseResult parsed = ParseLayout(a.String("layout"));
    if (!parsed.Ok()) throw UsageError("--layout: " + parsed.error);
    o.layout = std::move(parsed.configs);
    o.ownLayout = true;
  }
  o.strikerX = a.Float("striker-x");
  // Written as a negated test so that a NaN, which fails every comparison, is refused as well. The
  // power and force checks below do the same.
  if (!(std::fabs(o.strikerX) <= kBaselineHalf))
    throw UsageError("--striker-x: " + a.String("striker-x") + " is off the baseline (-2.8 to 2.8)");
  o.dir = a.Direction("dir");
  o.power = a.Float("power");
  if (!(o.power >= 0.0f && o.power <= 1.0f)) throw UsageError("--power: " + a.String("power") + " is not in 0..1");
  if (a.Has("side")) {
    const std::string side = a.String("side");
    if (side == "player")
      o.side = RoleType::Player;
    else if (side == "ai")
      o.side = RoleType::AI;
    else
      throw UsageError("--side: '" + side + "' is neither player nor ai");
  }
  o.strikerForce = a.Float("striker-force", 1.0f);
  if (!(o.strikerForce > 0.0f && o.strikerForce <= 10.0f))
    throw UsageError("--striker-force: " + a.String("striker-force") + " is not in (0, 10]");
  o.seed = a.Seed(1);
  // Only the text is read here. Whether the state suits the mode and the layout is checked by
  // FitLayout in PlayShot.
  if (a.Has("state")) o.state = ParseShotState(a.String("state"));
  o.repeat = a.Int("repeat", 1);
  if (o.repeat < 1 || o.repeat > 1000000) throw UsageError("--repeat: " + a.String("repeat") + " is not in 1..1000000");
  return o;
}

// Where the striker stands, found as the game finds it: a baseline blocked
// from end to end is cleared first, as at a turn change (the blockers nearest
// the centre line go to free spots near the centre), then a striker put on
// a piece moves to the nearest free spot of the baseline, as the slider
// moves it.
struct Placement {
  engine::Vector3 pos;
  json cleared = json::array();  // indices of the pieces moved off the baseline
};

// Reads and moves the pieces in GameLogic::balls, so the board must be initialised first. The sign
// of wanted.y selects the baseline.
Placement PlaceStriker(engine::Vector3 wanted) {
  const float y = wanted.y;
  // Keeps the order of GameLogic::balls, so the indices PiecesToClear returns can be used on that
  // list directly.
  const auto positions = [] {
    std::vector<engine::Vector3> out;
    for (const Ball* ball : GameLogic::balls) out.push_back(ball->LocalPosition());
    return out;
  };
  Placement placement;
  // The lower corners supply only the x range; y comes from the wanted spot, so the same call
  // serves the upper baseline.
  const std::vector<std::size_t> leaving = BaselineGeometry::PiecesToClear(
      positions(), {}, {ShareClass::pLeftDown.x - BaselineGeometry::kExtension, y, 0.0f},
      {ShareClass::pRightDown.x + BaselineGeometry::kExtension, y, 0.0f});
  // Each spot is reserved before the next is sought, so two never share one.
  for (std::size_t i : leaving) GameLogic::balls[i]->_targetPos = GameLogic::FindCloseCenterPos();
  for (std::size_t i : leaving) {
    Ball& ball = *GameLogic::balls[i];
    ball.SetLocalPosition(ball._targetPos);
    // Drops the reservation by pointing it far outside the board, now that the piece itself
    // occupies the spot.
    ball._targetPos = {10.0f, 10.0f, 0.0f};
    placement.cleared.push_back(ball.index);
  }
  // The positions are read again because clearing may have moved pieces since the first reading.
  placement.pos = BaselineGeometry::Revise(positions(), {-kBaselineHalf, y, 0.0f}, {kBaselineHalf, y, 0.0f}, wanted);
  return placement;
}

json ScoredRecord(const Role& role) {
  json record = json::array();
  for (BallType type : role.goalList) record.push_back(TypeName(type));
  return record;
}

// What one shot pocketed and the first foul the rules called.
class ShotReferee final : public TableReferee {
 public:
  using TableReferee::TableReferee;
  // Starts as an empty array so that a shot that pockets nothing prints [] and not null.
  json pocketed = json::array();
  json foul = nullptr;
  bool strikerPocketed = false;

 private:
  // A pocketed striker sets the flag and is also listed among the pocketed pieces.
  void Pocketed(Ball& ball, Hole& hole) override {
    if (ball.IsStriker()) strikerPocketed = true;
    pocketed.push_back({{"type", TypeName(ball.type)},
                        {"index", ball.index},
                        {"pocket", hole.index},
                        {"time", std::round(board_.World().Time() * 100.0) / 100.0}});
  }
  void FoulCalled(std::string key) override {
    if (foul.is_null()) foul = std::move(key);
  }
};

// Widens to double before rounding to four decimals, so the JSON shows 1.2346 for 1.23456f without
// the float's trailing digits.
double Rounded(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

// Time is kept apart from the result because RunShot compares results between repeats, and
// wall-clock figures would differ each time.
struct ShotRun {
  json result;
  Clock::duration physics{};  // the strike to rest alone, without setting up the table
};

ShotRun PlayShot(const ShotOptions& o) {
  engine::ResetProcessState();
  // Seeded after the reset and before the table is built, so each repeat starts from the same
  // random stream.
  engine::GameRandom().Seed(o.seed);
  ShareClass::mode = o.mode;
  ShareClass::sixBall = o.six;

  engine::SceneTree& tree = engine::SceneTree::Instance();
  TableBoard& board = TableBoard::Create(tree.PersistentRoot());
  const float baseline = o.side == RoleType::Player ? -kBaselineY : kBaselineY;
  const engine::Vector3 wanted{o.strikerX, baseline, 0.0f};
  // A copy, since FitLayout may take the queen off it and the options must stay unchanged for the
  // next repeat.
  std::vector<BallConfig> layout = o.ownLayout ? o.layout : StandardLayout(o.mode, o.six);
  o.state.FitLayout(o.mode, o.ownLayout, layout);
  board.Init(layout, wanted);
  const Placement placement = PlaceStriker(wanted);

  std::unique_ptr<GameLogic> logic = GameLogic::Create(o.mode);
  logic->GameInit(o.side == RoleType::Player);
  o.state.Apply(*logic, o.mode);
  GameLogic::cue = o.side == RoleType::Player ? GameLogic::playerCue : GameLogic::aiCue;
  Striker* other = o.side == RoleType::Player ? GameLogic::aiCue : GameLogic::playerCue;
  if (other != nullptr) other->SetLocalPosition(placement.pos);
  Striker& cue = *GameLogic::cue;
  cue.GetNode().SetActive(true);
  cue.SetLocalPosition(placement.pos);

  ShotReferee referee(board, *logic);
  const Clock::time_point struck = Clock::now();
  // The direction is a unit vector, so power and striker force alone set the strength: power 0.5
  // with force 1 gives 14.5.
  cue.AddForce(o.dir * (29.0f * o.power * o.strikerForce));
  // Stays negative if the time limit ends the loop first; rest_time is then null.
  double rest = -1.0;
  while (board.World().Time() < kMaxSeconds) {
    board.World().Step();
    if (GameLogic::IsAllBallStatic()) {
      rest = board.World().Time();
      break;
    }
  }
  const Clock::duration physics = Clock::now() - struck;

  // Cleared first because the turn is read from this flag after OverLogic; a leftover true would
  // be reported as "passed".
  MatchInfo::exchange = false;
  logic->OverLogic();

  json pieces = json::array();
  for (const Ball* ball : GameLogic::balls) {
    const engine::Vector3 p = ball->LocalPosition();
    pieces.push_back({{"type", TypeName(ball->type)}, {"index", ball->index}, {"x", Rounded(p.x)}, {"y", Rounded(p.y)}});
  }
  const engine::Vector3 s = cue.LocalPosition();
  // The striker's x and y are where it ended, while "start" is where it stood before the strike.
  // Fields that do not apply are null: the queen in Disc Pool, the scored records outside
  // Freestyle, the winner until the game is over.
  json result = {
      {"pocketed", referee.pocketed},
      {"pieces", pieces},
      {"striker",
       {{"x", Rounded(s.x)},
        {"y", Rounded(s.y)},
        {"pocketed", referee.strikerPocketed},
        {"start",
         {{"x", Rounded(placement.pos.x)},
          {"moved", std::fabs(placement.pos.x - o.strikerX) > 1e-6f},
          {"cleared", placement.cleared}}}}},
      {"rest_time", rest < 0.0 ? json(nullptr) : json(std::round(rest * 100.0) / 100.0)},
      {"foul", referee.foul},
      {"turn", MatchInfo::exchange ? "passed" : "kept"},
      {"scores", {{"player", logic->matchInfo.player.score}, {"ai", logic->matchInfo.ai.score}}},
      {"queen", o.mode == Mode::DiscPool ? json(nullptr) : json(QueenStateName(*logic))},
      {"scored", o.mode == Mode::Freestyle ? json({{"player", ScoredRecord(logic->matchInfo.player)},
                                                   {"ai", ScoredRecord(logic->matchInfo.ai)}})
                                           : json(nullptr)},
      {"game_over", logic->gameOver},
      {"winner", logic->gameOver ? json(logic->playerWon ? "player" : "ai") : json(nullptr)},
  };
  logic->Teardown();
  engine::ResetProcessState();
  return {std::move(result), physics};
}

double MillisecondsEach(Clock::duration total, long long count) {
  return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(count);
}

}  // namespace

void RunShot(const std::vector<std::string>& args, std::ostream& out, std::ostream& timing) {
  const ShotOptions o = ReadOptions(args);
  const Clock::time_point start = Clock::now();
  ShotRun first = PlayShot(o);
  Clock::duration physics = first.physics;
  // Starts at 1 because the first shot has already been played and counted.
  for (long long i = 1; i < o.repeat; ++i) {
    ShotRun again = PlayShot(o);
    // The same seed must give the same shot; a difference is a fault worth
    // hearing about, not a figure to average over.
    if (again.result != first.result)
      throw std::logic_error("shot " + std::to_string(i + 1) + " of " + std::to_string(o.repeat) +
                               " ended differently from the first");
    physics += again.physics;
  }
  const Clock::duration whole = Clock::now() - start;
  // Printed only after every repeat has matched, so a mismatch throws before any JSON is written.
  out << first.result.dump() << '\n';
  if (o.repeat > 1) {
    // Formatted in a stream of its own so the fixed precision does not stick to the caller's
    // stream.
    std::ostringstream line;
    line << std::fixed << std::setprecision(4) << "carrom-sim shot: " << o.repeat << " shots, "
         << MillisecondsEach(whole, o.repeat) << " ms each with the table's setup, " << MillisecondsEach(physics, o.repeat)
         << " ms each from the strike to rest\n";
    timing << line.str();
  }
}
