#include "match/OpponentProfile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ai/AI.h"
#include "core/ShareClass.h"
#include "core/Tool.h"
#include "data/GameData.h"
#include "engine/base/Random.h"

namespace opponent_profile {

namespace {

engine::Random& Rng() { return engine::GameRandom(); }

// Fractions drawn in [0, 1) so that "below p" holds with probability p.
bool Chance(float p) { return Rng().Range(0, 1 << 24) < static_cast<int>(p * static_cast<float>(1 << 24)); }

int Pick(const std::vector<int>& pool) {
  return pool.empty() ? 0 : pool[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(pool.size())))];
}

// The draw before the different-from-player rule:
//   below 3:   item 0;
//   3 to 10:   a pool item with probability 0.2 + 0.4 (L - 2) / 8, the
//              superior pool one time in five;
//   11 to 30:  a pool item with probability 0.95, the superior pool with
//              probability 0.12 + 0.38 (L - 11) / 19;
//   from 31:   any item with probability 0.95;
//   otherwise item 0.
int DrawOnce(const std::vector<int>& superior, const std::vector<int>& normal, int count, int level) {
  if (level < 3) return 0;
  if (level <= 10) {
    const float p = 0.2f + 0.4f * static_cast<float>(level - 2) / 8.0f;
    if (!Chance(p)) return 0;
    return Pick(Chance(0.2f) ? superior : normal);
  }
  if (level <= 30) {
    if (!Chance(0.95f)) return 0;
    const float q = 0.12f + 0.38f * static_cast<float>(level - 11) / 19.0f;
    return Pick(Chance(q) ? superior : normal);
  }
  if (!Chance(0.95f)) return 0;
  return Rng().Range(0, count);
}

const std::vector<std::vector<int>>& LookAlikeGroups() {
  static const std::vector<std::vector<int>> groups = {{1, 3, 4, 18, 21, 14}, {2, 7, 22}, {11, 14},
                                                       {5, 10},               {3, 12},    {0, 15}};
  return groups;
}

bool Contains(const std::vector<int>& group, int item) {
  return std::find(group.begin(), group.end(), item) != group.end();
}

}  // namespace

int DrawLevel(int playerLevel) {
  const float deviation = playerLevel < 4 ? 0.75f : 1.0f;
  const float drawn = std::round(Tool::NextGaussian(static_cast<float>(playerLevel), deviation));
  return static_cast<int>(std::clamp(drawn, 1.0f, static_cast<float>(ShareClass::kMaxLevel)));
}

int DrawEquipment(int playerItem, const std::vector<int>& superior, const std::vector<int>& normal, int count,
                  int level, bool differFromPlayer) {
  if (!differFromPlayer) return DrawOnce(superior, normal, count, level);
  if (level < 3) return playerItem == 0 ? 1 : 0;
  // Every band can give something else than the player's item, so this
  // ends; the bound only guards against pools that hold nothing else.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const int item = DrawOnce(superior, normal, count, level);
    if (item != playerItem) return item;
  }
  return playerItem == 0 ? 1 : 0;
}

const std::vector<int>* LookAlikeGroup(int puck) {
  for (const auto& group : LookAlikeGroups())
    if (Contains(group, puck)) return &group;
  return nullptr;
}

int DrawPuck(int playerPuck, int level) {
  const auto draw = [&] {
    return DrawEquipment(playerPuck, ShareClass::SuperiorPuck, ShareClass::NormalPuck, kPuckCount, level, true);
  };
  int puck = draw();
  const std::vector<int>* group = LookAlikeGroup(playerPuck);
  if (group == nullptr) return puck;
  while (Contains(*group, puck) && Chance(0.75f)) puck = draw();
  return puck;
}

void Create(int avatarIndex, const PlayerSide& player) {
  using AILogic::AI;
  AI::name = GameData::GetRandomName();
  AI::avatar = "Sprites/Avatar/" + std::to_string(std::clamp(avatarIndex, 0, kAvatarCount - 1));
  AI::frame = "Sprites/Frame/" + std::to_string(Rng().Range(0, kFrameCount));
  AI::level = DrawLevel(player.level);
  AI::exp = Rng().Range(0, ShareClass::UpgradeExp(AI::level));
  // The order of the draws is part of what a seed reproduces.
  AI::striker = DrawEquipment(player.striker, ShareClass::SuperiorStriker, ShareClass::NormalStriker, kStrikerCount,
                              AI::level, false);
  AI::halo =
      DrawEquipment(player.halo, ShareClass::SuperiorHalo, ShareClass::NormalHalo, kHaloCount, AI::level, false);
  AI::puck = DrawPuck(player.puck, AI::level);
  AI::leaveProb = kFirstLeaveProb;
}

void Create(int avatarIndex) {
  Create(avatarIndex, PlayerSide{GameData::Level(), GameData::StrikerIndex(), GameData::PuckIndex(),
                                 GameData::HaloIndex()});
}

}  // namespace opponent_profile
