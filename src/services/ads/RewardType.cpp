/*
 * Gives each reward purpose a fixed label spelled like its enumerator.
 */
#include "services/ads/RewardType.h"

const char* RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::ChestQuestion: return "ChestQuestion";
    case RewardType::InventoryQuestion: return "InventoryQuestion";
    case RewardType::CoinNotEnough: return "CoinNotEnough";
    case RewardType::ChestSkipTime: return "ChestSkipTime";
    case RewardType::ChestParallel: return "ChestParallel";
    case RewardType::FreeCoin: return "FreeCoin";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}
