// The draw rules of a chest's contents as properties: over many seeded
// draws of each chest kind and several collections, the counts stay within
// their bounds, each card's quality and source follow their rule and the
// bounds are reached. Nothing here depends on one exact random sequence.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ChestTestSupport.h"
#include "chests/ChestPool.h"
#include "data/GameData.h"
#include "engine/base/Random.h"

namespace {

using chest_testing::ChestTest;

constexpr int kDraws = 400;

bool IsCard(const ChestReward& r) { return r.kind >= ItemKind::Striker && r.kind <= ItemKind::Halo; }

// Whether the player can still use the item: a striker below its top, any
// other item not owned.
bool Collectible(const ChestReward& r) {
  if (r.kind == ItemKind::Striker) return !GameData::ReachMax(r.index);
  return !GameData::IsHaveEquip(r.kind, r.index);
}

// --- Collections

void MaxStriker(std::size_t i) {
  const auto& config = GameData::equipConfig().strikers[i];
  auto& striker = GameData::equipData().strikers[i];
  striker.unlock = true;
  striker.level = std::max(striker.level, 1);
  striker.force = config.force.max;
  striker.aim = config.aim.max;
  striker.time = config.time.max;
}

template <class Filter>
void Complete(Filter&& include) {
  auto& owned = GameData::equipData();
  const auto& catalogue = GameData::equipConfig();
  for (std::size_t i = 0; i < owned.strikers.size(); ++i)
    if (include(catalogue.strikers[i].quality)) MaxStriker(i);
  const auto own = [&](auto& records, const auto& items) {
    for (std::size_t i = 0; i < records.size(); ++i)
      if (include(items[i].quality)) records[i].unlock = true;
  };
  own(owned.pucks, catalogue.pucks);
  own(owned.boards, catalogue.boards);
  own(owned.halos, catalogue.halos);
}

struct Collection {
  const char* name;
  std::function<void()> make;
  // False where the rules leave match chests without other-item cards: no
  // ordinary striker below its top and no ordinary item locked while
  // superior ones are, so the other cards come from the empty list of
  // locked ordinary items.
  bool matchOthers = true;
};

const std::vector<Collection>& Collections() {
  static const std::vector<Collection> collections = {
      {"a new player", [] {}},
      {"everything owned and at its top", [] { Complete([](Quality) { return true; }); }},
      {"only superior items left to collect", [] { Complete([](Quality q) { return !IsSuperior(q); }); }, false},
      {"only ordinary items left to collect", [] { Complete([](Quality q) { return IsSuperior(q); }); }},
  };
  return collections;
}

// --- What the whole draw must look like

struct Seen {
  std::set<int> coins, gems, cardTotals, strikerCards, coinPositions;
  bool otherItems = false;
};

// The rules a match chest's list follows, as failures (empty: all kept).
std::vector<std::string> MatchChestFaults(const std::vector<ChestReward>& list, int count, Seen& seen) {
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& text) { faults.push_back(text); };
  if (list.empty() || list.back().kind != ItemKind::Coin) return {"the coins are not revealed first"};
  const ChestReward& coins = list.back();
  if (coins.count < 55 || coins.count > 69) fault("coins " + std::to_string(coins.count));
  seen.coins.insert(coins.count);
  if (static_cast<int>(list.size()) > count) fault("more entries than asked");

  std::set<std::pair<int, int>> items;
  int total = 0;
  int strikers = 0;
  bool strikerSeen = false;
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    const ChestReward& r = list[i];
    if (!IsCard(r)) {
      fault("a second coin or a gem entry");
      continue;
    }
    if (r.count < 1) fault("a card entry without cards");
    if (r.quality != GameData::GetQuality(r.kind, r.index)) fault("a card's quality is not its item's");
    if (IsSuperior(r.quality)) fault("a superior card in a match chest");
    if (!items.insert({r.kind, r.index}).second) fault("the same item twice");
    // Revealed after the coins: the strikers, then the other items.
    if (r.kind == ItemKind::Striker) {
      strikerSeen = true;
      ++strikers;
    } else {
      seen.otherItems = true;
      if (strikerSeen) fault("another item listed after a striker");
    }
    total += r.count;
  }
  if (strikers < 1 || strikers > 2) fault(std::to_string(strikers) + " different strikers");
  if (total > 6) fault(std::to_string(total) + " cards");
  if (static_cast<int>(list.size()) == count && total < 4) fault(std::to_string(total) + " cards in a full list");
  seen.strikerCards.insert(strikers);
  if (static_cast<int>(list.size()) == count) seen.cardTotals.insert(total);
  return faults;
}

struct StoreRule {
  ChestType type;
  int coinsFrom, coinsBelow, gemsFrom, gemsBelow, cardsFrom, cardsTo, superiorAtLeast;
};

std::vector<std::string> StoreChestFaults(const std::vector<ChestReward>& list, const StoreRule& rule, Seen& seen) {
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& text) { faults.push_back(text); };
  if (list.size() != 6) return {std::to_string(list.size()) + " entries"};
  int coinEntries = 0, gemEntries = 0, superiorEntries = 0, normalEntries = 0;
  int superiorCards = 0, total = 0;
  std::map<bool, std::set<int>> kindsByGroup;  // superior → kinds
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ChestReward& r = list[i];
    if (r.kind == ItemKind::Coin) {
      ++coinEntries;
      seen.coinPositions.insert(static_cast<int>(i));
      if (r.count < rule.coinsFrom || r.count >= rule.coinsBelow) fault("coins " + std::to_string(r.count));
      continue;
    }
    if (r.kind == ItemKind::Gem) {
      ++gemEntries;
      seen.gems.insert(r.count);
      if (r.count < rule.gemsFrom || r.count >= rule.gemsBelow) fault("gems " + std::to_string(r.count));
      continue;
    }
    if (!IsCard(r)) {
      fault("an entry of kind " + std::to_string(r.kind));
      continue;
    }
    if (r.count < 1) fault("a card entry without cards");
    if (r.quality != GameData::GetQuality(r.kind, r.index)) fault("a card's quality is not its item's");
    const bool superior = IsSuperior(r.quality);
    (superior ? superiorEntries : normalEntries)++;
    if (superior) superiorCards += r.count;
    kindsByGroup[superior].insert(r.kind == ItemKind::Striker ? ItemKind::Striker : ItemKind::Puck);
    total += r.count;
  }
  if (coinEntries != 1 || gemEntries != 1) fault("not one coin and one gem entry");
  if (superiorEntries != 2 || normalEntries != 2) fault("not two superior and two normal cards");
  for (const bool superior : {true, false})
    if (kindsByGroup[superior].size() != 2) fault("a group without both a striker and another item");
  if (superiorCards < rule.superiorAtLeast) fault(std::to_string(superiorCards) + " superior cards");
  if (total < rule.cardsFrom || total > rule.cardsTo) fault(std::to_string(total) + " cards");
  seen.cardTotals.insert(total);
  return faults;
}

class ChestPoolTest : public ChestTest {
 protected:
  void SetUp() override {
    ChestTest::SetUp();
    GameData::SetAssetsDirectory("");  // the shipped catalogue: every group has items
  }
};

TEST_F(ChestPoolTest, MatchChestsHoldCoinsAndFourToSixOrdinaryCardsOnDifferentItems) {
  for (const Collection& collection : Collections()) {
    SCOPED_TRACE(collection.name);
    engine::ResetProcessState();
    GameData::SetAssetsDirectory("");
    collection.make();
    Seen seen;
    for (int draw = 0; draw < kDraws; ++draw) {
      engine::Random random(static_cast<std::uint64_t>(draw) + 1);
      const int count = draw % 2 == 0 ? 4 : 5;
      const ChestType type = static_cast<ChestType>(draw % 3);
      const auto list = ChestPool::GetReward(type, count, random);
      for (const std::string& fault : MatchChestFaults(list, count, seen)) ADD_FAILURE() << "draw " << draw << ": " << fault;
    }
    // The bounds are reached, not only respected.
    EXPECT_EQ(*seen.coins.begin(), 55);
    EXPECT_EQ(*seen.coins.rbegin(), 69);
    EXPECT_EQ(seen.strikerCards, (std::set<int>{1, 2}));
    EXPECT_EQ(seen.cardTotals, (collection.matchOthers ? std::set<int>{4, 5, 6} : std::set<int>{}));
    EXPECT_EQ(seen.otherItems, collection.matchOthers);
  }
}

TEST_F(ChestPoolTest, MatchChestCardsComeFromWhatCanStillBeCollectedWhileSuperiorItemsRemain) {
  // A new player can still collect ordinary strikers and other items.
  for (int draw = 0; draw < kDraws; ++draw) {
    engine::Random random(static_cast<std::uint64_t>(draw) + 7);
    for (const ChestReward& r : ChestPool::GetReward(ChestType::Free0, 4, random))
      if (IsCard(r)) {
        EXPECT_TRUE(Collectible(r)) << "draw " << draw << " kind " << r.kind << " index " << r.index;
      }
  }
}

TEST_F(ChestPoolTest, StoreChestsHoldSixEntriesWithTheirTypesLimits) {
  const StoreRule rules[] = {
      {ChestType::Tree, 6000, 8000, 12, 15, 30, 35, 8},
      {ChestType::Silver, 12000, 16000, 28, 35, 56, 67, 20},
      {ChestType::Gold, 38000, 45000, 76, 90, 114, 121, 50},
  };
  for (const Collection& collection : Collections()) {
    for (const StoreRule& rule : rules) {
      SCOPED_TRACE(std::string(collection.name) + ", chest " + std::to_string(static_cast<int>(rule.type)));
      engine::ResetProcessState();
      GameData::SetAssetsDirectory("");
      collection.make();
      Seen seen;
      for (int draw = 0; draw < kDraws; ++draw) {
        engine::Random random(static_cast<std::uint64_t>(draw) + 1);
        // The count asked is for match chests only.
        const auto list = ChestPool::GetReward(rule.type, draw % 7, random);
        for (const std::string& fault : StoreChestFaults(list, rule, seen))
          ADD_FAILURE() << "draw " << draw << ": " << fault;
      }
      EXPECT_EQ(*seen.gems.begin(), rule.gemsFrom);
      EXPECT_EQ(*seen.gems.rbegin(), rule.gemsBelow - 1);
      EXPECT_EQ(*seen.cardTotals.begin(), rule.cardsFrom);
      EXPECT_EQ(*seen.cardTotals.rbegin(), rule.cardsTo);
      EXPECT_EQ(seen.coinPositions.size(), 6u) << "the list is not shuffled";
    }
  }
}

TEST_F(ChestPoolTest, StoreChestCardsPreferWhatCanStillBeCollected) {
  // Only one superior striker and one ordinary halo are still collectible:
  // every store chest holds exactly those two.
  Complete([](Quality) { return true; });
  auto& owned = GameData::equipData();
  const auto& catalogue = GameData::equipConfig();
  std::size_t superiorStriker = 0;
  while (!IsSuperior(catalogue.strikers[superiorStriker].quality)) ++superiorStriker;
  owned.strikers[superiorStriker].force -= 1;
  std::size_t ordinaryHalo = 0;
  while (IsSuperior(catalogue.halos[ordinaryHalo].quality)) ++ordinaryHalo;
  owned.halos[ordinaryHalo].unlock = false;
  for (int draw = 0; draw < 50; ++draw) {
    engine::Random random(static_cast<std::uint64_t>(draw) + 3);
    const auto list = ChestPool::GetReward(ChestType::Silver, 6, random);
    const auto has = [&](int kind, std::size_t index) {
      return std::any_of(list.begin(), list.end(),
                         [&](const ChestReward& r) { return r.kind == kind && r.index == static_cast<int>(index); });
    };
    EXPECT_TRUE(has(ItemKind::Striker, superiorStriker)) << "draw " << draw;
    EXPECT_TRUE(has(ItemKind::Halo, ordinaryHalo)) << "draw " << draw;
  }
}

// The small test catalogue: 2 ordinary and 2 superior strikers, and 4
// ordinary other items of which a new player owns all.
class ShortListsTest : public ChestTest {};

TEST_F(ShortListsTest, ShortSourceListsGiveShorterListsNeverRepeatsOrAHang) {
  struct Case {
    const char* name;
    std::function<void()> make;
    int maxStrikers;
    int maxOthers;
    bool othersOwned;  // the other cards may be of owned items
  };
  const Case cases[] = {
      // Nothing ordinary left to collect but strikers: the other cards
      // come from every ordinary item, owned ones included.
      {"no ordinary other item locked", [] {}, 2, 3, true},
      // One ordinary item locked: it is the only other card.
      {"one ordinary other item locked", [] { GameData::equipData().pucks[1].unlock = false; }, 2, 1, false},
      // Ordinary strikers at their top and no ordinary item locked: the
      // other cards come from the empty list of locked ones, so there are none.
      {"every ordinary item complete",
       [] {
         Complete([](Quality q) { return !IsSuperior(q); });
       },
       2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ResetProcessState();
    GameData::SetAssetsDirectory(CARROM_DATA_FIXTURES);
    c.make();
    for (int draw = 0; draw < 200; ++draw) {
      engine::Random random(static_cast<std::uint64_t>(draw) + 1);
      const auto list = ChestPool::GetReward(ChestType::Free1, 5, random);
      Seen seen;
      for (const std::string& fault : MatchChestFaults(list, 5, seen)) ADD_FAILURE() << "draw " << draw << ": " << fault;
      int strikers = 0, others = 0;
      for (const ChestReward& r : list) {
        if (r.kind == ItemKind::Striker) ++strikers;
        if (r.kind >= ItemKind::Puck) {
          ++others;
          if (!c.othersOwned) {
            EXPECT_FALSE(GameData::IsHaveEquip(r.kind, r.index));
          }
        }
      }
      EXPECT_LE(strikers, c.maxStrikers);
      EXPECT_LE(others, c.maxOthers);
    }
  }
}

TEST_F(ShortListsTest, EachDrawSeesTheCollectionAsItIsNow) {
  GameData::equipData().pucks[1].unlock = false;
  engine::Random random(5);
  const auto hasPuck = [](const std::vector<ChestReward>& list) {
    return std::any_of(list.begin(), list.end(), [](const ChestReward& r) { return r.kind == ItemKind::Puck; });
  };
  ASSERT_TRUE(hasPuck(ChestPool::GetReward(ChestType::Free0, 4, random)));
  // Owning the puck set leaves only owned items: the others now come from
  // all ordinary items, and a new draw reflects that at once.
  GameData::equipData().pucks[1].unlock = true;
  std::set<std::pair<int, int>> others;
  for (int draw = 0; draw < 100; ++draw)
    for (const ChestReward& r : ChestPool::GetReward(ChestType::Free0, 5, random))
      if (r.kind >= ItemKind::Puck) others.insert({r.kind, r.index});
  EXPECT_EQ(others.size(), 4u);
}

}  // namespace
