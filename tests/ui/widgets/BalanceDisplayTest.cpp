// The coin and gem balances of the home scene's top bar: flights that count
// the number up to the saved balance, the lift above the popups, the store
// shortcut, the result screen's roll, and a display leaving mid-flight.

#include "ui/widgets/BalanceDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "core/EventArgs.h"
#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/node/Text.h"
#include "ui/home/HomeScene.h"
#include "ui/prefabs/FlyWidgets.h"

namespace {

// Each test gets its own empty save folder and a freshly opened home scene with the popups hidden.
// The helpers look nodes up in the tree on each call rather than keeping pointers, so they reflect
// the scene as it stands at that moment.
class Balances : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    char pattern[] = "/tmp/carrom-balance-XXXXXX";
    // mkdtemp replaces the X's in place, which is why the pattern is a writable array. The folder
    // must be set before Open, so that the scene comes up with this test's balances.
    folder_ = std::string(mkdtemp(pattern)) + "/";
    GameData::SetDataDirectory(folder_);
    Open("Home");
    popups().HideAll();
    RunFor(0.5);
  }
  void TearDown() override {
    // The base fixture goes down first, so the save folder still exists while it does.
    HomeFixture::TearDown();
    std::filesystem::remove_all(folder_);
  }
  PopupManager& popups() { return *PopupManager::Instance(); }
  BalanceDisplay& coins() { return *At("Canvas/TopBar/Coins").GetComponent<BalanceDisplay>(); }
  BalanceDisplay& gems() { return *At("Canvas/TopBar/Gems").GetComponent<BalanceDisplay>(); }
  // Needs text that starts with plain digits: stoi throws on anything else and would read "1,234"
  // as 1.
  static int TextOf(const BalanceDisplay& display) { return std::stoi(display.text->String()); }
  // Flying widgets still out of the pool.
  int ActiveWidgets(const char* root) {
    // Only direct children are counted, and a root that does not exist gives 0, the same as one
    // whose widgets are all idle.
    engine::Node* node = tree().Find(std::string("Canvas/") + root);
    int active = 0;
    if (node != nullptr)
      for (std::size_t i = 0; i < node->ChildCount(); ++i) active += node->Child(i).ActiveSelf() ? 1 : 0;
    return active;
  }
  // Frames until nothing flies; the numbers the text showed on the way.
  std::vector<int> LandAll(BalanceDisplay& display) {
    // The list starts with the number already shown, so it is never empty. Repeats are dropped,
    // and two arrivals within one frame would appear as a single step. The cap of 600 frames makes
    // a stuck flight fail the caller's checks instead of hanging the test.
    std::vector<int> shown{TextOf(display)};
    for (int frame = 0; frame < 600 && display.WidgetsInFlight() > 0; ++frame) {
      Frames(1);
      if (TextOf(display) != shown.back()) shown.push_back(TextOf(display));
    }
    return shown;
  }

  std::string folder_;
};

TEST_F(Balances, FlightsCountUpByEqualSharesAndEndOnTheSavedBalance) {
  struct Case {
    bool gem;
    int amount;
    int count;  // 0: the default of 10
    float delay;
    std::vector<int> steps;  // what the text adds, arrival by arrival
  };
  // A share is the amount divided by the count, rounded down: 12 gems in 5 flights give 2 each,
  // and the last brings 2 plus the remaining 2, so 4.
  const std::vector<Case> cases = {
      {false, 300, 20, 0.0f, std::vector<int>(20, 15)},
      {false, 500, 0, 0.0f, std::vector<int>(10, 50)},
      {false, 7, 3, 0.0f, {2, 2, 3}},  // the remainder comes with the last
      {true, 12, 5, 0.5f, {2, 2, 2, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + (c.gem ? " gems" : " coins"));
    BalanceDisplay& display = c.gem ? gems() : coins();
    // Read again for each case because they all run in one scene: the 500 coins start from a
    // balance already 300 higher.
    const int before = TextOf(display);
    // As the senders do: the save first, then the show.
    if (c.gem) {
      ASSERT_TRUE(GameData::AddGemData(c.amount));
    } else {
      ASSERT_TRUE(GameData::AddCoinData(c.amount));
    }
    EventArgs args;
    args.Set(c.gem ? "gem" : "coin", c.amount).Set("start", engine::Vector3{0, -300, 0}).Set("interval", 0.05f);
    // A count of 0 in the table is left out of the event, not sent: a missing count means the
    // default, while an explicit 0 flies nothing.
    if (c.count > 0) args.Set("count", c.count);
    if (c.delay > 0) args.Set("delay", c.delay);
    EventManager::TriggerEvent(c.gem ? "FlyGemAnim" : "FlyCoinAnim", args);
    const int count = c.count > 0 ? c.count : BalanceDisplay::kDefaultCount;
    EXPECT_EQ(display.WidgetsInFlight(), static_cast<std::size_t>(count));
    // showNum jumps to the target as soon as the flight starts, while the text stays behind until
    // the widgets land.
    EXPECT_EQ(display.showNum, before + c.amount);
    EXPECT_TRUE(display.Highlighted()) << "flights are drawn above the popups";

    // Nothing lands before the fade-out has run.
    RunFor(FlyWidget::kLandTime + c.delay - 0.05);
    EXPECT_EQ(TextOf(display), before);

    // Arrivals a few frames apart, so each one shows.
    std::vector<int> expected{before};
    // Running totals, as LandAll records them: from 100, the steps 2, 2, 3 become 100, 102, 104,
    // 107.
    for (int step : c.steps) expected.push_back(expected.back() + step);
    EXPECT_EQ(LandAll(display), expected);
    EXPECT_EQ(TextOf(display), c.gem ? GameData::Gem() : GameData::Coin());
    EXPECT_EQ(display.showNum, TextOf(display));
    EXPECT_FALSE(display.Highlighted());
    EXPECT_EQ(ActiveWidgets(c.gem ? "FlyGemRoot" : "FlyCoinRoot"), 0) << "every widget is back in its pool";
  }
}

TEST_F(Balances, FlightsReuseTheirWidgetsAndStopAtANewBalance) {
  EventManager::TriggerEvent("FlyCoinAnim", EventArgs().Set("coin", 100).Set("count", 4));
  LandAll(coins());
  // Idle widgets stay children of the root, so this counts all that were ever made, flying or not.
  const std::size_t made = At("Canvas/FlyCoinRoot").ChildCount();
  EXPECT_EQ(made, 4u);

  // A balance set mid-flight already holds what flies: the text keeps it.
  EventManager::TriggerEvent("FlyCoinAnim", EventArgs().Set("coin", 100).Set("count", 4));
  RunFor(0.5);
  // The flight's shares are 25 each; if they were still added on landing, the text could end as
  // high as 1334.
  GameData::SetCoin(1234);
  LandAll(coins());
  EXPECT_EQ(TextOf(coins()), 1234);
  EXPECT_EQ(At("Canvas/FlyCoinRoot").ChildCount(), made) << "the pool served the second flight";

  // Nothing to fly: the number does not wait for arrivals that never come.
  GameData::AddCoinData(5);
  EventManager::TriggerEvent("FlyCoinAnim", EventArgs().Set("coin", 5).Set("count", 0));
  EXPECT_EQ(TextOf(coins()), 1239);
  EXPECT_FALSE(coins().Highlighted());
}

TEST_F(Balances, HighlightLiftsBothDisplaysUntilReleasedEvenWhenAFlightEndsMeanwhile) {
  EventManager::TriggerEvent("HighlightMG", true);
  for (BalanceDisplay* display : {&coins(), &gems()}) {
    EXPECT_TRUE(display->Highlighted());
    // The lifted order has to lie strictly between the popups and the flying widgets. A display
    // without an order of its own counts as 0.
    EXPECT_GT(display->GetNode().SortingOrder().value_or(0), PopupManager::kSortingOrder);
    EXPECT_LT(display->GetNode().SortingOrder().value_or(0), PopupManager::kFlySortingOrder);
  }
  // A whole flight starts and lands while the highlight is held. Its landing may end only its own
  // lift, not the one the event asked for.
  EventManager::TriggerEvent("FlyGemAnim", EventArgs().Set("gem", 3).Set("count", 3));
  LandAll(gems());
  EXPECT_TRUE(gems().Highlighted()) << "the opening is still on screen";
  EventManager::TriggerEvent("HighlightMG", false);
  EXPECT_FALSE(coins().Highlighted());
  EXPECT_FALSE(gems().Highlighted());
}

TEST_F(Balances, TheStoreShortcutGoesAndComesWithBanJumpStore) {
  EventManager::TriggerEvent("BanJumpStore", false);
  EXPECT_FALSE(Shown("Canvas/TopBar/Coins/Plus"));
  EXPECT_FALSE(Shown("Canvas/TopBar/Gems/Plus"));
  // The same click is made twice, first while the shortcut is banned. This half has to come first,
  // since the allowed click leaves the home page.
  Click("Canvas/TopBar/Gems");
  RunFor(0.6);
  EXPECT_EQ(At("Canvas").GetComponent<Home>()->CurrentPage(), Home::kHomePage);

  EventManager::TriggerEvent("BanJumpStore", true);
  EXPECT_TRUE(Shown("Canvas/TopBar/Coins/Plus"));
  Click("Canvas/TopBar/Gems");
  RunFor(0.6);
  EXPECT_EQ(At("Canvas").GetComponent<Home>()->CurrentPage(), Home::kStorePage);
}

TEST_F(Balances, TheRollAddsToTheCoinsOnly) {
  const int coinsBefore = TextOf(coins());
  const int gemsBefore = TextOf(gems());
  // No frame runs between the events and the checks, so each roll must add its 50 at once: 3 × 50
  // = 150.
  for (int i = 0; i < 3; ++i) EventManager::TriggerEvent("RollCoinAnim", 50);
  EXPECT_EQ(TextOf(coins()), coinsBefore + 150);
  EXPECT_EQ(coins().showNum, coinsBefore + 150);
  EXPECT_EQ(TextOf(gems()), gemsBefore);
}

TEST_F(Balances, ABalanceNearTheIntLimitStopsThereWhileCoinsFlyAndRoll) {
  constexpr int kMax = std::numeric_limits<int>::max();
  GameData::SetCoin(kMax - 100);
  ASSERT_EQ(TextOf(coins()), kMax - 100);
  ASSERT_TRUE(GameData::AddCoinData(900));  // the save stops at the limit
  EventArgs args;
  // Each share is 300 but only 100 fit below the limit, so the very first arrival would already
  // overflow a plain int addition.
  args.Set("coin", 900).Set("count", 3).Set("start", engine::Vector3{0, -300, 0});
  EventManager::TriggerEvent("FlyCoinAnim", args);
  EXPECT_EQ(coins().showNum, kMax);
  for (int shown : LandAll(coins())) EXPECT_GE(shown, kMax - 100) << "never wraps below";
  EXPECT_EQ(TextOf(coins()), kMax);
  EventManager::TriggerEvent("RollCoinAnim", 500);
  EXPECT_EQ(TextOf(coins()), kMax);
}

TEST_F(Balances, ADisplayLeavingMidFlightLeavesNoWidgetAndNoListener) {
  // Taken while both displays are active. Later, one listener fewer for the coin flight and two
  // fewer for the highlight show that each display removed its own.
  const std::size_t flyListeners = EventManager::ListenerCount("FlyCoinAnim");
  const std::size_t highlightListeners = EventManager::ListenerCount("HighlightMG");
  GameData::AddCoinData(200);
  EventManager::TriggerEvent("FlyCoinAnim", EventArgs().Set("coin", 200));
  EventManager::TriggerEvent("FlyGemAnim", EventArgs().Set("gem", 20));
  RunFor(0.5);
  // Guards the test itself: without widgets still in the air, the checks after hiding the bar
  // would prove nothing.
  ASSERT_GT(ActiveWidgets("FlyCoinRoot"), 0);

  // The fly roots sit beside the bar under the canvas, so hiding it does not switch their widgets
  // off; the displays have to return them.
  At("Canvas/TopBar").SetActive(false);
  Frames(1);
  EXPECT_EQ(ActiveWidgets("FlyCoinRoot"), 0);
  EXPECT_EQ(ActiveWidgets("FlyGemRoot"), 0);
  EXPECT_EQ(EventManager::ListenerCount("FlyCoinAnim"), flyListeners - 1);
  EXPECT_EQ(EventManager::ListenerCount("HighlightMG"), highlightListeners - 2);
  EXPECT_EQ(EventManager::ListenerCount("RollCoinAnim"), 0u);
  RunFor(2.0);  // the stopped flights call nothing back
  EXPECT_EQ(coins().WidgetsInFlight(), 0u);

  At("Canvas/TopBar").SetActive(true);
  Frames(1);
  // The 200 coins were saved before their flight was cut short, so the returning display must take
  // its number from the save.
  EXPECT_EQ(TextOf(coins()), GameData::Coin());
  EXPECT_FALSE(coins().Highlighted());
  // Back to exactly the first count: the display listens again, and not twice.
  EXPECT_EQ(EventManager::ListenerCount("FlyCoinAnim"), flyListeners);
}

}  // namespace
