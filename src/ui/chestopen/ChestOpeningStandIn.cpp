// STAND-IN for the chest opening record (chests/ChestOpening.h), so the
// opening screen builds and runs on this branch. It keeps the opening in
// memory only and draws a plain chest from the catalogue; the real record
// lives in the save file. Deleted when the real one is merged.

#include <algorithm>
#include <optional>

#include "chests/ChestManager.h"
#include "chests/ChestOpening.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"

namespace {

// The opening in progress, or empty when there is none. A Begin call fills it through Record, Hand
// marks its entries one by one, and Finish or a process reset clears it. While it is set, both
// Begin functions refuse, so a second opening cannot overwrite the cards of the first.
std::optional<ChestOpeningView> gOpening;

bool Superior(Quality quality) { return quality == Quality::Epic || quality == Quality::Legend; }

// The first catalogue entries of kind `kind` whose superiority is `superior`.
std::vector<int> Items(int kind, bool superior) {
  // The result holds catalogue indices, not items, in rising order. It may be empty when no entry
  // of the kind matches, which Card has to handle.
  std::vector<int> found;
  const auto& config = GameData::equipConfig();
  std::size_t size = 0;
  switch (kind) {
    case ItemKind::Striker: size = config.strikers.size(); break;
    case ItemKind::Puck: size = config.pucks.size(); break;
    case ItemKind::Board: size = config.boards.size(); break;
    default: size = config.halos.size(); break;
  }
  for (std::size_t i = 0; i < size; ++i)
    if (Superior(GameData::GetQuality(kind, static_cast<int>(i))) == superior) found.push_back(static_cast<int>(i));
  return found;
}

// Builds one card entry. `pick` wraps around the list of matches, so a caller needs no knowledge
// of its length: pick 7 among 5 matches gives the match at 7 % 5 = 2. With no match it falls back
// to catalogue entry 0, and the quality is read from the entry really chosen.
ChestReward Card(int kind, bool superior, int pick, int count) {
  const std::vector<int> items = Items(kind, superior);
  ChestReward reward;
  reward.kind = kind;
  reward.index = items.empty() ? 0 : items[static_cast<std::size_t>(pick) % items.size()];
  reward.quality = GameData::GetQuality(kind, reward.index);
  reward.count = count;
  return reward;
}

// The order of the list matters, since the popup reveals from the last entry to the first. A store
// chest therefore starts with its ordinary cards, goes on to the superior ones and ends with gems
// and coins.
std::vector<ChestReward> Draw(ChestType type) {
  engine::Random& random = engine::GameRandom();
  std::vector<ChestReward> rewards;
  const bool store = type == ChestType::Tree || type == ChestType::Silver || type == ChestType::Gold;
  if (store) {
    rewards.push_back({Quality::Standard, ItemKind::Coin, 0, random.Range(6000, 8000)});
    rewards.push_back({Quality::Standard, ItemKind::Gem, 0, random.Range(12, 15)});
    rewards.push_back(Card(ItemKind::Striker, true, random.Range(0, 8), random.Range(3, 6)));
    rewards.push_back(Card(ItemKind::Board, true, random.Range(0, 8), random.Range(3, 6)));
    rewards.push_back(Card(ItemKind::Striker, false, random.Range(0, 8), random.Range(8, 12)));
    rewards.push_back(Card(ItemKind::Puck, false, random.Range(0, 8), random.Range(8, 12)));
    return rewards;
  }
  const int count = random.Range(0, 5) == 0 ? 5 : 4;
  // Revealed from the end: the coins come first, then strikers, then the rest.
  rewards.push_back(Card(ItemKind::Puck, false, random.Range(0, 8), random.Range(1, 3)));
  // The halo is the optional fifth entry; without it the list has four.
  if (count == 5) rewards.push_back(Card(ItemKind::Halo, false, random.Range(0, 8), 1));
  rewards.push_back(Card(ItemKind::Board, false, random.Range(0, 8), 1));
  rewards.push_back(Card(ItemKind::Striker, false, random.Range(0, 8), random.Range(1, 3)));
  rewards.push_back({Quality::Standard, ItemKind::Coin, 0, random.Range(55, 70)});
  return rewards;
}

// Builds the whole view before storing it. `handed` runs parallel to `rewards`, one flag per
// entry, and Hand relies on the two having the same length.
void Record(ChestType type) {
  ChestOpeningView view;
  view.type = type;
  view.rewards = Draw(type);
  view.handed.assign(view.rewards.size(), false);
  view.questionCard = static_cast<int>(type) <= static_cast<int>(ChestType::Free2);
  gOpening = view;
}

const bool kRegistered = [] {
  engine::RegisterProcessReset("ChestOpeningStandIn", [] { gOpening.reset(); });
  return true;
}();

}  // namespace

int ChestOpeningView::Remaining() const {
  return static_cast<int>(std::count(handed.begin(), handed.end(), false));
}

namespace ChestOpening {

// Starts an opening from a chest slot. The gems are taken before the chest is removed, so each
// refusal returns with the chest still in its slot. A price of 0, used for a chest that is ready,
// skips the payment.
bool BeginFromSlot(const CChest& chest, int gemPrice) {
  (void)kRegistered;
  if (gOpening || GameData::Gem() < gemPrice) return false;
  if (gemPrice > 0 && !GameData::AddGemData(-gemPrice)) return false;
  ChestManager::Instance().Remove(chest);
  Record(chest.type);
  return true;
}

// The charge is the last operand of the condition, so it is not attempted when an opening is in
// progress or the gems fall short.
bool BeginStore(ChestType type) {
  const int price = ShareClass::ChestPrice[static_cast<std::size_t>(type)];
  if (gOpening || GameData::Gem() < price || !GameData::AddGemData(-price)) return false;
  Record(type);
  return true;
}

// Points into the record itself, so the pointer must not be kept past Finish.
const ChestOpeningView* Current() { return gOpening ? &*gOpening : nullptr; }

// Gives entry `position` to the player at most once. An index out of range, an entry already
// handed or no opening at all returns the untouched result and changes nothing.
ChestHandOut Hand(int position) {
  ChestHandOut out;
  if (!gOpening || position < 0 || position >= static_cast<int>(gOpening->rewards.size())) return out;
  if (gOpening->handed[static_cast<std::size_t>(position)]) return out;
  const ChestReward& reward = gOpening->rewards[static_cast<std::size_t>(position)];
  // Read before GetReward adds the cards, so that the caller can count up from the old number.
  // Coins and gems have no card count and report 0.
  out.cardsBefore = reward.kind >= ItemKind::Striker ? GameData::GetEquipCount(reward) : 0;
  GameData::GetReward(reward, false, out.surplus);
  // Surplus cards turn into gems, 5 each for epic and legend and 1 each otherwise: 3 surplus epic
  // cards bring 15 gems, 3 standard ones bring 3.
  out.surplusGems = out.surplus * (Superior(reward.quality) ? 5 : 1);
  if (out.surplusGems > 0) GameData::AddGemData(out.surplusGems);
  gOpening->handed[static_cast<std::size_t>(position)] = true;
  out.done = true;
  return out;
}

// Drops the record even if entries are still unhanded; Remaining tells how many those are.
void Finish() { gOpening.reset(); }

}  // namespace ChestOpening
