// Every payment of the player's data at its edges: exactly the price pays
// down to 0, one short is refused with nothing changed (the balances, the
// cards, data.json and the slot row's entry on disk), a negative price is
// refused, and balances near the int limit never wrap round.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chests/ChestManager.h"
#include "chests/ChestOpening.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

// Fixture catalogue: striker 0 is Standard (level 1 needs 14 cards, every
// property 1 of 6), striker 3 is Legend; board 1 is locked (25 cards).
constexpr int kUpgradePrice = 200;
// The cards for level 1 to 2: an upgrade with 14 leaves 0, and one with 13 is refused.
constexpr int kUpgradeCards = 14;
constexpr int kSlotPrice = 200;
constexpr int kTreePrice = ShareClass::ChestPrice[static_cast<std::size_t>(ChestType::Tree)];
// The fee is half the pot, so entering takes 2000 / 2 = 1000 coins, while the stake in play is the
// whole 2000.
constexpr int kPot = 2000;  // a 1,000 fee

// A file that does not exist reads as an empty string, so comparing two readings also notices a
// file that has appeared in between.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class EconomyEdges : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "carrom-economy-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
    NewPlayer();
  }
  void TearDown() override {
    engine::SetDeviceClock(nullptr);
    engine::ResetProcessState();
    std::filesystem::remove_all(folder_);
  }

  // A new player's data folder, the slot row made.
  void NewPlayer() {
    // The state in memory is dropped before the files are removed, so that nothing of the player
    // before carries over into the new one. The folder itself stays and is used again for every
    // case.
    engine::ResetProcessState();
    std::filesystem::remove(folder_ + "data.json");
    std::filesystem::remove(folder_ + "prefs.json");
    Start();
  }
  // The game started again on the same folder.
  void Start() {
    // The reset wipes the settings too, so all of them are made again here. The preferences, the
    // data folder and the clock must be in place before ChestManager::Instance() at the end, which
    // sets up the slot row from them.
    engine::ResetProcessState();
    engine::OpenPrefs(folder_ + "prefs.json");
    GameData::SetAssetsDirectory(CARROM_DATA_FIXTURES);
    GameData::SetDataDirectory(folder_);
    engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(engine::DateTime{2026, 3, 5, 14, 22, 1}));
    ShareClass::isPractice = false;
    GameData::SetPledge(2);  // the 2,000 pot
    // Called for its effect: it makes the slot row, so that the row exists before a test takes its
    // snapshot of the files or asks for the first chest.
    ChestManager::Instance();
  }
  std::string DataFile() const { return ReadAll(folder_ + "data.json"); }
  std::string PrefsFile() const { return ReadAll(folder_ + "prefs.json"); }

  std::string folder_;
};

struct Balances {
  int coin = 0;
  int gem = 0;
};

// Sets both balances, so one that is not named becomes 0. It writes past the payment functions and
// then saves, which keeps data.json in step with memory before the snapshot is taken.
void Set(Balances b) {
  GameData::data().userData.coin = b.coin;
  GameData::data().userData.gem = b.gem;
  GameData::SaveData();
}

// A reference into the live tree: a change through it is in memory at once but needs SaveData() to
// reach the file.
DynamicConfig::Striker& Striker0() { return GameData::equipData().strikers[0]; }

// The slot row's first chest (a copy: opening it takes it out of the row).
CChest FirstChest() { return ChestManager::Instance().Chests().front(); }

// One handed-over chest entry: an opening holding just it, handed at once.
bool HandOne(ChestReward reward) {
  ChestOpeningRecord opening;
  opening.serial = 1;
  opening.rewards = {reward};
  // Begun at a price of 0, so the balance changes through the reward alone. A result of 0 means
  // the opening was refused, for example because another is in progress.
  if (GameData::BeginChestOpening(opening, 0) == 0) return false;
  return GameData::HandChestReward(0).done;
}

TEST_F(EconomyEdges, EveryPaymentPaysExactlyItsPriceAndRefusesAnythingLess) {
  // One payment: given prepares a new player, pay tries the payment and returns whether it went
  // through, and paid is the answer expected. For a refusal then is not run, since the loop checks
  // that nothing changed.
  struct Case {
    const char* what;
    std::function<void()> given;
    std::function<bool()> pay;
    bool paid;
    // What must hold after a payment that went through (a refusal must
    // change nothing at all).
    std::function<void()> then = [] {};
  };
  // The returned lambdas run long after this call has ended, so they copy the amounts; a capture
  // by reference would dangle.
  const auto balances = [](int coin, int gem) { return [=] { Set({coin, gem}); }; };
  const auto upgradable = [](int coin, int cards) {
    return [=] {
      Set({coin, 0});
      Striker0().count = cards;
      GameData::SaveData();
    };
  };
  const auto coinsAre = [](int coin) { return [=] { EXPECT_EQ(GameData::Coin(), coin); }; };
  const auto gemsAre = [](int gem) { return [=] { EXPECT_EQ(GameData::Gem(), gem); }; };

  const Case cases[] = {
      // --- the entry fee of a staked match
      {"a fee of exactly the balance", balances(1000, 0), [] { return GameData::EnterStakedMatch(kPot, 15); }, true,
       [] {
         // 1000 coins less the fee of 2000 / 2 leave 0, while the whole pot is noted as in play.
         EXPECT_EQ(GameData::Coin(), 0);
         EXPECT_EQ(GameData::StakeInPlay(), kPot);
       }},
      {"a fee one coin short", balances(999, 0), [] { return GameData::EnterStakedMatch(kPot, 15); }, false},
      {"a negative pot", balances(1000, 0), [] { return GameData::EnterStakedMatch(-kPot, 15); }, false},
      {"a fee from the largest balance", balances(kMax, 0), [] { return GameData::EnterStakedMatch(kPot, 15); }, true,
       coinsAre(kMax - kPot / 2)},
      {"the largest pot on the largest balance", balances(kMax, 0),
       [] { return GameData::EnterStakedMatch(kMax, 0); }, true, coinsAre(kMax - kMax / 2)},

      // --- the pot paid to the winner
      {"a pot near the limit won on a balance near the limit",
       [] {
         // The plain sum, kMax - 10 + kMax, does not fit an int, so the payout has to stop at
         // kMax. The stake is written straight into the stats, because no match is entered here.
         Set({kMax - 10, 0});
         GameData::stats().stakeInPlay = kMax;
         GameData::SaveData();
       },
       [] { return GameData::SettleStakedMatch(true, 25).paid; }, true,
       [] {
         EXPECT_EQ(GameData::Coin(), kMax);
         // The stake is cleared by the settlement, so the same pot cannot be won a second time.
         EXPECT_EQ(GameData::StakeInPlay(), 0);
         EXPECT_GE(GameData::stats().winnings, 0);
       }},
      {"a pot near the limit lost", [] {
         // With a lost match paid is still expected to be true: it tells that the stake was
         // settled, not that coins came in. The balance stays 0.
         Set({0, 0});
         GameData::stats().stakeInPlay = kMax;
         GameData::SaveData();
       },
       [] { return GameData::SettleStakedMatch(false, 0).paid; }, true, coinsAre(0)},

      // --- a striker's upgrade for coins and cards
      {"an upgrade with exactly the coins and the cards", upgradable(kUpgradePrice, kUpgradeCards),
       [] { return GameData::UpgradeForCoins(0, kUpgradePrice); }, true,
       [] {
         // 200 - 200 coins and 14 - 14 cards: both run down to 0, and the level goes from 1 to 2.
         EXPECT_EQ(GameData::Coin(), 0);
         EXPECT_EQ(Striker0().count, 0);
         EXPECT_EQ(Striker0().level, 2);
       }},
      {"an upgrade one coin short", upgradable(kUpgradePrice - 1, kUpgradeCards),
       [] { return GameData::UpgradeForCoins(0, kUpgradePrice); }, false},
      {"an upgrade one card short", upgradable(kUpgradePrice, kUpgradeCards - 1),
       [] { return GameData::UpgradeForCoins(0, kUpgradePrice); }, false},
      {"an upgrade at a negative price", upgradable(kUpgradePrice, kUpgradeCards),
       [] { return GameData::UpgradeForCoins(0, -kUpgradePrice); }, false},
      {"an upgrade of a striker with every property at its top",
       [] {
         // Coins and cards are more than enough, so the refusal must come from the properties.
         // Three of them rising from 1 to 6 take 3 * 5 = 15 upgrades, which is how level 1 becomes
         // level 16.
         Set({kUpgradePrice, 0});
         DynamicConfig::Striker& s = Striker0();
         s.level = 16;
         s.force = s.aim = s.time = 6;
         s.count = 1000;
         GameData::SaveData();
       },
       [] { return GameData::UpgradeForCoins(0, kUpgradePrice); }, false},
      {"an upgrade of no striker", upgradable(kUpgradePrice, kUpgradeCards),
       [] { return GameData::UpgradeForCoins(40, kUpgradePrice); }, false},
      {"an upgrade from the largest balance", upgradable(kMax, kMax),
       [] { return GameData::UpgradeForCoins(0, kUpgradePrice); }, true,
       [] {
         // The price and the cards come off exact even at the limit: kMax - 200 coins and kMax -
         // 14 cards.
         EXPECT_EQ(GameData::Coin(), kMax - kUpgradePrice);
         EXPECT_EQ(Striker0().count, kMax - kUpgradeCards);
       }},

      // --- unlocking for cards
      {"a board unlocked with exactly its cards",
       [] {
         // Exactly the price of board 1, so unlocking leaves 0 cards. The case after it has 24 and
         // must leave the board locked and the cards in place.
         GameData::equipData().boards[1].count = 25;
         GameData::SaveData();
       },
       [] { return GameData::UnlockEquip(ItemKind::Board, 1); }, true,
       [] { EXPECT_EQ(GameData::GetEquipCount(ItemKind::Board, 1), 0); }},
      {"a board one card short",
       [] {
         GameData::equipData().boards[1].count = 24;
         GameData::SaveData();
       },
       [] { return GameData::UnlockEquip(ItemKind::Board, 1); }, false},

      // --- a slot-row chest opened at once for gems
      {"a chest opened with exactly the gems", balances(0, 30),
       [] { return ChestOpening::BeginFromSlot(FirstChest(), 30); }, true,
       [] {
         // A paid opening shows in three places: 30 - 30 gems, a current opening, and a row that
         // is down to one chest because the opened one has left it.
         EXPECT_EQ(GameData::Gem(), 0);
         EXPECT_NE(ChestOpening::Current(), nullptr);
         EXPECT_EQ(ChestManager::Instance().Chests().size(), 1u);
       }},
      {"a chest opened one gem short", balances(0, 29),
       [] { return ChestOpening::BeginFromSlot(FirstChest(), 30); }, false},
      {"a chest opened at a negative price", balances(0, 30),
       [] { return ChestOpening::BeginFromSlot(FirstChest(), -30); }, false},
      {"a waiting chest opened for nothing", balances(0, 30),
       [] { return ChestOpening::BeginFromSlot(FirstChest(), 0); }, false},
      {"a second opening while one is in progress",
       [] {
         // 100 gems would cover the price of 30, so what refuses the payment is the opening
         // already in progress. That one is begun for 0, which leaves the gems untouched.
         Set({0, 100});
         ChestOpeningRecord opening;
         opening.serial = 1;
         GameData::BeginChestOpening(opening, 0);
       },
       [] { return ChestOpening::BeginFromSlot(FirstChest(), 30); }, false},

      // --- a store chest
      {"a store chest with exactly its gems", balances(0, kTreePrice),
       [] { return ChestOpening::BeginStore(ChestType::Tree); }, true, gemsAre(0)},
      {"a store chest one gem short", balances(0, kTreePrice - 1),
       [] { return ChestOpening::BeginStore(ChestType::Tree); }, false},
      {"a store chest from the largest balance", balances(0, kMax),
       [] { return ChestOpening::BeginStore(ChestType::Tree); }, true, gemsAre(kMax - kTreePrice)},
      {"a match chest is not for sale", balances(0, kMax), [] { return ChestOpening::BeginStore(ChestType::Free0); },
       false},

      // --- a slot of the row bought with gems
      {"a slot with exactly its gems", balances(0, kSlotPrice),
       [] { return ChestManager::Instance().BuySlot(3, kSlotPrice); }, true,
       [] {
         // The purchase must reach the balance, the slot in the row and the list of bought slots.
         // The list matters at the next start, when a slot missing from the row is opened from it.
         EXPECT_EQ(GameData::Gem(), 0);
         EXPECT_TRUE(ChestManager::Instance().Slots()[3].unlock);
         EXPECT_EQ(GameData::BoughtChestSlots(), std::vector<int>{3});
       }},
      {"a slot one gem short", balances(0, kSlotPrice - 1),
       [] { return ChestManager::Instance().BuySlot(3, kSlotPrice); }, false},
      {"a slot at a negative price", balances(0, kSlotPrice),
       [] { return ChestManager::Instance().BuySlot(3, -kSlotPrice); }, false},
      {"a slot that is open already", balances(0, kSlotPrice),
       [] { return ChestManager::Instance().BuySlot(0, kSlotPrice); }, false},
      {"a slot past the row", balances(0, kSlotPrice),
       [] { return ChestManager::Instance().BuySlot(ChestManager::kSlotCount, kSlotPrice); }, false},
      {"a slot bought before (the row lost it)",
       [] {
         // The slot is listed as bought, but the row made in NewPlayer() does not know it. The
         // payment is asked of GameData directly, so the refusal rests on the list and not on the
         // row.
         Set({0, kSlotPrice});
         GameData::stats().boughtSlots = {3};
         GameData::SaveData();
       },
       [] { return GameData::BuyChestSlot(3, kSlotPrice); }, false},

      // --- chest entries and their surplus near the limit
      {"chest coins onto a balance near the limit", balances(kMax - 5, 0),
       [] { return HandOne({Quality::Standard, ItemKind::Coin, 0, kMax}); }, true, coinsAre(kMax)},
      {"chest gems onto a balance near the limit", balances(0, kMax - 5),
       [] { return HandOne({Quality::Standard, ItemKind::Gem, 0, kMax}); }, true, gemsAre(kMax)},
      {"surplus cards of a superior item near the limit",
       [] {
         // One gem below the limit, so the gems for kMax surplus cards must stop at kMax and not
         // wrap round.
         Set({0, kMax - 1});
         DynamicConfig::Striker& legend = GameData::equipData().strikers[3];
         legend.unlock = true;
         legend.level = 21;  // its top: every card is surplus
         GameData::SaveData();
       },
       [] { return HandOne({Quality::Legend, ItemKind::Striker, 3, kMax}); }, true, gemsAre(kMax)},
      {"a negative card intake", balances(1000, 10),
       [] {
         // GetReward reports surplus through this argument, so it needs a variable even though the
         // case does not look at it. A count of -500 must not take coins away from the 1000.
         int surplus = 0;
         return GameData::GetReward({Quality::Standard, ItemKind::Coin, 0, -500}, true, surplus);
       },
       false},

      // --- experience
      {"experience near the limit", [] {
         // The new player is at level 1. kMax - 1 + kMax is held at kMax, and one level-up then
         // takes UpgradeExp(1), which is 100, leaving kMax - 100. The level is 2 and not higher,
         // so one call raises it by one step here.
         GameData::data().userData.exp = kMax - 1;
         GameData::SaveData();
       },
       [] {
         GameData::AddExp(kMax);
         // There is no refusal to test for experience, so the case simply counts as paid and its
         // check is in then.
         return true;
       },
       true,
       [] {
         EXPECT_EQ(GameData::Level(), 2);
         EXPECT_EQ(GameData::data().userData.exp, kMax - ShareClass::UpgradeExp(1));
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new player, so the order of the table does not matter and a chest or
    // slot used up by one case is there again for the next.
    NewPlayer();
    c.given();
    // A full copy, taken after given has run: data() gives the live tree, and a reference to it
    // would change along with the payment and make the comparison below pass every time.
    const Data before = GameData::data();
    // The file texts are read before pay and after given's save, so a difference found later was
    // written by the payment.
    const std::string dataBefore = DataFile();
    const std::string prefsBefore = PrefsFile();

    const bool paid = c.pay();
    EXPECT_EQ(paid, c.paid);
    // Holds for payments and refusals alike: a balance that wrapped round would show here as a
    // negative number.
    EXPECT_GE(GameData::Coin(), 0);
    EXPECT_GE(GameData::Gem(), 0);
    if (c.paid) {
      // Runs before Start(), because some checks look at the state of the running process.
      c.then();
      // What was paid is on disk, not only in memory.
      const Data now = GameData::data();
      // Drops everything in memory, so the data compared on the next line has been read back from
      // the folder.
      Start();
      EXPECT_TRUE(GameData::data() == now);
      // The checks below are for refusals; a payment that went through has rightly changed the
      // data and the files.
      continue;
    }
    // A refusal is checked in memory and in both files, because a payment could put the memory
    // right again and still have saved a changed file, or the other way round.
    EXPECT_TRUE(GameData::data() == before) << "the player's data changed";
    EXPECT_EQ(DataFile(), dataBefore) << "data.json changed";
    EXPECT_EQ(PrefsFile(), prefsBefore) << "the slot row changed";
  }
}

TEST_F(EconomyEdges, ASlotPaidForButCutOffBeforeTheRowSavedIsOpenAtTheNextStart) {
  Set({0, kSlotPrice});
  // The payment's save, then a kill before the row's write.
  ASSERT_TRUE(GameData::BuyChestSlot(4, kSlotPrice));
  // Shows that the cut-off is really in place: the payment is saved but the running row has not
  // heard of it.
  ASSERT_FALSE(ChestManager::Instance().Slots()[4].unlock);
  // Stands for the next run after the kill. Setting up the row again must open slot 4 from the
  // bought slots that were saved, without taking gems.
  Start();
  EXPECT_TRUE(ChestManager::Instance().Slots()[4].unlock);
  EXPECT_EQ(GameData::Gem(), 0);
  // Nothing is paid twice: the slot is open and bought.
  Set({0, kSlotPrice});
  // The balance covers the price again, so the refusal comes from the slot being open, and the 200
  // gems must all remain.
  EXPECT_FALSE(ChestManager::Instance().BuySlot(4, kSlotPrice));
  EXPECT_EQ(GameData::Gem(), kSlotPrice);
}

}  // namespace
