// The chest popup: its contents, its buttons by the chest's state, the gem
// price fixed when it appears, the reward videos for skipping and for a
// second countdown, and opening for gems.

#include "ChestRowFixture.h"
#include "../../support/RewardVideos.h"
#include "chests/ChestOpening.h"

namespace {

// The tests set up the chest records and the clock first, then open Home, then tap a slot's tile,
// because the popup takes its chest from that tile and fixes its price as it appears.
class ChestPopupTest : public ChestRowFixture {
 protected:
  // Only the two starting chests are in the row; clear them for a row of our own.
  void ClearRow() {
    while (!chests().Chests().empty()) chests().Remove(chests().Chests().front());
  }
  bool Button(const char* name) { return Shown(std::string(kPopup) + name); }
  std::string Label(const char* name) { return TextAt(std::string(kPopup) + name + "/Label"); }
  void SetUp() override {
    ChestRowFixture::SetUp();
    // The base set-up comes first because it lays out the data folder and the clock. The function
    // passed in runs one frame of the app, so the helper can move the app on. A failure here skips
    // the test body.
    ASSERT_TRUE(reward_videos::Start([this] { Frames(1); }));
  }
  void WatchVideo() { ASSERT_TRUE(reward_videos::WatchToTheEnd([this] { Frames(1); })); }
};

TEST_F(ChestPopupTest, TheGemPriceIsTheTimeLeftInTensOfMinutesFixedWhenThePopupAppears) {
  struct Case {
    int waitSeconds;
    int passedSeconds;  // -1: not started
    int price;
  } cases[] = {
      {8 * 3600, -1, 48},         // idle: the whole wait
      {8 * 3600, 8 * 3600 - 25 * 60, 2},  // 25 minutes left: 2.5 goes to the even 2
      {8 * 3600, 8 * 3600 - 35 * 60, 4},  // 35 minutes: 3.5 goes to 4
      {8 * 3600, 8 * 3600 - 20, 1},       // 20 seconds: at least 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.passedSeconds) + " s passed");
    // Each case needs a fresh row, clock and popup. The first TearDown undoes the framework's own
    // SetUp, and the framework's TearDown after the body undoes the last SetUp made here.
    TearDown();
    SetUp();
    ClearRow();
    AddChest(ChestType::Free2, c.waitSeconds);
    if (c.passedSeconds >= 0) {
      StartChest(0);
      // The clock moves before the scene opens, so no tick is needed. In the second case 27300 of
      // the 28800 seconds pass, which leaves 1500, or 2.5 tens of minutes.
      clock_->Advance(c.passedSeconds);
    }
    Open("Home");
    OpenPopup(0);
    ASSERT_EQ(FrontPopup(), "Chest");
    EXPECT_EQ(popup().Price(), c.price);
    EXPECT_EQ(Label("Gem"), std::to_string(c.price));
    // The 35-minute case is the one that proves the price fixed: 2100 seconds less 600 leave 1500,
    // which would round to 2, yet the label must stay at 4.
    Pass(600);
    EXPECT_EQ(Label("Gem"), std::to_string(c.price)) << "fixed while the popup stays";
  }
}

TEST_F(ChestPopupTest, ContentsAndButtonsFollowTheChestsKindAndState) {
  ClearRow();
  AddChest(ChestType::Silver, 3 * 3600 + 4 * 60 + 5);
  Open("Home");
  OpenPopup(0);
  EXPECT_EQ(TextAt(std::string(kPopup) + "Title"), "Grandmaster Chest");
  EXPECT_EQ(TextAt(std::string(kPopup) + "Coins/Text"), "x12000-16000");
  EXPECT_TRUE(Shown(std::string(kPopup) + "Gems"));
  EXPECT_EQ(TextAt(std::string(kPopup) + "Gems/Text"), "x28-35");
  EXPECT_EQ(TextAt(std::string(kPopup) + "Cards/Text"), "x56-68 Cards");
  // Idle and nothing else counting: unlock with the wait's length.
  EXPECT_TRUE(Button("Unlock"));
  EXPECT_EQ(TextAt(std::string(kPopup) + "Unlock/Time"), "03:04:05");
  EXPECT_FALSE(Button("Parallel"));
  EXPECT_FALSE(Button("Skip"));
  EXPECT_FALSE(Button("Open"));
  EXPECT_TRUE(Button("Gem"));

  Click(std::string(kPopup) + "Unlock");
  // ChestState::Open means that the wait has started, not that the chest was opened: it is still
  // in the row and counting down.
  EXPECT_EQ(chests().Chests()[0].State(), ChestState::Open);
  EXPECT_FALSE(Button("Unlock"));
  EXPECT_TRUE(Button("Skip"));
  EXPECT_EQ(Label("Skip"), "Skip 1.5h");
  EXPECT_FALSE(Button("Open"));
  EXPECT_TRUE(Shown(Tile(0) + "/Time")) << "the tile counts down too";
  ASSERT_EQ(home().OpeningChests().size(), 1u);

  // Under an hour and a half left: the skip opens it; once ready, the open button.
  Pass(3 * 3600 + 4 * 60 + 5 - 5000);
  // 5000 seconds are left, less than the 5400 a skip takes off, so the label changes on the tick.
  // The next step passes 5001, one second beyond the end.
  EXPECT_EQ(Label("Skip"), "Open Now");
  Pass(5001);
  EXPECT_FALSE(Button("Skip"));
  EXPECT_TRUE(Button("Open"));
  EXPECT_TRUE(Button("Gem"));

  // The gem button does nothing for a ready chest; the open button opens it free.
  GameData::SetGem(100);
  const int gems = GameData::Gem();
  // With 100 gems in hand, a shortage cannot be the reason nothing is spent; the chest's ready
  // state is what holds the button back.
  Click(std::string(kPopup) + "Gem");
  EXPECT_EQ(GameData::Gem(), gems);
  EXPECT_EQ(FrontPopup(), "Chest");
  Click(std::string(kPopup) + "Open");
  EXPECT_EQ(FrontPopup(), "ChestOpen");
  EXPECT_TRUE(chests().Chests().empty());
  EXPECT_EQ(GameData::Gem(), gems);
}

TEST_F(ChestPopupTest, MatchChestsListNoGemsAndEveryKindHasItsTitle) {
  ClearRow();
  const std::pair<ChestType, const char*> kinds[] = {{ChestType::Free0, "Wooden Chest"},
                                                     {ChestType::Tree, "Profession Chest"},
                                                     {ChestType::Gold, "Legendary Chest"}};
  // The chests go into an empty row in array order, so chest i lands in slot i and kinds[slot]
  // gives its title. Of the three, only the Free0 chest in slot 0 hides the gem line.
  for (const auto& [type, title] : kinds) AddChest(type, 600);
  Open("Home");
  for (int slot = 0; slot < 3; ++slot) {
    OpenPopup(slot);
    EXPECT_EQ(TextAt(std::string(kPopup) + "Title"), kinds[slot].second);
    EXPECT_EQ(Shown(std::string(kPopup) + "Gems"), slot != 0);
    Back();
    // The closing popup needs time to go before the next tile is tapped, because a tap on another
    // chest while it is open changes nothing.
    RunFor(0.4);
  }
}

TEST_F(ChestPopupTest, ASkipWithAnHourLeftOpensTheChestAtOnce) {
  ClearRow();
  AddChest(ChestType::Free2, 5 * 3600);
  StartChest(0);
  // This leaves 3600 seconds, less than the 5400 of a skip, so the video's reward opens the chest
  // instead of shortening its wait.
  clock_->Advance(4 * 3600);
  Open("Home");
  OpenPopup(0);
  ASSERT_EQ(Label("Skip"), "Open Now");
  Click(std::string(kPopup) + "Skip");
  WatchVideo();
  EXPECT_EQ(FrontPopup(), "ChestOpen");
  EXPECT_FALSE(InStack(PopupType::Chest));
  EXPECT_TRUE(chests().Chests().empty());
  ASSERT_NE(ChestOpening::Current(), nullptr);
}

TEST_F(ChestPopupTest, ASkipWithFiveHoursLeftLeavesThreeAndAHalfAndThePopupStays) {
  ClearRow();
  AddChest(ChestType::Free2, 5 * 3600);
  StartChest(0);
  Open("Home");
  OpenPopup(0);
  Click(std::string(kPopup) + "Skip");
  RunFor(1);
  EXPECT_EQ(chests().Chests()[0].SecondsLeft(), 5 * 3600 - 1) << "nothing before the video ends";
  WatchVideo();
  EXPECT_EQ(FrontPopup(), "Chest");
  // 18000 seconds less 5400 leave 12600; the 7 allows for the time gone by the end of the video,
  // give or take 2. At 12593 the wait reads 03:29:53, so only hours and minutes are compared
  // below.
  EXPECT_NEAR(static_cast<double>(chests().Chests()[0].SecondsLeft()), 3.5 * 3600 - 7, 2.0);
  EXPECT_EQ(Label("Skip"), "Skip 1.5h");
  EXPECT_EQ(home().ChestTile(0)->Data(), chests().Chests()[0]) << "the tile shows the shortened wait";
  EXPECT_EQ(TextAt(Tile(0) + "/Time").substr(0, 5), "03:29");

  // A "RewardFinish" the popup did not ask for gives nothing.
  const std::int64_t left = chests().Chests()[0].SecondsLeft();
  EventManager::TriggerEvent("RewardFinish");
  EXPECT_EQ(chests().Chests()[0].SecondsLeft(), left);
}

TEST_F(ChestPopupTest, WithOneChestCountingAnotherOffersOnlyTheParallelUnlockAndAfterTheVideoBothCount) {
  StartChest(0);
  Open("Home");
  OpenPopup(1);
  EXPECT_TRUE(Button("Parallel"));
  EXPECT_EQ(TextAt(std::string(kPopup) + "Parallel/Time"), "00:01:00");
  EXPECT_FALSE(Button("Unlock"));
  EXPECT_FALSE(Button("Skip"));
  Click(std::string(kPopup) + "Parallel");
  EXPECT_EQ(chests().Chests()[1].State(), ChestState::Idle) << "not before the video ends";
  WatchVideo();
  EXPECT_EQ(chests().Chests()[0].State(), ChestState::Open);
  EXPECT_EQ(chests().Chests()[1].State(), ChestState::Open);
  EXPECT_EQ(home().OpeningChests().size(), 2u);
  EXPECT_TRUE(Button("Skip"));
  EXPECT_FALSE(Button("Parallel"));
  EXPECT_EQ(FrontPopup(), "Chest");
}

TEST_F(ChestPopupTest, AVideoAskedForOneChestNeverPaysAnother) {
  StartChest(0);
  Open("Home");
  OpenPopup(1);
  Click(std::string(kPopup) + "Parallel");
  WatchVideo();
  EXPECT_EQ(chests().Chests()[1].State(), ChestState::Open) << "the video paid the chest that asked";
  Back();
  RunFor(0.4);
  // The popup now stands for the first chest; a reward relayed again (or
  // late) belongs to the video of the second and pays nothing here.
  OpenPopup(0);
  // Read once the popup is open, so the event is what the comparison tests. This chest's wait is
  // only 30 seconds, so a skip wrongly paid here would open it outright.
  const auto left = chests().Chests()[0].SecondsLeft();
  EventManager::TriggerEvent("RewardFinish");
  Frames(1);
  EXPECT_EQ(chests().Chests()[0].SecondsLeft(), left) << "no skip from another chest's video";
}

TEST_F(ChestPopupTest, GemsShortBringTheShortageOverThePopupAndEnoughOpenTheChest) {
  ClearRow();
  AddChest(ChestType::Free2, 8 * 3600);
  // The price is 28800 / 600 = 48, so 47 is one gem short, and the 50 set later leaves 2.
  GameData::SetGem(47);
  Open("Home");
  OpenPopup(0);
  Click(std::string(kPopup) + "Gem");
  EXPECT_EQ(FrontPopup(), "GemNotEnough");
  EXPECT_TRUE(InStack(PopupType::Chest)) << "the chest popup stays";
  EXPECT_FALSE(At(Tile(0)).SortingOrder().has_value()) << "the tile goes back under the shortage";
  EXPECT_EQ(GameData::Gem(), 47);
  RunFor(0.4);
  Click("Canvas/PopupRoot/GemNotEnough/Ok");
  RunFor(0.4);
  EXPECT_EQ(FrontPopup(), "Chest");
  EXPECT_TRUE(At(Tile(0)).SortingOrder().has_value()) << "raised again over the mask";

  GameData::SetGem(50);
  Click(std::string(kPopup) + "Gem");
  EXPECT_EQ(FrontPopup(), "ChestOpen");
  EXPECT_EQ(GameData::Gem(), 2);
  EXPECT_TRUE(chests().Chests().empty());
}

}  // namespace
