// GameData: free rewards (the free-coin ladder, the daily free pack, the
// coin shortage's video). The goods and the record naming them reach the
// disk in one save; the preference entry that says the reward was taken is
// written after it by the caller, and brought up to date from the record at
// the next start if a kill came between the two.

#include "data/GameData.h"
#include "data/SaturatingInt.h"

int GameData::GrantFreeReward(const std::string& source, int coins, int gems, const engine::DateTime& when) {
  if (coins < 0 || gems < 0 || source.empty()) return 0;
  Data& tree = data();
  const int last = tree.freeReward ? tree.freeReward->serial : 0;
  // The serial stops at the int limit like the balances; by then a reward a
  // second per year of play would have been handed out for 68 years.
  FreeRewardRecord record;
  record.serial = saturating::Add(last, 1);
  record.source = source;
  record.time = when.ToIso();
  record.coins = coins;
  record.gems = gems;
  tree.userData.coin = saturating::Add(tree.userData.coin, coins);
  tree.userData.gem = saturating::Add(tree.userData.gem, gems);
  tree.freeReward = std::move(record);
  SaveData();
  return tree.freeReward->serial;
}

const FreeRewardRecord* GameData::LastFreeReward() {
  const auto& reward = data().freeReward;
  return reward ? &*reward : nullptr;
}
