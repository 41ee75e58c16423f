#pragma once
// The save file's record tree (data.json): profile, currencies, owned
// equipment and statistics. Plain data; the rules live in GameData and in
// the equipment records. Keys on disk are the field names.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ChestReward.h"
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
  // The free first rename is spent: written with the new name, so a kill
  // can never split the two ("FirstChangeName" follows it, see
  // GameData::RenameForFree).
  bool freeRenameUsed = false;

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
  // The quick chests of one day: how far `dailyChestDay` ("YYYY-MM-DD";
  // empty in older files) has gone in the day's sequence, and the other days
  // played, with theirs (at most calendar_day::kDaysKept). The daily reset
  // moves the counter to today's day and count, so a day visited again goes
  // on where it stopped and never gets its quick chests twice.
  int dailyChestCount = 2;
  std::string dailyChestDay;
  std::map<std::string, int> otherDailyChests;
  int rewardADCount = 0;
  // The pot of the staked match whose entry fee was taken and that is not
  // settled yet; 0 when none is in play.
  int stakeInPlay = 0;
  // The slot-row slots paid for with gems (indices). The row keeps its own
  // copy; this one is written with the payment, so a slot paid for is never
  // lost to a kill before the row's write.
  std::vector<int> boughtSlots;

  bool operator==(const Stats&) const = default;
};

// A slot-row chest field by field, as the row keeps it: its kind, the end
// of its wait in the row's moment text, and the length of the wait with the
// date it was made.
struct SavedChest {
  int type = 0;
  std::string openTime = "0001-01-01T00:00:00";
  int day = 1;
  int month = 1;
  int year = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const SavedChest&) const = default;
};

// A chest being opened, from the draw of its contents until its screen
// closes (see chests/ChestOpening.h). `handed` has one flag per reward.
struct ChestOpeningRecord {
  int serial = 0;  // above every serial the slot row has recorded
  int type = 0;    // ChestType
  std::vector<ChestReward> rewards;
  std::vector<bool> handed;
  bool questionCard = false;         // reward 0 is hidden behind a question mark
  std::optional<SavedChest> source;  // the slot-row chest it came from; none for a store chest

  bool operator==(const ChestOpeningRecord&) const = default;
};

// The last chest a won match put into the slot row, under its serial
// (see GameData::AddChest).
struct ChestAwardRecord {
  int serial = 0;
  SavedChest chest;

  bool operator==(const ChestAwardRecord&) const = default;
};

// The last free reward handed out (the free-coin ladder, the daily free
// pack, the coin shortage's video), under its serial (see
// GameData::GrantFreeReward).
struct FreeRewardRecord {
  int serial = 0;
  std::string source;                    // who gave it, e.g. "FreeCoin2", "DailyFreePack"
  std::string time = "0001-01-01T00:00:00";  // device time it was given
  int coins = 0;
  int gems = 0;

  bool operator==(const FreeRewardRecord&) const = default;
};

struct Data {
  UserInfo userInfo;
  UserData userData;
  DynamicConfig::EquipData equipData;
  Stats stats;
  // Present only while a chest is being opened.
  std::optional<ChestOpeningRecord> chestOpening;
  std::optional<ChestAwardRecord> chestAward;
  std::optional<FreeRewardRecord> freeReward;

  bool operator==(const Data&) const = default;
};
