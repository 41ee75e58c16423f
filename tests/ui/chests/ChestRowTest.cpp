// The home page's slot row: each chest's tile by its state, its countdown
// on the app's tick, the slots' locks and masks, and what a tap on a chest
// or a slot does.

#include "ChestRowFixture.h"
#include "chests/ChestOpening.h"

namespace {

// Each test opens the home scene and drives its slot row through taps, the app's events and the
// manual device clock, then compares three things: the tile nodes, the records in ChestManager and
// the open popups. Records that a test wants in place from the start are changed before
// Open("Home"); changes made afterwards check that the open row follows by itself. Waits only move
// when a test moves the clock, so countdown texts can be compared exactly.
class ChestRow : public ChestRowFixture {};

TEST_F(ChestRow, TilesShowEachChestByItsStateAndCountDownOnTheTick) {
  // The two starting chests: the first started, the second waiting; a gold one behind them.
  StartChest(0);
  // 28800 seconds splits into 8 hours, 0 minutes and 0 seconds, and the chest takes slot 2 behind
  // the two starting ones.
  AddChest(ChestType::Gold, 8 * 3600);
  Open("Home");

  EXPECT_EQ(PictureAt(Tile(0) + "/Icon"), "Sprites/Chest/Free0");
  EXPECT_EQ(PictureAt(Tile(2) + "/Icon"), "Sprites/Chest/Gold");
  EXPECT_TRUE(Shown(Tile(0) + "/Time"));
  // The full wait is still left, because opening the scene runs frames but does not move the
  // device clock.
  EXPECT_EQ(TextAt(Tile(0) + "/Time"), "00:00:30");
  EXPECT_FALSE(Shown(Tile(0) + "/Hint"));
  EXPECT_FALSE(Shown(Tile(0) + "/Tip"));
  EXPECT_FALSE(Shown(Tile(0) + "/OpenNow"));
  for (int idle : {1, 2}) {
    EXPECT_FALSE(Shown(Tile(idle) + "/Time")) << idle;
    EXPECT_TRUE(Shown(Tile(idle) + "/Hint")) << idle;
    EXPECT_TRUE(Shown(Tile(idle) + "/Tip")) << idle;
    EXPECT_FALSE(Shown(Tile(idle) + "/OpenNow")) << idle;
  }
  ASSERT_EQ(home().OpeningChests().size(), 1u);

  // The first chest waits 30 seconds: 20 leave 10 on the label, and the 11 that follow bring the
  // total to 31, one second past the end.
  Pass(20);
  EXPECT_EQ(TextAt(Tile(0) + "/Time"), "00:00:10");
  Pass(11);
  EXPECT_FALSE(Shown(Tile(0) + "/Time"));
  EXPECT_FALSE(Shown(Tile(0) + "/Hint"));
  EXPECT_TRUE(Shown(Tile(0) + "/OpenNow"));
  EXPECT_EQ(PictureAt(Tile(0)), "Sprites/ChestSlot/Ready");
  EXPECT_TRUE(home().OpeningChests().empty()) << "a ready chest stops ticking";
  // It stands out: its label inside the tile's rim, its picture pulsing.
  engine::Node& tile = *tree().Find(Tile(0));
  EXPECT_EQ(TextAt(Tile(0) + "/OpenNow"), "Open") << "short enough for the tile at the caption size";
  EXPECT_LE(tile.Find("OpenNow")->Size().x, tile.Size().x * 194.0f / 240.0f);
  EXPECT_TRUE(tile.GetComponent<Chest>()->Pulsing());
  EXPECT_FALSE(tree().Find(Tile(1))->GetComponent<Chest>()->Pulsing()) << "only the ready one";
  // Only a difference is asked for, so it does not matter whether the pulse is growing or
  // shrinking at this moment.
  const float before = tile.Find("Icon")->LocalScale().x;
  Frames(20);
  EXPECT_NE(tile.Find("Icon")->LocalScale().x, before);
}

TEST_F(ChestRow, LockedSlotsShowTheirLockAndThoseBeyondTheNextOneAreMasked) {
  Open("Home");
  // Slots 0 and 2 start open, slot 3 is the next to buy and carries the lock, and slots 4 and 6
  // lie beyond it under the mask.
  struct Case {
    int slot;
    bool unlocked, lock, mask, tip;
  } cases[] = {
      {0, true, false, false, true}, {2, true, false, false, true},  {3, false, true, false, false},
      {4, false, false, true, false}, {6, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    EXPECT_EQ(home().SlotTile(c.slot)->Unlock(), c.unlocked);
    // A masked slot has the same picture as the next locked one; only the Lock and Mask children
    // tell them apart.
    EXPECT_EQ(PictureAt(Slot(c.slot)), c.unlocked ? "Sprites/ChestSlot/Empty" : "Sprites/ChestSlot/Locked");
    EXPECT_EQ(Shown(Slot(c.slot) + "/Lock"), c.lock);
    EXPECT_EQ(Shown(Slot(c.slot) + "/Mask"), c.mask);
    EXPECT_EQ(Shown(Slot(c.slot) + "/Tip"), c.tip);
  }
  // A masked slot cannot be bought yet: a tap does nothing.
  Click(Slot(4));
  // The wait gives a popup time to appear, so the count of zero is not just taken too early.
  RunFor(0.4);
  EXPECT_EQ(popups().OpenCount(), 0u);
  EXPECT_FALSE(chests().Slots()[4].unlock);
}

TEST_F(ChestRow, TheLastSlotOpensFreeAtOnceOnceTheOneBeforeItIsOpen) {
  // With 3 and 4 open before the scene loads, slot 5 is the next one and slot 6 is still beyond
  // it.
  for (int slot : {3, 4}) chests().UnlockSlot(slot);
  Open("Home");
  EXPECT_TRUE(Shown(Slot(6) + "/Mask"));
  Click(Slot(6));
  EXPECT_FALSE(chests().Slots()[6].unlock) << "masked while slot 5 is locked";

  // This unlock goes through the manager while the page is open, so the row has to update without
  // being opened again.
  chests().UnlockSlot(5);
  EXPECT_FALSE(Shown(Slot(6) + "/Mask")) << "the next slot loses its mask";
  EXPECT_TRUE(Shown(Slot(6) + "/Lock"));
  Click(Slot(6));
  EXPECT_TRUE(chests().Slots()[6].unlock);
  EXPECT_EQ(popups().OpenCount(), 0u) << "no popup for the free slot";
  EXPECT_TRUE(home().SlotTile(6)->UnlockPlaying());
  // The record is unlocked by the tap itself, while the lock's picture stays until its animation
  // has ended.
  RunFor(2.1);
  EXPECT_FALSE(Shown(Slot(6) + "/Lock"));
  EXPECT_EQ(PictureAt(Slot(6)), "Sprites/ChestSlot/Empty");
}

TEST_F(ChestRow, TappingAWaitingOrCountingChestShowsItsPopupWithTheTileRaised) {
  // Slot 0 is left waiting and slot 1 counts down, so the loop below covers both states.
  StartChest(1);
  Open("Home");
  for (int slot : {0, 1}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    Chest& tile = *home().ChestTile(slot);
    OpenPopup(slot);
    ASSERT_EQ(FrontPopup(), "Chest");
    EXPECT_EQ(popup().Tile(), &tile);
    EXPECT_EQ(At(Tile(slot)).SortingOrder(), std::optional<int>(Chest::kRaisedOrder));
    EXPECT_GT(Chest::kRaisedOrder, PopupManager::kSortingOrder);
    if (slot == 0) {
      EXPECT_EQ(At(Tile(0) + "/Tip").GroupAlpha(), 0.0f) << "the tip fades out";
    }

    // A second tap on another chest while it is open changes nothing.
    Click(Tile(1 - slot));
    // The tap went to slot 1 - slot, which is 1 for 0 and 0 for 1.
    EXPECT_EQ(popups().OpenCount(), 1u);
    EXPECT_EQ(popup().Tile(), &tile);

    // The listener writes to a local of this loop pass, so it must be removed before the pass
    // ends. It is attached just before the back key, so only refreshes from closing are counted.
    int refreshes = 0;
    EventCallback<> count(&refreshes, "count", [&refreshes] { ++refreshes; });
    EventManager::StartListening("MaskRefresh", count);
    Back();
    RunFor(0.4);
    EventManager::StopListening("MaskRefresh", count);
    EXPECT_EQ(popups().OpenCount(), 0u) << "the back key closes it";
    EXPECT_FALSE(At(Tile(slot)).SortingOrder().has_value()) << "back on its layer";
    EXPECT_EQ(refreshes, 1);
    if (slot == 0) {
      EXPECT_EQ(At(Tile(0) + "/Tip").GroupAlpha(), 1.0f) << "a waiting chest's tip comes back";
    }
  }
}

TEST_F(ChestRow, TappingAReadyChestStartsItsOpeningAndTakesItFromTheRow) {
  StartChest(0);
  Open("Home");
  Pass(31);
  ASSERT_TRUE(Shown(Tile(0) + "/OpenNow"));
  Click(Tile(0));
  EXPECT_EQ(FrontPopup(), "ChestOpen");
  ASSERT_NE(ChestOpening::Current(), nullptr);
  EXPECT_EQ(ChestOpening::Current()->type, ChestType::Free0);
  ASSERT_EQ(chests().Chests().size(), 1u) << "the chest left its slot";
  // The 60 second wait identifies the chest that is left as the former second one. It is now
  // record 0, yet its tile stays in slot 1: record index and slot number need not agree.
  EXPECT_EQ(chests().Chests()[0].duration.ToTimeSpan(), 60);
  Frames(1);
  EXPECT_EQ(tree().Find(Tile(0)), nullptr);
  EXPECT_NE(tree().Find(Tile(1)), nullptr);
  EXPECT_TRUE(home().OpeningChests().empty());

  // A won chest then lands in the first slot without a tile.
  AddChest(ChestType::Free0, 300);
  EXPECT_NE(home().ChestTile(0), nullptr);
  // A wait of 300 seconds differs from the starting chests' 30 and 60, so the tile in slot 0 must
  // be the new one.
  EXPECT_EQ(home().ChestTile(0)->Data().duration.ToTimeSpan(), 300);
}

TEST_F(ChestRow, AnOpeningLeftUnfinishedIsResumedWhenHomeOpens) {
  // This is a copy, because the opening takes the chest out of the records that it was read from.
  const CChest waiting = chests().Chests()[0];
  GameData::SetGem(waiting.GemPrice());
  ASSERT_TRUE(ChestOpening::BeginFromSlot(waiting, waiting.GemPrice()));
  Open("Home");
  EXPECT_EQ(FrontPopup(), "ChestOpen");
  EXPECT_FALSE(home().FirstShow());

  // Closing the opening finishes it: the next visit offers nothing.
  popups().HideAll();
  RunFor(0.4);
  EXPECT_EQ(ChestOpening::Current(), nullptr);
}

TEST_F(ChestRow, TheRowFollowsTheChestsOffThePageAndCatchesUpWhenShownAgain) {
  StartChest(0);
  Open("Home");
  Click("Canvas/TabBar/Tab2");
  RunFor(0.6);
  ASSERT_FALSE(Shown("Canvas/Pages/HomePage"));
  // Only the clock moves here, without the tick that Pass would send, so showing the page has to
  // bring the tile up to date. 40 seconds is past the 30 second wait.
  clock_->Advance(40);
  Click("Canvas/TabBar/Tab1");
  RunFor(0.6);
  EXPECT_TRUE(Shown(Tile(0) + "/OpenNow")) << "the countdown caught up on showing the page";
}

}  // namespace
