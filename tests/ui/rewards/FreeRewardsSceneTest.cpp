// The free rewards on the real home scene: the ladder's popup and the
// badge, the popup following a midnight and a moved clock while it is open,
// a video that ends after midnight, the daily pack taken twice in a day and
// offered again at midnight in a running game,
// the coin shortage's video paying once, and the shortages' store buttons
// in the home scene only.

#include <memory>
#include <string>

#include "../../support/RewardVideos.h"
#include "../cards/CardFixture.h"
#include "chests/FreeCoinLadder.h"
#include "core/EventManager.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "ui/PracticeScene.h"
#include "ui/home/HomeScene.h"
#include "ui/popups/CoinNotEnough.h"
#include "ui/rewards/FreeCoinBtn.h"
#include "ui/store/StorePanel.h"

namespace {

// Ends in a slash so that a test can append the rest of a path: kLadder plus "Slot1/Button" is the
// first video's button. Slot0 is the gift and the videos follow from Slot1.
constexpr const char* kLadder = "Canvas/PopupRoot/FreeCoin/";

// The helpers look their nodes up on each call instead of keeping pointers, so they can be used
// again after a popup has closed and reopened. Clicks, frames, the scene tree and the list of
// saves are inherited.
class FreeRewardsScene : public CardFixture {
 protected:
  Home& home() { return *tree().Find("Canvas")->GetComponent<Home>(); }
  // Asks the button for its own count rather than reading the badge's drawn text.
  int Badge() { return tree().Find("Canvas/Pages/HomePage/FreeCoin")->GetComponent<FreeCoinBtn>()->Count(); }
  bool Shaded(int slot) { return Shown(std::string(kLadder) + "Slot" + std::to_string(slot) + "/Mask"); }
  // Reads the newest save, so at least one must have been made. Compared with GameData::Coin(), it
  // shows whether a reward was written out or only changed the balance in memory.
  int SavedCoins() { return saves_.saves.back()["userData"]["coin"]; }
  // ASSERT macros return from the enclosing function without a value, so these helpers are void.
  // The lambda lets the video support run the scene frame by frame while it waits.
  void StartVideos() { ASSERT_TRUE(reward_videos::Start([this] { Frames(1); })); }
  void WatchVideo() { ASSERT_TRUE(reward_videos::WatchToTheEnd([this] { Frames(1); })); }
  std::string Countdown() {
    return tree().Find(std::string(kLadder) + "Slot0/Time/Text")->GetComponent<engine::Text>()->String();
  }
};

// The ladder's popup open on a clock only the test moves: it starts where
// the real clock stands, so the ladder the home page loaded agrees with it.
class FreeRewardsOnAClock : public FreeRewardsScene {
 protected:
  // The order matters: the scene is built on the usual clock, the manual clock takes over at the
  // same moment, and only then does time move to just before midnight. Each test therefore begins
  // with the ladder open, the gift counting from 23:58:00, video 1 collected and video 2 on offer.
  void SetUp() override {
    FreeRewardsScene::SetUp();
    // The argument reads the old clock before the new one replaces it. Ownership goes to the
    // engine with the unique_ptr; clock_ only points at the installed clock so that the tests can
    // move it.
    clock_ = &static_cast<engine::ManualDeviceClock&>(
        engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(engine::DeviceTime().Now())));
    // At rate zero time stands still between calls to Set, so the countdowns can be compared to
    // the exact second.
    clock_->SetRate(0.0);
    const engine::DateTime now = clock_->Now();
    // The start of today plus 86400 seconds is the start of tomorrow. From 10:15 on the 14th this
    // gives 00:00:00 on the 15th.
    midnight_ = engine::DateTime{now.year, now.month, now.day, 0, 0, 0}.AddSeconds(24 * 3600);
    StartVideos();
    // Two minutes before the coming midnight, the gift and video 1 taken.
    clock_->Set(midnight_.AddSeconds(-120));
    Click("Canvas/Pages/HomePage/FreeCoin");
    RunFor(0.4);
    ASSERT_EQ(FrontPopup(), "FreeCoin");
    Click(std::string(kLadder) + "Slot0/Button");
    Click(std::string(kLadder) + "Slot1/Button");
    WatchVideo();
    ASSERT_TRUE(Shown(std::string(kLadder) + "Slot1/Collected"));
    ASSERT_FALSE(Shaded(2));
  }
  // The device clock set, and the app's once-a-second tick.
  void SetClock(engine::DateTime now) {
    // Moving the clock alone sends no event, so the tick is triggered by hand and one frame lets
    // the screens show the result.
    clock_->Set(now);
    EventManager::TriggerEvent("Tiktok");
    Frames(1);
  }

  engine::ManualDeviceClock* clock_ = nullptr;
  engine::DateTime midnight_;
};

// One second past midnight only 121 seconds of the gift's five hours have gone, so it goes on
// counting, while the videos start again from the first. The daily reset and the gift's wait are
// thus separate.
TEST_F(FreeRewardsOnAClock, MidnightWithTheGiftCountingBringsTheVideosBackInThePopup) {
  SetClock(midnight_.AddSeconds(1));
  EXPECT_TRUE(Shown(std::string(kLadder) + "Slot0/Time")) << "the gift still counts";
  EXPECT_TRUE(Shown(std::string(kLadder) + "Slot1/Button"));
  EXPECT_FALSE(Shown(std::string(kLadder) + "Slot1/Collected"));
  EXPECT_FALSE(Shaded(1));
  EXPECT_TRUE(Shaded(2) && Shaded(3) && Shaded(4));
  EXPECT_EQ(Badge(), 1) << "only the first video; the gift still counts";
}

// The steps share one popup and run in order. The time left is five hours minus the jump: 60
// seconds on leaves 04:59:00, and an hour back leaves 06:00:00. Three days back would leave 77
// hours, and there the gift is offered instead. The last step shows 01:00:00 again, so that offer
// must not disturb the moment the gift was taken.
TEST_F(FreeRewardsOnAClock, TheCountdownFollowsTheClockWhileThePopupIsOpen) {
  const engine::DateTime taken = midnight_.AddSeconds(-120);
  struct Step {
    const char* name;
    std::int64_t jump;  // from the moment the gift was taken
    const char* shown;  // the countdown, "" for the gift's button
  } steps[] = {
      {"a minute on", 60, "04:59:00"},
      {"an hour back", -3600, "06:00:00"},
      {"three days back, hours not paid", -3 * 24 * 3600, ""},
      {"four hours on", 4 * 3600, "01:00:00"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    SetClock(taken.AddSeconds(step.jump));
    // An empty expected text selects the other state of the slot, where the button replaces the
    // countdown.
    if (*step.shown == '\0') {
      EXPECT_TRUE(Shown(std::string(kLadder) + "Slot0/Button"));
      EXPECT_FALSE(Shown(std::string(kLadder) + "Slot0/Time"));
    } else {
      ASSERT_TRUE(Shown(std::string(kLadder) + "Slot0/Time"));
      EXPECT_EQ(Countdown(), step.shown);
    }
  }
}

TEST_F(FreeRewardsOnAClock, AVideoWatchedAcrossMidnightPaysItsSlotForTheNewDay) {
  // SetUp has already watched one video, so another has to be ready before slot 2 is pressed.
  ASSERT_TRUE(reward_videos::WaitForVideo([this] { Frames(1); }));
  Click(std::string(kLadder) + "Slot2/Button");
  const int coins = GameData::Coin();
  // The clock is set directly, without the tick SetClock sends, so the day changes while the video
  // is still running. The reward then has to land on slot 2 of the new day, although slot 1 is on
  // offer again.
  clock_->Set(midnight_.AddSeconds(5));
  WatchVideo();
  EXPECT_EQ(GameData::Coin(), coins + 900);
  EXPECT_EQ(SavedCoins(), coins + 900);
  EXPECT_TRUE(Shown(std::string(kLadder) + "Slot2/Collected")) << "taken for the new day";
  EXPECT_TRUE(Shown(std::string(kLadder) + "Slot1/Button"));
  EXPECT_FALSE(Shaded(1));
  // The request was used up by the first reward, so a second event must leave the balance alone.
  EventManager::TriggerEvent("RewardFinish");
  Frames(2);
  EXPECT_EQ(GameData::Coin(), coins + 900) << "once";
}

TEST_F(FreeRewardsScene, TheLadderPaysTheGiftAndTheVideosInOrderAndTheBadgeCountsDown) {
  StartVideos();
  EXPECT_EQ(Badge(), 2) << "the gift and the first video; the shaded videos wait";
  EXPECT_TRUE(Shown("Canvas/Pages/HomePage/FreeCoin/Badge"));
  Click("Canvas/Pages/HomePage/FreeCoin");
  RunFor(0.4);
  ASSERT_EQ(FrontPopup(), "FreeCoin");
  EXPECT_FALSE(Shaded(0));
  EXPECT_FALSE(Shaded(1));
  EXPECT_TRUE(Shaded(2) && Shaded(3) && Shaded(4));
  // All amounts below are measured from this balance: 300 for the gift, then 600 for video 1,
  // making 900.
  const int coins = GameData::Coin();

  Click(std::string(kLadder) + "Slot0/Button");
  EXPECT_EQ(SavedCoins(), coins + 300) << "saved at once, while the coins fly";
  EXPECT_TRUE(Shown(std::string(kLadder) + "Slot0/Time"));
  EXPECT_FALSE(Shown(std::string(kLadder) + "Slot0/Button"));
  EXPECT_EQ(Badge(), 1);

  // The badge stays at 1 across this step: video 1 leaves the count as it is collected, and video
  // 2 enters it as its shade goes.
  Click(std::string(kLadder) + "Slot1/Button");
  WatchVideo();
  EXPECT_EQ(GameData::Coin(), coins + 300 + 600);
  EXPECT_TRUE(Shown(std::string(kLadder) + "Slot1/Collected"));
  EXPECT_FALSE(Shaded(2)) << "the next video is offered at once";
  EXPECT_EQ(Badge(), 1) << "the next video, now offered";
  // A "RewardFinish" nobody here asked for pays nothing.
  EventManager::TriggerEvent("RewardFinish");
  Frames(2);
  EXPECT_EQ(GameData::Coin(), coins + 900);
  // The top bar's figure trails the saved balance while the coins fly, so it gets time to arrive
  // before it is compared.
  RunFor(3);
  EXPECT_EQ(tree().Find("Canvas/TopBar/Coins/Amount")->GetComponent<engine::Text>()->String(),
            std::to_string(coins + 900))
      << "the balance lands on the saved coins";
}

TEST_F(FreeRewardsScene, TheDailyPackIsOfferedOnceADay) {
  Click("Canvas/TabBar/Tab2");
  RunFor(0.6);
  const int coins = GameData::Coin();
  const int gems = GameData::Gem();
  Click("Canvas/Pages/StorePage/FreeRewards/DailyFreePack");
  ASSERT_EQ(FrontPopup(), "DailyFreePack");
  const std::string pack = "Canvas/PopupRoot/DailyFreePack/";
  // The pack holds either coins or gems, and the picture shown tells which. Every check below
  // accepts both outcomes.
  const bool gemPack = Shown(pack + "Gem");
  engine::Node& picture = *tree().Find(pack + (gemPack ? "Gem" : "Coin"));
  RunFor(0.3);
  EXPECT_EQ(picture.LocalScale().x, 0.0f) << "no picture before its band has opened";
  RunFor(1.5);
  EXPECT_EQ(picture.LocalScale().x, 1.0f);
  tree().BackKey();  // confirms too
  Frames(1);
  EXPECT_EQ(FrontPopup(), "");
  // One of the two differences is zero, so the sum is the size of the reward whichever kind it
  // was.
  const int got = (GameData::Coin() - coins) + (GameData::Gem() - gems);
  // Either 100 to 199 coins with the gems unchanged, or 2 to 5 gems with the coins unchanged. A
  // pack that paid both, or neither, fails.
  EXPECT_TRUE((GameData::Coin() - coins >= 100 && GameData::Coin() - coins <= 199 && GameData::Gem() == gems) ||
              (GameData::Gem() - gems >= 2 && GameData::Gem() - gems <= 5 && GameData::Coin() == coins))
      << got;
  EXPECT_EQ(engine::Prefs().GetInt(GameData::kDailyFreePack), 1);
  EXPECT_EQ(tree().Find("Canvas/Pages/StorePage/FreeRewards/DailyFreePack/Icon")->GetComponent<engine::Image>()->Path(),
            "Sprites/DailyPack/PackTaken");
  RunFor(1);
  Click("Canvas/Pages/StorePage/FreeRewards/DailyFreePack");
  RunFor(0.4);
  EXPECT_EQ(FrontPopup(), "") << "not offered again today";
  // The total still holds just the first reward, so the second press paid nothing.
  EXPECT_EQ(GameData::Coin() + GameData::Gem(), coins + gems + got);
  // The tip that says so covers no heading and no tile of the store.
  engine::Node& tip = *tree().Find("Canvas/GameTip");
  ASSERT_TRUE(tip.ActiveSelf());
  const engine::Rect box = tip.CanvasBounds();
  for (const char* part : {"TitlePlate", "ChestsTitle", "ChestsTip", "Chests", "FreeTitle", "FreeRewards"}) {
    const engine::Rect other = tree().Find(std::string("Canvas/Pages/StorePage/") + part)->CanvasBounds();
    // Two boxes overlap only if they do so on both axes. The comparisons are strict, so boxes that
    // merely touch pass: a tip ending at x 100 does not cover a part starting at x 100.
    const bool overlap = box.x < other.x + other.w && other.x < box.x + box.w && box.y < other.y + other.h &&
                         other.y < box.y + box.h;
    EXPECT_FALSE(overlap) << "the tip covers the store's " << part;
  }
}

TEST_F(FreeRewardsOnAClock, TheStoreOffersTheNewDaysPackAtMidnightWithoutARestart) {
  GameData::Init();  // the splash's start-up, which this scene skipped
  // SetUp leaves the ladder open; it has to close before the tab bar can be used.
  tree().BackKey();
  RunFor(0.4);
  Click("Canvas/TabBar/Tab2");
  RunFor(0.6);
  Click("Canvas/Pages/StorePage/FreeRewards/DailyFreePack");
  ASSERT_EQ(FrontPopup(), "DailyFreePack");
  RunFor(2);
  tree().BackKey();
  Frames(1);
  const std::string tile = "Canvas/Pages/StorePage/FreeRewards/DailyFreePack/";
  ASSERT_EQ(tree().Find(tile + "Icon")->GetComponent<engine::Image>()->Path(), "Sprites/DailyPack/PackTaken");
  // No scene is loaded between taking the pack and this tick, so the tile must change back on the
  // tick alone.
  SetClock(midnight_.AddSeconds(1));
  EXPECT_EQ(tree().Find(tile + "Icon")->GetComponent<engine::Image>()->Path(), StorePanel::kPackPicture);
  EXPECT_EQ(tree().Find(tile + "Line")->GetComponent<engine::Text>()->String(), "Free every day");
  RunFor(0.4);
  Click("Canvas/Pages/StorePage/FreeRewards/DailyFreePack");
  EXPECT_EQ(FrontPopup(), "DailyFreePack") << "the new day's pack";
}

TEST_F(FreeRewardsScene, TheCoinShortagesVideoPaysFiveHundredOnce) {
  StartVideos();
  CoinNotEnough::ShowFor(5000);
  RunFor(0.4);
  ASSERT_EQ(FrontPopup(), "CoinNotEnough");
  const int coins = GameData::Coin();
  Click("Canvas/PopupRoot/CoinNotEnough/Watch");
  WatchVideo();
  EXPECT_EQ(GameData::Coin(), coins + 500);
  EXPECT_EQ(SavedCoins(), coins + 500);
  EXPECT_EQ(FrontPopup(), "") << "the popup closes with its reward";
  EventManager::TriggerEvent("RewardFinish");
  Frames(2);
  EXPECT_EQ(GameData::Coin(), coins + 500) << "a repeated reward pays nothing";
  // Asked again, then the video closed early: nothing.
  ASSERT_TRUE(reward_videos::WaitForVideo([this] { Frames(1); }));
  CoinNotEnough::ShowFor(5000);
  RunFor(0.4);
  Click("Canvas/PopupRoot/CoinNotEnough/Watch");
  // The card comes up on a frame after the service has opened the video.
  for (int i = 0; i < 1200 && !(AdManager::VideoOpen() && Shown("Canvas/RewardVideo/Close")); ++i)
    reward_videos::Breathe([this] { Frames(1); });
  ASSERT_TRUE(AdManager::VideoOpen());
  Click("Canvas/RewardVideo/Close");
  // Seven seconds leave room for a late reward to arrive before the balance is checked.
  RunFor(7);
  EXPECT_EQ(GameData::Coin(), coins + 500);
}

TEST_F(FreeRewardsScene, TheShortagesAndShortcutsLeadToWhatGivesCoinsAndGemsOnlyFromHome) {
  CoinNotEnough::ShowFor(5000);
  RunFor(0.4);
  Click("Canvas/PopupRoot/CoinNotEnough/FreeCoins");
  RunFor(0.6);
  EXPECT_EQ(FrontPopup(), "FreeCoin") << "the ladder, in place of the shortage";
  // A count of one shows that the ladder replaced the shortage popup instead of opening on top of
  // it.
  EXPECT_EQ(popups().OpenCount(), 1u);
  EXPECT_EQ(home().CurrentPage(), Home::kHomePage);
  popups().HideAll();
  RunFor(0.4);
  Click("Canvas/TopBar/Coins");
  RunFor(0.6);
  EXPECT_EQ(FrontPopup(), "FreeCoin") << "the coin shortcut";
  popups().HideAll();
  RunFor(0.4);

  // The tip's node may be missing or may still be fading, so the tip counts as shown only when it
  // exists, is active, is more than half opaque and carries exactly this text.
  const auto tipShows = [this](const std::string& text) {
    engine::Node* tip = tree().Find("Canvas/GameTip");
    return tip != nullptr && tip->ActiveInHierarchy() && tip->GroupAlpha() > 0.5f &&
           tip->Find("Text")->GetComponent<engine::Text>()->String() == text;
  };
  const std::string hint = "Free gems wait in the store's daily pack and in the free-coin videos.";
  Click("Canvas/TopBar/Gems");
  RunFor(0.6);
  EXPECT_EQ(home().CurrentPage(), Home::kStorePage) << "the gem shortcut: the store's chests hold gems";
  EXPECT_TRUE(tipShows(hint));
  // The first tip must be gone before the next press; otherwise the later check could pass on the
  // old one.
  RunFor(4);
  EXPECT_FALSE(tipShows(hint));
  // On the store page itself the shortage's store button still says something.
  popups().Show(PopupType::GemNotEnough);
  RunFor(0.4);
  Click("Canvas/PopupRoot/GemNotEnough/Store");
  RunFor(0.6);
  EXPECT_EQ(FrontPopup(), "");
  EXPECT_EQ(home().CurrentPage(), Home::kStorePage);
  EXPECT_TRUE(tipShows(hint));
  // Leaves the store page, so that the next press of Store has a real change of page to make.
  Click("Canvas/TabBar/Tab1");
  RunFor(0.6);
  popups().Show(PopupType::GemNotEnough);
  RunFor(0.4);
  Click("Canvas/PopupRoot/GemNotEnough/Store");
  RunFor(0.6);
  EXPECT_EQ(home().CurrentPage(), Home::kStorePage);

  // Outside the home scene there is no ladder or store page to go to, so those buttons are hidden,
  // while the video and the plain OK remain.
  tree().LoadScene(PracticeScene::kSceneName);
  Frames(3);
  CoinNotEnough::ShowFor(5000);
  RunFor(0.4);
  ASSERT_EQ(FrontPopup(), "CoinNotEnough");
  EXPECT_FALSE(Shown("Canvas/PopupRoot/CoinNotEnough/FreeCoins"));
  EXPECT_TRUE(Shown("Canvas/PopupRoot/CoinNotEnough/Watch"));
  popups().HideAll();
  RunFor(0.4);
  popups().Show(PopupType::GemNotEnough);
  RunFor(0.4);
  EXPECT_FALSE(Shown("Canvas/PopupRoot/GemNotEnough/Store"));
  EXPECT_TRUE(Shown("Canvas/PopupRoot/GemNotEnough/Ok"));
}

}  // namespace
