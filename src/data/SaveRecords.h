#pragma once
// The save file's record tree (data.json): profile, currencies, owned
// equipment and statistics. Plain data; the rules live in GameData and in
// the equipment records. Keys on disk are the field names.

#include <string>
#include <vector>

#include "data/DynamicConfig.h"

struct UserInfo {
  bool first = false;  // who opened the last match; flipped on every read
  bool sound = true;
  bool notification = true;
  std::string userName;  // a fresh guest name in a new tree
  int avatarIndex = 0;
  int frameIndex = 0;
  std::vector<int> unlockAvatar;  // 0..20 in a new tree
  std::vector<int> unlockFrame;   // 0..3 in a new tree
  int strikerIndex = 0;
  int puckIndex = 0;
  int boardIndex = 0;
  int haloIndex = 0;

  bool operator==(const UserInfo&) const = default;
};

struct UserData {
  int coin = 1000;
  int gem = 10;
  int level = 1;  // 1..99
  int exp = 0;    // gathered inside the current level

  bool operator==(const UserData&) const = default;
};

struct Stats {
  int winnings = 0;  // net coins won: half the pot per win
  int played = 0;
  int won = 0;
  int winStreak = 0;
  int bestWinStreak = 0;
  int failStreak = 0;
  int chestCount = 2;       // the two starting chests used the first two timers
  int dailyChestCount = 2;  // zeroed by the daily reset
  int rewardADCount = 0;
  // The pot of the staked match whose entry fee was taken and that is not
  // settled yet; 0 when none is in play.
  int stakeInPlay = 0;

  bool operator==(const Stats&) const = default;
};

struct Data {
  UserInfo userInfo;
  UserData userData;
  DynamicConfig::EquipData equipData;
  Stats stats;

  bool operator==(const Data&) const = default;
};
