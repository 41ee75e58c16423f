// The home scene: its pages and tabs, the way in from the splash or from a
// match, the back key on each page and popup, the settings' language
// chooser and the rating prompt.

#include "services/ApplicationManager.h"
#include "services/AppSettings.h"
#include "engine/platform/Url.h"
#include "ui/home/HomeScene.h"

#include <filesystem>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"
#include "engine/prefs/DataReadOnly.h"
#include "engine/prefs/Preferences.h"
#include "HomeFixture.h"
#include "ui/QuitRequest.h"
#include "ui/home/HomePanel.h"
#include "ui/pledge/PledgePanel.h"
#include "ui/popups/LanguagePanel.h"
#include "ui/popups/RatePopup.h"
#include "ui/scene/SceneManager.h"

namespace {

// Gives the tests the home scene's own component and two shortcuts. Scene set-up, clicks and frame
// stepping come from HomeFixture, whose SetUp resets the process state before each test.
class HomeScene : public HomeFixture {
 protected:
  // Looked up afresh on each call, so it follows a scene load; the home scene must be the one
  // loaded.
  Home& home() { return *At("Canvas").GetComponent<Home>(); }
  bool StakeListShown() { return home().pledgePanel->IsShown(); }
  // Sets the counters outright instead of adding to them. Call it before the home scene opens,
  // because the rating is offered on entry.
  void PlayMatches(int played, int won) {
    GameData::stats().played = played;
    GameData::stats().won = won;
  }
};

TEST_F(HomeScene, FromTheSplashTheHomePageShowsWithoutTheStakeList) {
  Open("Home");
  EXPECT_EQ(tree().CurrentSceneName(), "Home");
  EXPECT_EQ(home().CurrentPage(), Home::kHomePage);
  EXPECT_FALSE(StakeListShown());
  EXPECT_TRUE(Shown("Canvas/Pages/HomePage"));
  EXPECT_FALSE(Shown("Canvas/Pages/EquipPage"));
  EXPECT_FALSE(home().hp->FirstShow()) << "the entry popups were offered";
  EXPECT_EQ(popups().OpenCount(), 0u) << "no rating before any match";
}

// Three matches without a win are enough for the rating, so one return from play can show both the
// stake list and the prompt.
TEST_F(HomeScene, ComingBackFromPlayOpensTheStakeListAndOffersTheRating) {
  PlayMatches(3, 0);
  // The tutorial left by the back key: the scene left is "Guide".
  Open("Guide");
  Back();
  // Back has already run one frame; with these two the home scene gets the same three frames that
  // Open grants a scene.
  Frames(2);
  ASSERT_EQ(tree().CurrentSceneName(), "Home");
  EXPECT_EQ(SceneManager::last(), "Guide");
  EXPECT_TRUE(StakeListShown());
  EXPECT_EQ(FrontPopup(), "Rate");
  // No button of the prompt has been pressed yet, so showing it is enough to set the mark.
  EXPECT_TRUE(engine::Prefs().HasKey("HasRate"));
}

TEST_F(HomeScene, TheRatingPromptComesOnceAndOnlyAfterEnoughMatches) {
  struct Case {
    int played, won;
    bool shown;
  };
  // The cases lie on both sides of the threshold: two matches without a win are too few, while one
  // win among the two, or a third match, is enough.
  for (const Case& c : {Case{2, 0, false}, Case{2, 1, true}, Case{3, 0, true}}) {
    // Each case needs a fresh process state, or the mark left by an earlier prompt would suppress
    // the next one. The registration and the application manager from SetUp are therefore set up
    // again before the scene opens.
    engine::ResetProcessState();
    RegisterScenes(tree());
    ApplicationManager::Instance();  // the app hands the back key to the scenes
    PlayMatches(c.played, c.won);
    Open("Home");
    EXPECT_EQ(FrontPopup() == "Rate", c.shown) << c.played << " played, " << c.won << " won";
    popups().HideAll();
    RunFor(0.4);
    // The counts have not changed since the entry: 2 played and 0 won still fall short, and in the
    // other two cases the prompt has already been shown.
    EXPECT_FALSE(RatePopup::Open()) << "a second offer";
  }
}

TEST_F(HomeScene, RatingNeedsAStarAndFiveStarsOpenTheStore) {
  PlayMatches(3, 1);
  Open("Home");
  ASSERT_EQ(FrontPopup(), "Rate");
  // The cast is unchecked, so the ASSERT on the popup's name has to come first. The reference is
  // used only while the popup is open.
  auto& rate = *static_cast<RatePopup*>(popups().CurrentPopup());
  RunFor(0.4);
  Click("Canvas/PopupRoot/Rate/RateBtn");
  EXPECT_TRUE(rate.Wobbling());
  EXPECT_EQ(FrontPopup(), "Rate") << "no choice: the stars wobble, the popup stays";
  RunFor(0.6);
  EXPECT_FALSE(rate.Wobbling());

  Click("Canvas/PopupRoot/Rate/Stars/Star2");
  // Stars count from zero: Star2 is the third star, so stars 0 to 2 are filled and star 3 stays
  // empty until Star4 is pressed.
  EXPECT_EQ(rate.rateIndex, 2);
  EXPECT_EQ(rate.stars[2]->Path(), "Sprites/Home/StarFilled");
  EXPECT_EQ(rate.stars[3]->Path(), "Sprites/Home/StarEmpty");
  Click("Canvas/PopupRoot/Rate/Stars/Star4");
  EXPECT_EQ(rate.stars[3]->Path(), "Sprites/Home/StarFilled");
  Click("Canvas/PopupRoot/Rate/RateBtn");
  EXPECT_EQ(popups().OpenCount(), 0u);
}

TEST_F(HomeScene, TabsSlideThePagesFromTheirSides) {
  Open("Home");
  // Click returns one frame after the release, so the positions below are read while the pages are
  // still sliding.
  Click("Canvas/TabBar/Tab0");
  // The equipment page lies left of home: it comes in from the left.
  EXPECT_LT(At("Canvas/Pages/EquipPage").LocalPosition().x, 0.0f);
  EXPECT_GT(At("Canvas/Pages/HomePage").LocalPosition().x, 0.0f);
  // 33 frames, enough for the slide to end; the page must then stand at exactly zero.
  RunFor(0.55);
  EXPECT_EQ(home().CurrentPage(), Home::kEquipPage);
  EXPECT_FLOAT_EQ(At("Canvas/Pages/EquipPage").LocalPosition().x, 0.0f);
  EXPECT_FALSE(Shown("Canvas/Pages/HomePage"));
  EXPECT_TRUE(Shown("Canvas/TabBar/Tab0/Title"));
  EXPECT_FALSE(Shown("Canvas/TabBar/Tab0/Shade"));
  EXPECT_TRUE(Shown("Canvas/TabBar/Tab1/Shade"));
  EXPECT_EQ(home().background->Path(), "Sprites/Home/BackgroundEquip");

  // A tab pressed mid-slide finishes the running slides first.
  Click("Canvas/TabBar/Tab2");
  // Stops the slide to the store partway, so that the next tab interrupts it. Afterwards only the
  // home page may show: neither the equipment page going out nor the store page coming in may be
  // left behind.
  Frames(5);
  Click("Canvas/TabBar/Tab1");
  RunFor(0.55);
  EXPECT_TRUE(Shown("Canvas/Pages/HomePage"));
  EXPECT_FALSE(Shown("Canvas/Pages/StorePage"));
  EXPECT_FALSE(Shown("Canvas/Pages/EquipPage"));
}

TEST_F(HomeScene, TopBarAndFreeCoinButtonsOpenTheirScreensAndTheShortcutsLeadToCoinsAndGems) {
  Open("Home");
  Click("Canvas/TopBar/Avatar");
  EXPECT_EQ(FrontPopup(), "Profile");
  Back();
  // The popup leaves the count within the key's own frame; any closing animation still running
  // does not keep it open.
  EXPECT_EQ(popups().OpenCount(), 0u);
  Click("Canvas/Pages/HomePage/FreeCoin");
  EXPECT_EQ(FrontPopup(), "FreeCoin");
  Back();
  RunFor(0.5);
  EXPECT_EQ(popups().OpenCount(), 0u);
  // The store sells no coins: the coin shortcut opens the free-coin ladder,
  // over the stake list too, which stays for the player to come back to.
  Click("Canvas/Pages/HomePage/Carrom");
  RunFor(0.6);
  Click("Canvas/TopBar/Coins");
  RunFor(0.55);
  EXPECT_EQ(FrontPopup(), "FreeCoin");
  EXPECT_TRUE(StakeListShown());
  EXPECT_EQ(home().CurrentPage(), Home::kHomePage);
  // The free-coin popup takes this key, so the stake list is still open when the gem shortcut is
  // pressed.
  Back();
  RunFor(0.5);
  // The gem shortcut leads to the store, whose chests hold gems.
  Click("Canvas/TopBar/Gems");
  RunFor(0.55);
  // Unlike the coin shortcut, this one changes the page, so the stake list has to go.
  EXPECT_FALSE(StakeListShown());
  EXPECT_EQ(home().CurrentPage(), Home::kStorePage);
}

TEST_F(HomeScene, SupportAndPrivacySayWhatTheyOpenedOrWhereToGoInstead) {
  std::vector<std::string> opened;
  bool opens = true;
  // Stands in for the system's opener: it records the address and answers with `opens`, captured
  // by reference so that each case can switch the outcome. It refers to this test's locals, so the
  // previous opener must be put back before the test ends.
  const engine::UrlOpener previous = engine::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return opens;
  });
  Open("Home");
  // A missing or hidden line reads as empty. The node is searched for on each call, since the
  // settings popup is closed and opened again below.
  const auto status = [this] {
    engine::Node* node = tree().Find("Canvas/PopupRoot/SettingHome/Status");
    return node != nullptr && node->ActiveInHierarchy() ? node->GetComponent<engine::Text>()->String() : std::string();
  };
  struct Case {
    const char* button;
    bool opens;
    std::string said;
  };
  // All four cases run in the same open popup, so each message has to replace the one before it. A
  // refusal names the address from the settings, so the player can still reach it.
  const Case cases[] = {
      {"Support", true, "Your mail app is open with a message to support."},
      {"Privacy", true, "The privacy policy is open in your browser."},
      {"Support", false, "No mail app could be opened. Write to " + AppSettings::Current().supportMail},
      {"Privacy", false, "No browser could be opened. The privacy policy is at " + AppSettings::Current().privacyPage},
  };
  Click("Canvas/TopBar/Settings");
  RunFor(0.4);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.opens ? " opened" : " refused"));
    opens = c.opens;
    const std::size_t before = opened.size();
    Click(std::string("Canvas/PopupRoot/SettingHome/") + c.button);
    Frames(1);
    // One attempt per press, also when the opener refuses.
    EXPECT_EQ(opened.size(), before + 1);
    EXPECT_EQ(status(), c.said);
    EXPECT_EQ(FrontPopup(), "SettingHome") << "the settings stay open";
  }
  // Opened afresh, the settings start without an old line.
  popups().HideAll();
  RunFor(0.5);
  Click("Canvas/TopBar/Settings");
  RunFor(0.4);
  EXPECT_EQ(status(), "");
  engine::SetUrlOpener(previous);
}

TEST_F(HomeScene, TheBackKeyAsksToLeaveOnTheHomePageAndClosesTheStakeList) {
  Open("Home");
  Back();
  ASSERT_EQ(FrontPopup(), "Exit");
  Back();
  EXPECT_EQ(popups().OpenCount(), 0u) << "the back key closes the exit question";
  RunFor(0.4);

  Click("Canvas/Pages/HomePage/Freestyle");
  EXPECT_TRUE(StakeListShown());
  EXPECT_EQ(ShareClass::mode, Mode::Freestyle);
  // The stake list takes the key before the exit question does: the first press only closes the
  // list, and the next one asks.
  Back();
  EXPECT_FALSE(StakeListShown());
  EXPECT_EQ(popups().OpenCount(), 0u);

  Back();
  RunFor(0.4);
  Click("Canvas/PopupRoot/Exit/ExitGame");
  // The request is counted and the test runs on. A count of one also shows that closing the
  // question with the back key earlier asked for no quit.
  EXPECT_EQ(QuitRequest::Count(), 1);
}

TEST_F(HomeScene, TheExitQuestionClaimsSavedOnlyWhenThisCopySaves) {
  Open("Home");
  Back();
  ASSERT_EQ(FrontPopup(), "Exit");
  // Reads the text anew on each call, so a change made while the question is open is seen.
  const auto body = [&] { return At("Canvas/PopupRoot/Exit/Body").GetComponent<engine::Text>()->String(); };
  EXPECT_EQ(body(), "Your coins and progress are saved.");
  // Another copy takes the folder over while the question is open.
  engine::SetDataReadOnly("another copy of the game is using the data folder");
  Frames(1);
  // The open popup has to follow the change within one frame, without being closed and asked
  // again.
  EXPECT_EQ(body(), "This copy saves nothing: what you won here is lost.");
  Back();
  RunFor(0.4);
  Back();
  ASSERT_EQ(FrontPopup(), "Exit");
  EXPECT_EQ(body(), "This copy saves nothing: what you won here is lost.") << "asked again, it still does not claim";
}

TEST_F(HomeScene, PopupsTakeTheBackKeyFirstAndTheStackRecovers) {
  Open("Home");
  Click("Canvas/TopBar/Settings");
  ASSERT_EQ(FrontPopup(), "SettingHome");
  RunFor(0.4);
  Click("Canvas/PopupRoot/SettingHome/Practice");
  ASSERT_EQ(FrontPopup(), "PracticeMode");
  EXPECT_EQ(popups().OpenCount(), 2u);
  // The mask lies between the two.
  EXPECT_EQ(popups().Mask().SiblingIndex() + 1, popups().CurrentPopup()->GetNode().SiblingIndex());
  Back();
  EXPECT_EQ(FrontPopup(), "SettingHome");
  // The mask moves down with the stack: it sits directly below whichever popup is in front, now
  // the settings.
  EXPECT_EQ(popups().Mask().SiblingIndex() + 1, popups().CurrentPopup()->GetNode().SiblingIndex());
  Back();
  EXPECT_EQ(popups().OpenCount(), 0u);
  RunFor(0.4);
  EXPECT_FALSE(popups().Mask().ActiveSelf()) << "the mask fades out with the last popup";
  EXPECT_FALSE(StakeListShown()) << "the scene was not asked";
}

TEST_F(HomeScene, SettingsToggleSoundRemindersAndTestMode) {
  Open("Home");
  Click("Canvas/TopBar/Settings");
  RunFor(0.4);
  const bool sound = GameData::Sound();
  Click("Canvas/PopupRoot/SettingHome/Sound");
  EXPECT_EQ(GameData::Sound(), !sound);
  // `sound` holds the value from before the click: if it was on, the Off icon must now show, and
  // if it was off, the icon must be hidden.
  EXPECT_EQ(Shown("Canvas/PopupRoot/SettingHome/Sound/Icon/Off"), sound);
  const bool reminders = GameData::Notification();
  Click("Canvas/PopupRoot/SettingHome/Notification");
  EXPECT_EQ(GameData::Notification(), !reminders);

  EXPECT_FALSE(Shown("Canvas/Pages/HomePage/TestTools"));
  Click("Canvas/PopupRoot/SettingHome/TestMode/Toggle");
  EXPECT_TRUE(ShareClass::isTest);
  EXPECT_TRUE(Shown("Canvas/Pages/HomePage/TestTools"));
  popups().HideAll();
  RunFor(0.4);
  const int coins = GameData::Coin();
  Click("Canvas/Pages/HomePage/TestTools/AddCoin");
  EXPECT_EQ(GameData::Coin(), coins + 1000);
  EXPECT_EQ(At("Canvas/TopBar/Coins/Amount").GetComponent<engine::Text>()->String(), std::to_string(coins + 1000));
  Click("Canvas/Pages/HomePage/TestTools/AddLevel");
  EXPECT_EQ(GameData::Level(), 2);
  EXPECT_EQ(At("Canvas/TopBar/LevelInfo/Level").GetComponent<engine::Text>()->String(), "2");
  // The new level starts with no experience, shown against the amount that level 2 needs.
  EXPECT_EQ(At("Canvas/TopBar/LevelInfo/Exp").GetComponent<engine::Text>()->String(),
            "0/" + std::to_string(ShareClass::UpgradeExp(2)));
  GameData::AddExp(ShareClass::UpgradeExp(2) / 2);
  EventManager::TriggerEvent("UserInfoChange");
  // Read with no frame in between, so the bar must be up to date when the event returns. The
  // tolerance leaves room for rounding in the halved amount.
  EXPECT_NEAR(At("Canvas/TopBar/LevelInfo/Bar").GetComponent<engine::Image>()->FillAmount(), 0.5f, 0.01f);
}

TEST_F(HomeScene, UnlockAllOwnsEveryItemWithStrikersAtTheirBaseValuesAndKeepsIt) {
  // A folder of its own, emptied first, so that a save from an earlier run cannot supply items
  // that are already unlocked.
  const std::string folder = ::testing::TempDir() + "home_unlock_all/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  GameData::SetDataDirectory(folder);
  // Shows the test tools without the way through the settings.
  ShareClass::isTest = true;
  Open("Home");
  Click("Canvas/Pages/HomePage/TestTools/UnlockAll");
  const auto& config = GameData::equipConfig();
  for (std::size_t i = 0; i < config.strikers.size(); ++i) {
    // Kind 2 holds the strikers, which is what the unchecked cast relies on.
    const auto& striker = static_cast<DynamicConfig::Striker&>(*GameData::GetEquip(2, static_cast<int>(i)));
    EXPECT_TRUE(striker.unlock) << "striker " << i;
    EXPECT_GE(striker.level, 1);
    EXPECT_GE(striker.force, config.strikers[i].force.basic);
  }
  // GetEquip returns null past the last item of a kind, which ends the inner loop without a known
  // count.
  for (int kind = 3; kind <= 5; ++kind)
    for (int i = 0; GameData::GetEquip(kind, i) != nullptr; ++i)
      EXPECT_TRUE(GameData::GetEquip(kind, i)->unlock) << "kind " << kind << " item " << i;
  // Saved: read back from the file.
  GameData::LoadData();
  EXPECT_TRUE(GameData::GetEquip(2, static_cast<int>(config.strikers.size()) - 1)->unlock);
}

TEST_F(HomeScene, TheLanguageDropDownOpensMarkedAndClosesOnATapOutside) {
  Open("Home");
  Click("Canvas/TopBar/Settings");
  RunFor(0.4);
  // The trailing slash lets child names be appended; the path still finds the Language node
  // itself.
  const std::string chooser = "Canvas/PopupRoot/SettingHome/Language/";
  LanguagePanel& panel = *At(chooser).GetComponent<LanguagePanel>();
  EXPECT_EQ(panel.selectText->String(), "English");
  Click(chooser + "Field");
  ASSERT_TRUE(panel.IsOpen());
  EXPECT_TRUE(Shown(chooser + "Dropdown/English/Flag"));
  EXPECT_FALSE(Shown(chooser + "Dropdown/Hindi/Flag"));
  // The row of the current language is marked by its background's alpha; the other row stays fully
  // transparent.
  EXPECT_GT(panel.bgs[0]->GetColor().a, 0.5f);
  EXPECT_EQ(panel.bgs[1]->GetColor().a, 0.0f);

  // A press inside that ends outside keeps it open; a tap outside closes it.
  Drag(At(chooser + "Dropdown").CanvasPosition(), {540, 1700});
  EXPECT_TRUE(panel.IsOpen());
  // The same point where the drag ended. Only the start of the press differs, so that is what
  // decides whether the list closes.
  ClickAt({540, 1700});
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_EQ(FrontPopup(), "SettingHome") << "the tap closed only the drop-down";

  Click(chooser + "Field");
  Click(chooser + "Dropdown/Hindi");
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_EQ(panel.selectText->String(), "हिंदी");
  EXPECT_EQ(panel.img->Path(), "Sprites/Home/FlagHindi");
  // Opened again to see that the mark has moved to the new choice.
  Click(chooser + "Field");
  EXPECT_TRUE(Shown(chooser + "Dropdown/Hindi/Flag"));
  EXPECT_FALSE(Shown(chooser + "Dropdown/English/Flag"));
}

TEST_F(HomeScene, LeavingATableOpensTheStakeListAtOnce) {
  ShareClass::mode = Mode::Carrom;
  Open("Practice");
  // On a table the back key opens the game's settings; leaving takes Quit and then a confirmation.
  Back();
  RunFor(0.4);
  ASSERT_EQ(FrontPopup(), "SettingGame");
  Click("Canvas/PopupRoot/SettingGame/Quit");
  RunFor(0.4);
  Click("Canvas/PopupRoot/LeaveConfirm/LeaveButton");
  Frames(3);
  ASSERT_EQ(tree().CurrentSceneName(), "Home");
  EXPECT_EQ(SceneManager::last(), "Practice");
  // Checked after the three loading frames alone, so the list may not wait for a longer delay.
  EXPECT_TRUE(StakeListShown());
}

}  // namespace
