#include "game/TableSound.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ProcessReset.h"

namespace {

TableSound::Player& CurrentPlayer() {
  static TableSound::Player player;
  return player;
}

const bool kResetRegistered = [] {
  engine::RegisterProcessReset("game.TableSound", [] { CurrentPlayer() = nullptr; });
  return true;
}();

}  // namespace

void TableSound::Play(const std::string& name, float volume) {
  (void)kResetRegistered;
  // Copied: a player may replace itself while it plays.
  const Player player = CurrentPlayer();
  if (player && volume > 0.0f) player(name, volume);
}

void TableSound::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

float TableSound::ContactVolume(float impactSpeed) {
  // Resting and sliding contacts keep re-reporting at tiny speeds; they stay
  // silent. About two thirds of a full strike is already full volume. The
  // curve bends below that (loudness is heard roughly logarithmically), so a
  // piece that rolls into the frame after a break is still clearly heard:
  // a third of full speed plays at half volume, not a third.
  if (impactSpeed < 0.3f) return 0.0f;
  return std::clamp(std::pow(impactSpeed / 15.0f, 0.6f), 0.12f, 1.0f);
}

float TableSound::GoalVolume(float speed) { return std::clamp(speed / 10.0f, 0.5f, 1.0f); }
