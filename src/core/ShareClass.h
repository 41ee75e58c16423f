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

  static bool IsDiscPool() { return mode == Mode::DiscPool; }
  static bool IsCarrom() { return mode == Mode::Carrom; }
  static bool IsFreestyle() { return mode == Mode::Freestyle; }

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
