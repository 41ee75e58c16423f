// GameData: the chest being opened, kept in the save file so that a kill at
// any moment neither loses nor repeats a reward or a payment.

#include <algorithm>
#include <cstdint>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "data/GameDataState.h"
#include "data/SaturatingInt.h"
#include "engine/base/Log.h"

using game_data_detail::GetState;

namespace {

constexpr int kGemsPerSuperiorCard = 5;
constexpr int kGemsPerCard = 1;

// Saves made inside are held and made once when it ends.
class OneSave {
 public:
  // A counter rather than a flag, so guards may nest. Ending the guard writes nothing by itself:
  // whoever opens one calls SaveData after its scope, as HandChestReward does.
  OneSave() { ++GetState().savesHeld; }
  ~OneSave() { --GetState().savesHeld; }
  OneSave(const OneSave&) = delete;
  OneSave& operator=(const OneSave&) = delete;
};

}  // namespace

const ChestOpeningRecord* GameData::CurrentChestOpening() {
  const auto& opening = data().chestOpening;
  return opening ? &*opening : nullptr;
}

// Returns the opening's serial, or 0 with nothing changed when a chest is already open, the price
// is negative or the gems don't cover it.
int GameData::BeginChestOpening(ChestOpeningRecord opening, int gemPrice) {
  Data& tree = data();
  if (tree.chestOpening || gemPrice < 0 || tree.userData.gem < gemPrice) return 0;
  // One flag per reward, whatever the caller passed in: HandChestReward checks a position against
  // rewards alone and then indexes handed with it.
  opening.handed.assign(opening.rewards.size(), false);
  // A serial below 1 becomes 1, because 0 is the answer for a refusal.
  opening.serial = std::max(opening.serial, 1);
  tree.userData.gem -= gemPrice;
  tree.chestOpening = std::move(opening);
  SaveData();
  // A payment, like SetGem: the balances show it at once.
  if (gemPrice > 0) EventManager::TriggerEvent("GemChange", tree.userData.gem);
  return tree.chestOpening->serial;
}

GameData::ChestHanding GameData::HandChestReward(int position) {
  ChestHanding handing;
  auto& opening = data().chestOpening;
  if (!opening || position < 0 || static_cast<std::size_t>(position) >= opening->rewards.size() ||
      opening->handed[static_cast<std::size_t>(position)])
    return handing;
  const ChestReward reward = opening->rewards[static_cast<std::size_t>(position)];
  {
    OneSave held;
    // Read before GetReward changes the count, so the caller can show the cards going up from
    // here.
    handing.cardsBefore = GetEquipCount(reward);
    GetReward(reward, /*sync=*/false, handing.surplus);
    // Multiplied in 64 bits and then clamped, since five gems a card could overflow an int. Three
    // surplus cards of a superior quality give 15 gems, three others give 3.
    handing.surplusGems = saturating::Clamp(std::int64_t{handing.surplus} *
                                            (IsSuperior(reward.quality) ? kGemsPerSuperiorCard : kGemsPerCard));
    if (handing.surplusGems > 0) AddGemData(handing.surplusGems);
    // Marked before the save below, so the goods and the mark share one write and a second call
    // for this position returns with done unset.
    opening->handed[static_cast<std::size_t>(position)] = true;
  }
  SaveData();
  handing.done = true;
  return handing;
}

void GameData::FinishChestOpening() {
  Data& tree = data();
  if (!tree.chestOpening) return;
  tree.chestOpening.reset();
  SaveData();
}

const ChestAwardRecord* GameData::LastChestAward() {
  const auto& award = data().chestAward;
  return award ? &*award : nullptr;
}

bool GameData::BuyChestSlot(int index, int price) {
  constexpr int kSlotRowLength = 7;
  Data& tree = data();
  std::vector<int>& bought = tree.stats.boughtSlots;
  if (index < 0 || index >= kSlotRowLength) {
    engine::LogWarning("BuyChestSlot: the slot row has no slot " + std::to_string(index));
    return false;
  }
  if (price < 0 || tree.userData.gem < price) return false;
  // A slot is sold once; buying it again is refused before any gems are taken.
  if (std::find(bought.begin(), bought.end(), index) != bought.end()) return false;
  tree.userData.gem -= price;
  bought.push_back(index);
  SaveData();
  EventManager::TriggerEvent("GemChange", tree.userData.gem);
  return true;
}

const std::vector<int>& GameData::BoughtChestSlots() { return data().stats.boughtSlots; }
