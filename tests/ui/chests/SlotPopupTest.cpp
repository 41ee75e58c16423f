// Buying a slot of the chest row: the popup for the next locked slot, its
// price, the shortage, and a purchase that unlocks the slot and takes the
// gems in the saved data.

#include "ChestRowFixture.h"
#include "ui/chests/SlotPopup.h"

namespace {

class SlotPopupTest : public ChestRowFixture {
 protected:
  static constexpr const char* kSlotPopup = "Canvas/PopupRoot/Slot/Panel/";
  void OpenSlot(int slot) {
    Click(Slot(slot));
    RunFor(0.4);
  }
  // The saved data as the next start reads it.
  int GemsOnDisk() {
    GameData::SetDataDirectory(folder_);
    return GameData::Gem();
  }
};

TEST_F(SlotPopupTest, TheNextSlotsCostTwoFourAndEightHundredGems) {
  GameData::SetGem(2000);
  Open("Home");
  int gems = 2000;
  for (int slot : {3, 4, 5}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    OpenSlot(slot);
    ASSERT_EQ(FrontPopup(), "Slot");
    const int price = SlotPopup::PriceOf(slot);
    EXPECT_EQ(price, 100 << (slot - 2));
    EXPECT_EQ(TextAt(std::string(kSlotPopup) + "Gem/Label"), std::to_string(price));
    EXPECT_EQ(TextAt(std::string(kSlotPopup) + "Content"),
              "Open this slot for " + std::to_string(price) + " gems: one more chest can wait here.");
    EXPECT_TRUE(At(Slot(slot)).SortingOrder().has_value()) << "raised over the mask";
    Click(std::string(kSlotPopup) + "Gem");
    gems -= price;
    EXPECT_TRUE(chests().Slots()[static_cast<std::size_t>(slot)].unlock);
    EXPECT_EQ(GameData::Gem(), gems);
    RunFor(0.4);
    EXPECT_EQ(popups().OpenCount(), 0u);
    EXPECT_FALSE(At(Slot(slot)).SortingOrder().has_value());
    if (slot < 6) {
      EXPECT_FALSE(Shown(Slot(slot + 1) + "/Mask")) << "the next slot can be bought";
    }
  }
  EXPECT_EQ(GemsOnDisk(), 2000 - 200 - 400 - 800);
}

TEST_F(SlotPopupTest, With199GemsTheShortageShowsAndNothingIsUnlocked) {
  GameData::SetGem(199);
  Open("Home");
  OpenSlot(3);
  Click(std::string(kSlotPopup) + "Gem");
  EXPECT_EQ(FrontPopup(), "GemNotEnough");
  EXPECT_FALSE(InStack(PopupType::Slot));
  EXPECT_FALSE(chests().Slots()[3].unlock);
  EXPECT_TRUE(Shown(Slot(3) + "/Lock"));
  EXPECT_FALSE(At(Slot(3)).SortingOrder().has_value());
  EXPECT_EQ(GemsOnDisk(), 199);
}

TEST_F(SlotPopupTest, With200GemsTheSlotOpensItsLockFallsAwayAndBothAreSaved) {
  GameData::SetGem(200);
  Open("Home");
  OpenSlot(3);
  Click(std::string(kSlotPopup) + "Gem");
  EXPECT_EQ(GameData::Gem(), 0);
  EXPECT_EQ(PictureAt(Slot(3)), "Sprites/ChestSlot/Empty");
  EXPECT_TRUE(Shown(Slot(3) + "/Tip"));
  engine::Node& lock = At(Slot(3) + "/Lock");
  const engine::Vector2 start = lock.LocalPosition();
  ASSERT_TRUE(lock.ActiveSelf());
  RunFor(1.0);
  EXPECT_LT(lock.LocalPosition().y, start.y) << "falling";
  EXPECT_NEAR(lock.LocalPosition().x, start.x + ChestSlot::kUnlockDrift / 2.0f, 10.0f);
  RunFor(0.9);
  EXPECT_LT(lock.LocalPosition().y, start.y - 700.0f) << "out of the row";
  RunFor(0.2);
  EXPECT_FALSE(lock.ActiveSelf());
  EXPECT_FALSE(Shown(Slot(4) + "/Mask"));
  EXPECT_TRUE(Shown(Slot(4) + "/Lock"));

  // What the next start reads: the slot open and the gems gone.
  EXPECT_EQ(GemsOnDisk(), 0);
  ChestConfig stored;
  ASSERT_TRUE(ChestManager::FromJson(engine::Prefs().GetString(ChestManager::kSaveKey), stored));
  EXPECT_TRUE(stored.slots[3].unlock);

  // A chest won now finds the new slot.
  for (int i = 0; i < 2; ++i) AddChest(ChestType::Free0, 60);
  EXPECT_NE(home().ChestTile(3), nullptr);
}

}  // namespace
