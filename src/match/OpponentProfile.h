#pragma once
// The made-up opponent of the next match, presented as a player found
// online: name, portrait, level, experience and equipment, drawn from the
// player's own level and equipment with the game's one random source. The
// matching screen calls Create once the avatar roll stops; the result is
// written into the opponent's record on AILogic::AI, which the table, the
// opponent's planner and the result screen read. A rematch keeps it.

#include <vector>

namespace opponent_profile {

inline constexpr int kAvatarCount = 21;  // "Sprites/Avatar/0" .. "/20"
inline constexpr int kFrameCount = 14;   // "Sprites/Frame/0" .. "/13"
inline constexpr int kStrikerCount = 36;
inline constexpr int kPuckCount = 23;
inline constexpr int kHaloCount = 15;
// A new opponent declines a first rematch with this probability.
inline constexpr float kFirstLeaveProb = 0.2f;

// What the draws read of the player.
struct PlayerSide {
  int level = 1;
  int striker = 0;
  int puck = 0;
  int halo = 0;
};

// Normal around the player's level (deviation 0.75 below level 4, else 1),
// rounded and held to 1..99.
int DrawLevel(int playerLevel);

// One equipment draw for an opponent of `level` (see the bands in the .cpp).
// `differFromPlayer` (pucks): the draw is repeated while it gives the
// player's item, and below level 3 item 1 stands in for item 0 when the
// player has item 0.
int DrawEquipment(int playerItem, const std::vector<int>& superior, const std::vector<int>& normal, int count,
                  int level, bool differFromPlayer);

// The puck draw with the look-alike rule: a puck from the group of sets
// that look like the player's is drawn again three times in four.
int DrawPuck(int playerPuck, int level);

// The first look-alike group holding `puck`, or nullptr.
const std::vector<int>* LookAlikeGroup(int puck);

// Draws a whole opponent for `player` whose portrait is avatar
// `avatarIndex` (where the roll stopped) and writes it into AILogic::AI.
void Create(int avatarIndex, const PlayerSide& player);
// The same for the player of the save file.
void Create(int avatarIndex);

}  // namespace opponent_profile
