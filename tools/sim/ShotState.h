#pragma once
// The situation a carrom-sim shot starts from, given as --state
//   "scores=P,A;queen=Q;scored-player=LIST;scored-ai=LIST"
// with every part optional, in any order:
// - scores: the player's and the opponent's scores (Carrom and Disc Pool
//   count pucks, Freestyle points);
// - queen: on (on the board), off (off the board and nobody's),
//   pending-player / pending-ai (that side pocketed it and owes the cover),
//   covered-player / covered-ai (that side covered it);
// - scored-player, scored-ai (Freestyle): the pieces a side has scored,
//   white or black joined by ",", oldest first; a penalty takes back the
//   last. A covered queen heads its side's record by itself. Without
//   scores, Freestyle's scores are the points of these records.
// Throws UsageError naming the part that is wrong.

#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"

class GameLogic;
struct BallConfig;

enum class QueenState { On, Off, PendingPlayer, PendingAi, CoveredPlayer, CoveredAi };

struct ShotState {
  std::optional<int> playerScore, aiScore;
  std::optional<QueenState> queen;
  std::vector<BallType> scoredPlayer, scoredAi;

  // Checks the state against the mode and the layout, and takes the queen
  // off the layout when the state has it off the board. A layout of the
  // caller's own (ownLayout) must agree with the state instead.
  void FitLayout(Mode mode, bool ownLayout, std::vector<BallConfig>& layout) const;
  // Sets the sides' scores, queen holds and records after GameInit.
  void Apply(GameLogic& logic, Mode mode) const;
};

ShotState ParseShotState(const std::string& text);
// "on", "pending-player", ... for the table after a shot; "off" when the
// queen is off the board and nobody's.
const char* QueenStateName(const GameLogic& logic);
