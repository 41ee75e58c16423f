#pragma once
// A whole table without a screen for the commands that play many strikes:
// the board and its physics, the mode's rule set and the part of the match
// controller that feeds it (pocketed pieces to the rules, returned pieces
// back onto the board, the baseline cleared before a turn). Strikes run to
// rest in fixed physics steps, with no playback animation.
//
// One SimTable at a time: it owns the process-wide table state (the piece
// lists, the scene's persistent root, the planner's statics) from its
// construction, which resets the process, to its destruction, which resets
// it again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"
#include "game/BallConfig.h"

class GameLogic;
class TableBoard;
class Striker;

// What one strike did.
struct StrikeOutcome {
  int pocketed = 0;            // pieces, the striker left out
  bool strikerPocketed = false;
  bool foul = false;           // the rules called a foul
  std::vector<std::string> foulKeys;  // the message key of each foul called, in order
  bool cameToRest = true;      // false: the guard time ran out first
  bool turnPassed = false;
};

class SimTable {
 public:
  static constexpr float kBaselineY = 3.5f;

  // configs null: the mode's standard layout (six a side with sixBall).
  SimTable(Mode mode, bool sixBall, std::uint64_t seed, bool playerFirst,
           const std::vector<BallConfig>* configs = nullptr);
  ~SimTable();
  SimTable(const SimTable&) = delete;
  SimTable& operator=(const SimTable&) = delete;

  GameLogic& Logic() { return *logic_; }
  RoleType Mover() const;

  // Pieces on the mover's baseline go to free spots nearest the centre, as
  // the match does between turns; the mover's striker is made the one to
  // move and shown, the other hidden.
  void PrepareTurn();
  // The mover's striker at x on its baseline, struck with `impulse`, run to
  // rest and judged by the rules.
  StrikeOutcome Strike(float strikerX, engine::Vector2 impulse);

 private:
  void LandReturnedPieces();
  class Referee;

  TableBoard* board_ = nullptr;
  std::unique_ptr<GameLogic> logic_;
  std::unique_ptr<Referee> referee_;
};
