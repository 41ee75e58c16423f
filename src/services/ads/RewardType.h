#pragma once
// Which screen asked for the reward video being shown: the reward on
// "RewardFinish" belongs to that screen alone.

enum class RewardType {
  ChestQuestion = 0,      // the opening's hidden card
  InventoryQuestion = 1,  // the hidden card in the opening's summary
  CoinNotEnough = 2,      // 500 coins from the coin shortage
  ChestSkipTime = 3,      // 1.5 h off a chest's wait
  ChestParallel = 4,      // a second chest's wait starts too
  FreeCoin = 5,           // the next free-coin reward
};

// "ChestQuestion" for RewardType::ChestQuestion, ...
const char* RewardTypeName(RewardType type);
