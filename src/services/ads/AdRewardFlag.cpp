// AdManager's shared fields, apart from the rest of it: the bridge's own
// tests (and the thread-sanitizer build) use them without the game's data.
#include "services/ads/AdManager.h"

RewardType AdManager::rewardType = RewardType::ChestQuestion;
int AdManager::rewardTicket = 0;
std::atomic<bool> AdManager::rewardFinish{false};
std::atomic<bool> AdManager::videoOpen{false};
int AdManager::relayedTicket = 0;
bool AdManager::relayedClaimed = false;
