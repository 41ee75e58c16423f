// The shipped catalogue against the rules the save file and the card
// tables rely on.

#include <set>

#include "DataTestSupport.h"
#include "core/ShareClass.h"

namespace {

using data_testing::DataTest;

// Runs on the assets that ship while keeping the temporary folder, fixed clock and log capture of
// DataTest, so warnings from reading the real catalogue land in logged.
class ShippedCatalogueTest : public DataTest {
 protected:
  void SetUp() override {
    // The base goes first because it sets the fixture's assets directory itself; called last, it
    // would undo the line below.
    DataTest::SetUp();
    GameData::SetAssetsDirectory("");  // the packaged assets, not the fixture
  }
};

// Called with true and then false on one list, it splits the indices 0 to size() - 1 into two sets
// with no overlap. They are ints because the pools they are compared with hold ints.
template <class List>
std::set<int> IndicesWhere(const List& list, bool superior) {
  std::set<int> indices;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (IsSuperior(list[i].quality) == superior) indices.insert(static_cast<int>(i));
  return indices;
}

// A set drops order and repeats, so an index listed twice in a pool passes here; the multisets in
// CardTables catch that.
std::set<int> AsSet(const std::vector<int>& list) { return {list.begin(), list.end()}; }

TEST_F(ShippedCatalogueTest, CountsMatchTheSaveFileAndLoadCleanly) {
  const StaticConfig::EquipData& catalogue = GameData::equipConfig();
  // The message is built when the check fails and not otherwise, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(logged.empty()) << logged.front();
  EXPECT_EQ(catalogue.strikers.size(), 36u);
  EXPECT_EQ(catalogue.pucks.size(), 23u);
  EXPECT_EQ(catalogue.boards.size(), 6u);
  EXPECT_EQ(catalogue.halos.size(), 15u);
  // The data folder is new, so these lists come from the defaults and not from a saved file.
  const DynamicConfig::EquipData& owned = GameData::equipData();
  EXPECT_EQ(owned.strikers.size(), catalogue.strikers.size());
  EXPECT_EQ(owned.pucks.size(), catalogue.pucks.size());
  EXPECT_EQ(owned.boards.size(), catalogue.boards.size());
  EXPECT_EQ(owned.halos.size(), catalogue.halos.size());
}

TEST_F(ShippedCatalogueTest, PoolsHoldExactlyTheSuperiorAndNormalEntries) {
  const StaticConfig::EquipData& catalogue = GameData::equipConfig();
  EXPECT_EQ(AsSet(ShareClass::SuperiorStriker), IndicesWhere(catalogue.strikers, true));
  EXPECT_EQ(AsSet(ShareClass::NormalStriker), IndicesWhere(catalogue.strikers, false));
  EXPECT_EQ(AsSet(ShareClass::SuperiorPuck), IndicesWhere(catalogue.pucks, true));
  EXPECT_EQ(AsSet(ShareClass::NormalPuck), IndicesWhere(catalogue.pucks, false));
  EXPECT_EQ(AsSet(ShareClass::SuperiorHalo), IndicesWhere(catalogue.halos, true));
  EXPECT_EQ(AsSet(ShareClass::NormalHalo), IndicesWhere(catalogue.halos, false));
}

TEST_F(ShippedCatalogueTest, EveryStrikerLevelHasACardTableEntry) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < GameData::equipConfig().strikers.size(); ++i) {
    const StaticConfig::Striker& striker = GameData::equipConfig().strikers[i];
    SCOPED_TRACE(striker.name);
    // A striker can reach MaxLv + 1 in rare cases; that level needs an entry too.
    EXPECT_LE(striker.MaxLv() + 1, static_cast<int>(ShareClass::UpgradeExp(striker.quality).size()) - 1);
    // Follows from the table lengths: Standard has 27 entries, so its last index is 26 and MaxLv()
    // + 1 may be 26 at most, which leaves 25. The other qualities have 28 entries and so allow 26.
    EXPECT_LE(striker.MaxLv(), striker.quality == Quality::Standard ? 25 : 26);
    for (const auto* property : {&striker.force, &striker.aim, &striker.time}) {
      EXPECT_GE(property->basic, 0);
      EXPECT_LE(property->basic, property->max);
      EXPECT_LE(property->max, 10) << "points are on a scale of 10";
    }
    EXPECT_FALSE(striker.icon.empty());
    EXPECT_TRUE(names.insert(striker.name).second) << "names are unique";
  }
  const StaticConfig::Striker& base = GameData::equipConfig().strikers.at(0);
  EXPECT_EQ(base.quality, Quality::Standard);
  for (const auto* property : {&base.force, &base.aim, &base.time}) EXPECT_LE(property->basic, 2) << "a modest start";
}

TEST(CardTables, LengthsAndPoolsCoverEveryIndexOnce) {
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Standard).size(), 27u);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Rare).size(), 28u);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Epic).size(), 28u);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Legend).size(), 28u);
  // Ends of each run, where a miscount would show.
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Standard)[20], 40);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Standard)[21], 50);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Standard)[8], 24);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Rare)[7], 31);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Epic)[23], 31);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Epic)[24], 36);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Legend)[20], 37);
  EXPECT_EQ(ShareClass::UpgradeExp(Quality::Legend)[21], 48);

  const struct {
    const std::vector<int>& superior;
    const std::vector<int>& normal;
    int size;
  } pools[] = {{ShareClass::SuperiorStriker, ShareClass::NormalStriker, 36},
               {ShareClass::SuperiorPuck, ShareClass::NormalPuck, 23},
               {ShareClass::SuperiorHalo, ShareClass::NormalHalo, 15}};
  for (const auto& pool : pools) {
    // A multiset keeps repeats, so an index that is in both pools, twice in one or in neither
    // breaks the equality. For the halos the joined pools must be exactly 0 to 14, each once.
    std::multiset<int> all(pool.superior.begin(), pool.superior.end());
    all.insert(pool.normal.begin(), pool.normal.end());
    std::multiset<int> expected;
    for (int i = 0; i < pool.size; ++i) expected.insert(i);
    EXPECT_EQ(all, expected);
  }

  // The overload on int takes a player level and gives one number, where the overload on Quality
  // gives a whole table.
  EXPECT_EQ(ShareClass::UpgradeExp(1), 100);
  EXPECT_EQ(ShareClass::UpgradeExp(98), 2525);
  EXPECT_EQ(ShareClass::UpgradeExp(99), 9999);
}

}  // namespace
