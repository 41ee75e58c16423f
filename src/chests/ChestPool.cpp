#include "chests/ChestPool.h"

#include <algorithm>
#include <array>

#include "data/GameData.h"
#include "engine/base/Random.h"

namespace ChestPool {
namespace {

// Candidate entries of one draw, rebuilt from the catalogue and the
// player's collection every time. "N" lists hold Standard and Rare items,
// "S" lists Epic and Legend ones; a list without "T" holds only the items
// still worth collecting (a striker below its top, an item not owned).
struct Pools {
  std::vector<ChestReward> strikerNTPool, strikerSTPool, strikerNPool, strikerSPool;
  std::vector<ChestReward> otherNTPool, otherSTPool, otherNPool, otherSPool;
};

// Coins from, coins below, gems from, gems below, extra cards from, extra
// cards below, superior cards.
using Limits = std::array<int, 7>;
constexpr Limits kTreeLimits{6000, 8000, 12, 15, 22, 28, 8};
constexpr Limits kSilverLimits{12000, 16000, 28, 35, 36, 48, 20};
constexpr Limits kGoldLimits{38000, 45000, 76, 90, 64, 72, 50};

constexpr int kMatchCoinsFrom = 55;
constexpr int kMatchCoinsBelow = 70;

ChestReward Candidate(int kind, int index, Quality quality) { return ChestReward{quality, kind, index, 1}; }

// Only items that have both a catalogue entry and a save-file record can
// take cards, so the lists stop at the shorter of the two.
template <class Catalogue, class Owned>
std::size_t Common(const Catalogue& catalogue, const Owned& owned) {
  return std::min(catalogue.size(), owned.size());
}

Pools InitPool() {
  Pools pools;
  const StaticConfig::EquipData& catalogue = GameData::equipConfig();
  const DynamicConfig::EquipData& owned = GameData::equipData();
  for (std::size_t i = 0; i < Common(catalogue.strikers, owned.strikers); ++i) {
    const Quality quality = catalogue.strikers[i].quality;
    const ChestReward entry = Candidate(ItemKind::Striker, static_cast<int>(i), quality);
    const bool superior = IsSuperior(quality);
    (superior ? pools.strikerSTPool : pools.strikerNTPool).push_back(entry);
    if (!GameData::ReachMax(catalogue.strikers[i], owned.strikers[i]))
      (superior ? pools.strikerSPool : pools.strikerNPool).push_back(entry);
  }
  const auto addOthers = [&pools](int kind, const auto& items, const auto& records) {
    for (std::size_t i = 0; i < Common(items, records); ++i) {
      const Quality quality = items[i].quality;
      const ChestReward entry = Candidate(kind, static_cast<int>(i), quality);
      const bool superior = IsSuperior(quality);
      (superior ? pools.otherSTPool : pools.otherNTPool).push_back(entry);
      if (!records[i].unlock) (superior ? pools.otherSPool : pools.otherNPool).push_back(entry);
    }
  };
  addOthers(ItemKind::Puck, catalogue.pucks, owned.pucks);
  addOthers(ItemKind::Board, catalogue.boards, owned.boards);
  addOthers(ItemKind::Halo, catalogue.halos, owned.halos);
  return pools;
}

int Between(engine::Random& random, int from, int below) { return random.Range(from, below); }

// Up to `picks` different entries of `source`, each with one card, in the
// order drawn. A list shorter than `picks` gives each of its entries once.
void PickDifferent(const std::vector<ChestReward>& source, int picks, engine::Random& random,
                   std::vector<ChestReward>& result) {
  std::vector<bool> picked(source.size(), false);
  std::size_t taken = 0;
  for (int pick = 0; pick < picks; ++pick) {
    if (taken >= source.size()) return;
    int position = 0;
    do {
      position = Between(random, 0, static_cast<int>(source.size()));
    } while (picked[static_cast<std::size_t>(position)]);
    picked[static_cast<std::size_t>(position)] = true;
    ++taken;
    ChestReward entry = source[static_cast<std::size_t>(position)];
    entry.count = 1;
    result.push_back(entry);
  }
}

// Adds one card `times` times to entries drawn from `from` to the end of
// the list. Without such an entry (a catalogue lacking a group) the cards
// have nowhere to go and are not given.
void SpreadCards(std::vector<ChestReward>& result, std::size_t from, int times, engine::Random& random) {
  if (result.size() <= from) return;
  for (int i = 0; i < times; ++i)
    ++result[static_cast<std::size_t>(Between(random, static_cast<int>(from), static_cast<int>(result.size())))]
          .count;
}

// One uniformly drawn entry of `preferred`, else of `fallback`; false when
// both are empty.
bool PickOne(const std::vector<ChestReward>& preferred, const std::vector<ChestReward>& fallback,
             engine::Random& random, std::vector<ChestReward>& result) {
  const std::vector<ChestReward>& source = preferred.empty() ? fallback : preferred;
  if (source.empty()) return false;
  ChestReward entry = source[static_cast<std::size_t>(Between(random, 0, static_cast<int>(source.size())))];
  entry.count = 1;
  result.push_back(entry);
  return true;
}

std::vector<ChestReward> Free(const Pools& pools, int count, engine::Random& random) {
  std::vector<ChestReward> result;
  result.push_back(ChestReward{Quality::Standard, ItemKind::Coin, 0, Between(random, kMatchCoinsFrom, kMatchCoinsBelow)});
  const int strikers = Between(random, 1, 3);
  const int others = std::max(0, count - strikers - 1);

  // While superior items are still collectible, the ordinary cards come from
  // what is still worth collecting where there is any.
  const std::vector<ChestReward>* strikerSource = &pools.strikerNTPool;
  const std::vector<ChestReward>* otherSource = &pools.otherNTPool;
  if (!pools.strikerSPool.empty() || !pools.otherSPool.empty()) {
    if (pools.strikerNPool.empty()) {
      strikerSource = &pools.strikerNTPool;
      otherSource = &pools.otherNPool;
    } else if (!pools.otherNPool.empty()) {
      strikerSource = &pools.strikerNPool;
      otherSource = &pools.otherNPool;
    } else {
      strikerSource = &pools.strikerNPool;
      otherSource = &pools.otherNTPool;
    }
  }
  PickDifferent(*strikerSource, strikers, random, result);
  PickDifferent(*otherSource, others, random, result);

  // The cards add up to 4, 5 or 6 whatever the count asked for.
  const int extra = Between(random, 4, 7) + 1 - count;
  SpreadCards(result, 1, extra, random);
  std::reverse(result.begin(), result.end());
  return result;
}

std::vector<ChestReward> Premium(const Pools& pools, const Limits& limit, engine::Random& random) {
  std::vector<ChestReward> result;
  result.push_back(ChestReward{Quality::Standard, ItemKind::Coin, 0, Between(random, limit[0], limit[1])});
  result.push_back(ChestReward{Quality::Standard, ItemKind::Gem, 0, Between(random, limit[2], limit[3])});
  PickOne(pools.strikerSPool, pools.strikerSTPool, random, result);
  PickOne(pools.otherSPool, pools.otherSTPool, random, result);
  // With the two superior cards alone after the coins and gems, these go to them.
  SpreadCards(result, 2, limit[6] - 2, random);
  PickOne(pools.strikerNPool, pools.strikerNTPool, random, result);
  PickOne(pools.otherNPool, pools.otherNTPool, random, result);
  SpreadCards(result, 2, Between(random, limit[4], limit[5]) - 2, random);

  std::vector<ChestReward> shuffled;
  shuffled.reserve(result.size());
  while (!result.empty()) {
    const auto at = static_cast<std::size_t>(Between(random, 0, static_cast<int>(result.size())));
    shuffled.push_back(result[at]);
    result.erase(result.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return shuffled;
}

const Limits* StoreLimits(ChestType type) {
  switch (type) {
    case ChestType::Tree: return &kTreeLimits;
    case ChestType::Silver: return &kSilverLimits;
    case ChestType::Gold: return &kGoldLimits;
    default: return nullptr;
  }
}

}  // namespace

std::vector<ChestReward> GetReward(ChestType type, int count) { return GetReward(type, count, engine::GameRandom()); }

std::vector<ChestReward> GetReward(ChestType type, int count, engine::Random& random) {
  // The lists live only for this draw, so a card won in one chest shapes
  // the next.
  const Pools pools = InitPool();
  if (const Limits* limits = StoreLimits(type)) return Premium(pools, *limits, random);
  return Free(pools, count, random);
}

}  // namespace ChestPool
