#include "game/MatchInfo.h"

#include "engine/base/ProcessReset.h"

bool MatchInfo::exchange = false;

namespace {
const bool kResetRegistered = [] {
  engine::RegisterProcessReset("game.MatchInfo", [] { MatchInfo::exchange = false; });
  return true;
}();
}  // namespace

MatchInfo::MatchInfo(bool playerFirst) {
  (void)kResetRegistered;
  turns = playerFirst ? std::array<Role*, 2>{&player, &ai} : std::array<Role*, 2>{&ai, &player};
}

// The turn order points at the roles of its own record, so a copy must
// re-aim it at its own roles rather than at the source's.
MatchInfo::MatchInfo(const MatchInfo& other) : player(other.player), ai(other.ai), turnIndex(other.turnIndex) {
  const bool playerFirst = other.turns[0] == &other.player;
  turns = playerFirst ? std::array<Role*, 2>{&player, &ai} : std::array<Role*, 2>{&ai, &player};
}

MatchInfo& MatchInfo::operator=(const MatchInfo& other) {
  if (this == &other) return *this;
  const bool playerFirst = other.turns[0] == &other.player;
  player = other.player;
  ai = other.ai;
  turnIndex = other.turnIndex;
  turns = playerFirst ? std::array<Role*, 2>{&player, &ai} : std::array<Role*, 2>{&ai, &player};
  return *this;
}

void MatchInfo::ChangeTurn() {
  exchange = true;
  turnIndex = (turnIndex + 1) % 2;
}

void MatchInfo::AddScore(BallType ballType) {
  if (ballType == BallType::White) {
    player.AddScore(1);
  } else {
    ai.AddScore(1);
  }
}
