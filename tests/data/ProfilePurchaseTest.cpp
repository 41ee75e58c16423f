// Avatars, frames and names bought with gems: the price and the goods reach
// the disk in one save, before anyone is told; a purchase that cannot be
// made changes nothing, whatever the balance.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DataTestSupport.h"
#include "core/EventManager.h"
#include "data/GameData.h"
#include "data/ProfileItems.h"

namespace {

using data_testing::DataTest;

constexpr int kMax = std::numeric_limits<int>::max();

class ProfilePurchaseTest : public DataTest {
 protected:
  // The listeners are added after the base SetUp and Reset, so the preparation does not end up in
  // the lists.
  void SetUp() override {
    DataTest::SetUp();
    Reset();
    for (const char* event : {"AvatarChange", "FrameChange"}) {
      // A copy of the name, captured by value, because the listener lives on after this loop has
      // ended.
      const std::string name = event;
      EventManager::StartListening(name, EventCallback<>(this, name, [this, name] { Heard(name); }));
    }
    EventManager::StartListening("GemChange", EventCallback<int>(this, "gems", [this](int gems) {
                                   gemEvents.push_back(gems);
                                   Heard("GemChange");
                                 }));
  }
  // A player who owns avatars 0..9 and frames 0..3 (a new one owns all 21
  // avatars), with both first ones in use.
  void Reset() {
    // A reference into the live tree, so the lines below change the player directly and send no
    // events; one save at the end writes them together.
    UserInfo& info = GameData::data().userInfo;
    info.unlockAvatar = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    info.unlockFrame = {0, 1, 2, 3};
    info.avatarIndex = 0;
    info.frameIndex = 0;
    info.userName = "Guest0ABCD";
    GameData::SaveData();
    heard.clear();
    onDiskAtEvent.clear();
    gemEvents.clear();
  }
  // What the disk holds when each event arrives: the save came first.
  void Heard(const std::string& name) {
    heard.push_back(name);
    onDiskAtEvent.push_back(OnDisk());
  }
  nlohmann::json OnDisk() const { return nlohmann::json::parse(ReadAll(SavePath())); }
  // Writes the tree directly. GameData::SetGem would send GemChange, and tests that expect no
  // event would then hear this preparation.
  void SetGems(int gems) {
    GameData::data().userData.gem = gems;
    GameData::SaveData();
  }

  // The first two lists grow together, so an entry in one belongs to the entry at the same place
  // in the other.
  std::vector<std::string> heard;
  std::vector<nlohmann::json> onDiskAtEvent;
  std::vector<int> gemEvents;
};

// The same steps run for both kinds of item, with the function to call and the JSON keys to read
// taken from the table.
TEST_F(ProfilePurchaseTest, AnUnlockTakesThePriceOwnsTheItemAndMakesItCurrentInOneSave) {
  struct Case {
    const char* what;
    std::function<bool(int, int)> unlock;
    const char* owned;
    const char* current;
    const char* event;
    int index;
  };
  const Case cases[] = {
      {"avatar", &GameData::UnlockAvatarForGems, "unlockAvatar", "avatarIndex", "AvatarChange", 20},
      {"frame", &GameData::UnlockFrameForGems, "unlockFrame", "frameIndex", "FrameChange", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Exactly the price, one gem more, and the largest balance an int can hold.
    for (const int gems : {30, 31, kMax}) {
      SCOPED_TRACE(gems);
      // Needed in each round: the item bought in the round before would count as owned and the
      // purchase would be refused.
      Reset();
      SetGems(gems);
      ASSERT_TRUE(c.unlock(c.index, 30));
      Restart();  // the game killed right after: all of it was saved
      const nlohmann::json disk = OnDisk();
      EXPECT_EQ(disk["userData"]["gem"], gems - 30);
      EXPECT_EQ(disk["userInfo"][c.current], c.index);
      const auto owned = disk["userInfo"][c.owned].get<std::vector<int>>();
      // The new item is added at the end of the list, so the last entry is the one to check.
      EXPECT_EQ(owned.back(), c.index);
      // The gems are announced before the item. These lists belong to the test object, so the
      // restart above does not empty them.
      EXPECT_EQ(heard, (std::vector<std::string>{"GemChange", c.event}));
      EXPECT_EQ(gemEvents, std::vector<int>{gems - 30});
      // Each snapshot already equals the final file, which also rules out a second save between
      // the two events.
      for (const nlohmann::json& seen : onDiskAtEvent) EXPECT_EQ(seen, disk) << "an event came before the save";
    }
  }
}

TEST_F(ProfilePurchaseTest, AnUnlockThatCannotBeMadeChangesNothing) {
  struct Case {
    const char* what;
    int index;
    int price;
    int gems;
  };
  // Index 15 is free to buy and 3 is owned. The negative price meets a full balance, where taking
  // away -30 would go past the int limit.
  const Case avatarCases[] = {
      {"one gem short", 15, 30, 29},
      {"no gems", 15, 30, 0},
      {"owned already", 3, 30, 100},
      {"below the list", -1, 30, 100},
      {"past the list", profile_items::kAvatarCount, 30, 100},
      {"a negative price", 15, -30, kMax},
  };
  for (const Case& c : avatarCases) {
    SCOPED_TRACE(c.what);
    SetGems(c.gems);
    // Read after SetGems has saved, so any write that alters the file during the purchase shows up
    // as different text.
    const std::string before = ReadAll(SavePath());
    EXPECT_FALSE(GameData::UnlockAvatarForGems(c.index, c.price));
    EXPECT_EQ(ReadAll(SavePath()), before);
    EXPECT_EQ(GameData::Gem(), c.gems);
    EXPECT_EQ(GameData::AvatarIndex(), 0);
    EXPECT_EQ(GameData::UnlockAvatar().size(), 10u);
  }
  // Frames: a new player owns 0..3; the list ends at 13.
  SetGems(100);
  EXPECT_FALSE(GameData::UnlockFrameForGems(2, 30));
  // The count is itself the first index past the end of the list.
  EXPECT_FALSE(GameData::UnlockFrameForGems(profile_items::kFrameCount, 30));
  SetGems(29);
  EXPECT_FALSE(GameData::UnlockFrameForGems(4, 30));
  EXPECT_EQ(GameData::UnlockFrame(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(GameData::FrameIndex(), 0);
  // Nothing has cleared the list since SetUp, so this covers the refused avatars as well as the
  // frames.
  EXPECT_TRUE(heard.empty());
}

// A new name needs at least two characters, counted as characters and not bytes, and must differ
// from the present one. The price must not be negative, and a balance equal to it is enough: 15
// gems for 15 leave 0.
TEST_F(ProfilePurchaseTest, ARenameTakesItsPriceWithTheNameInOneSave) {
  struct Case {
    const char* name;
    int price;
    int gems;
    bool done;
    int gemsAfter;
  };
  const Case cases[] = {
      {"Rohan", 15, 15, true, 0},
      {"Rohan", 15, 14, false, 14},
      {"Rohan", 15, kMax, true, kMax - 15},
      {"Rohan", 0, 0, true, 0},  // the free first rename
      {"R", 15, 100, false, 100},
      {"", 0, 100, false, 100},
      {"Guest0ABCD", 0, 100, false, 100},  // unchanged
      {"Ro", 15, 100, true, 85},
      {"अं", 15, 100, true, 85},  // two characters, six bytes
      {"Rohan", -15, 100, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " for " + std::to_string(c.price) + " with " + std::to_string(c.gems));
    // Put back each round; otherwise the second "Rohan" would be refused as unchanged and not for
    // its price.
    GameData::SetUserName("Guest0ABCD");
    SetGems(c.gems);
    // Emptied after the preparation, so what is heard below comes from the rename alone.
    heard.clear();
    EXPECT_EQ(GameData::RenameForGems(c.name, c.price), c.done);
    Restart();
    EXPECT_EQ(GameData::Gem(), c.gemsAfter);
    EXPECT_EQ(GameData::UserName(), c.done ? c.name : "Guest0ABCD");
    // A free rename moves no gems, so it is done without a GemChange.
    const bool told = c.done && c.price > 0;
    EXPECT_EQ(heard, told ? std::vector<std::string>{"GemChange"} : std::vector<std::string>{});
  }
}

TEST_F(ProfilePurchaseTest, ANameIsComparedAsItIsKept) {
  // Longer than the limit: kept cut, and the same name again is no change.
  const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  SetGems(100);
  ASSERT_TRUE(GameData::RenameForGems(longName, 15));
  // These letters are one byte each, so cutting by bytes gives the same result as cutting by
  // characters.
  EXPECT_EQ(GameData::UserName(), longName.substr(0, GameData::kMaxUserNameLength));
  // The new name is cut before it is compared. Compared at full length it would differ from the
  // kept one and cost another 15 gems, leaving 70 and not 85.
  EXPECT_FALSE(GameData::RenameForGems(longName, 15));
  EXPECT_EQ(GameData::Gem(), 85);
}

}  // namespace
