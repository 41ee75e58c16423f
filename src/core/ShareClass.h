#pragma once
// The process-wide match settings and game tables: the rule set and stake
// of the next match, the practice and test flags, the stake tables, the
// level and card thresholds and the equipment pools the made-up opponent is
// dressed from. Plain statics, reachable from everywhere the way the rules
// read them; engine::ResetProcessState() puts the settings back to their
// start values.

#include <array>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"

class ShareClass {
 public:
  ShareClass() = delete;

  static constexpr int kPledgeTiers = 12;
  static constexpr int kMaxLevel = 99;

  // --- Settings of the next match
  static Mode mode;
  static int pledgeIndex;        // stake tier, 0..11
  static int pledge;             // prize pot; each side pays pledge / 2
  static std::string pledgeStr;  // prize label of the tier
  static bool sixBall;           // six pieces a colour instead of nine
  static bool isPractice;        // the current table is two people on one device
  static bool isTest;            // test mode (test-only controls shown)

  // --- Screens
  // Width and height of the screen in layout units (measured by the splash).
  static engine::Vector2 screenSize;
  // Input lock: while set, the back key and the screens' back buttons do
  // nothing (reward and rematch sequences hold it).
  static bool CloseIO;
  // Opacity of the dimming mask behind popups.
  static constexpr float BlackMaskAlpha = 0.8f;

  // --- Chests
  // Gem price of the store chests by ChestType (match chests are not sold).
  static constexpr std::array<int, 6> ChestPrice{0, 0, 0, 100, 200, 500};

  static bool IsDiscPool() { return mode == Mode::DiscPool; }
  static bool IsCarrom() { return mode == Mode::Carrom; }
  static bool IsFreestyle() { return mode == Mode::Freestyle; }

  // --- Board constants (board-local unless said otherwise)
  // World position of the board: world = board-local + BoardOffset. The
  // table moves it with SetBoardOffset so the striker limits follow.
  static engine::Vector3 BoardOffset;
  static void SetBoardOffset(engine::Vector3 offset);
  // Where a striker centre may rest, in world coordinates (base + BoardOffset).
  static float StrikerLimitXMin, StrikerLimitXMax, StrikerLimitYMin, StrikerLimitYMax;
  static constexpr float kStrikerLimitXMinBase = -4.725f, kStrikerLimitXMaxBase = 4.725f;
  static constexpr float kStrikerLimitYMinBase = -4.725f, kStrikerLimitYMaxBase = 4.695f;
  // Where a piece centre may rest, board-local.
  static constexpr float CarromLimitXMin = -4.815f, CarromLimitXMax = 4.815f;
  static constexpr float CarromLimitYMin = -4.815f, CarromLimitYMax = 4.785f;
  // Pocket centres: top left, top right, bottom right, bottom left.
  static constexpr std::array<engine::Vector3, 4> HolesPos = {
      engine::Vector3{-4.68f, 4.63f, 0.0f}, engine::Vector3{4.68f, 4.63f, 0.0f},
      engine::Vector3{4.68f, -4.63f, 0.0f}, engine::Vector3{-4.68f, -4.63f, 0.0f}};
  // Ends of the opponent's (up) and the player's (down) baselines.
  static constexpr engine::Vector3 pLeftUp{-2.8f, 3.5f, 0.0f}, pRightUp{2.8f, 3.5f, 0.0f};
  static constexpr engine::Vector3 pLeftDown{-2.8f, -3.5f, 0.0f}, pRightDown{2.8f, -3.5f, 0.0f};

  // Opponent score minus player score, stored at every turn start.
  static int Gap;

  // --- Stake tables, by tier
  static const std::array<int, kPledgeTiers> pledges;
  static const std::array<std::string, kPledgeTiers> pledgeStrs;

  // Experience needed to leave `level` (1..99).
  static int UpgradeExp(int level);
  // Cards a striker of this quality needs at level L (entry 0 unlocks it).
  static const std::vector<int>& UpgradeExp(Quality quality);

  // --- Equipment pools: superior = Epic and Legend items, normal = the rest
  static const std::vector<int> SuperiorStriker;
  static const std::vector<int> NormalStriker;
  static const std::vector<int> SuperiorPuck;
  static const std::vector<int> NormalPuck;
  static const std::vector<int> SuperiorHalo;
  static const std::vector<int> NormalHalo;

  // Back to the start values (also run by engine::ResetProcessState()).
  static void Reset();
};

// Where the table puts things.
class GameConfig {
 public:
  GameConfig() = delete;
  static constexpr engine::Vector3 CuePos{0.0f, -3.5f, 0.0f};    // strikers are created here
  static constexpr engine::Vector3 GuidePos{4.15f, 4.15f, 0.0f};  // the tutorial's target puck
};
