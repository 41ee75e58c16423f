// The stake list: the players-online rule, the recommended tier, the
// carousel's snapping and buttons, and choosing a stake with or without
// the coins for it.

#include "services/ApplicationManager.h"
#include "ui/pledge/PledgePanel.h"

#include <set>

#include "chests/ChestManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "HomeFixture.h"
#include "ui/pledge/DampScroll.h"
#include "ui/pledge/MatchItem.h"
#include "ui/pledge/PlayersOnline.h"

namespace {

// Curve is read with a tier and a time key, and key 0 must give the midnight row exactly for all
// twelve tiers. The two half-hour checks pin the blending on both sides of midnight: at 23:30 the
// last row of the day has to mix with the first one instead of running past the end.
TEST(PlayersOnline, TheDailyCourseStartsFromTheMidnightRowAndRunsBackToIt) {
  const int midnight[] = {800, 600, 600, 500, 300, 300, 100, 50, 20, 20, 10, 10};
  for (int tier = 0; tier < 12; ++tier) EXPECT_FLOAT_EQ(players_online::Curve(tier, 0), midnight[tier]);
  // Half way from 23:00 (1000) back to 0:00 (800).
  EXPECT_FLOAT_EQ(players_online::Curve(0, players_online::TimeKey(23, 30, 0)), 900.0f);
  // Tier 0 stands at 800 at midnight, so 700 half an hour later fits a straight line falling to
  // 600 at 1:00.
  EXPECT_FLOAT_EQ(players_online::Curve(0, players_online::TimeKey(0, 30, 0)), 700.0f);
}

// The permitted scatter shrinks in proportion as the base grows: 800 may move by 40 either way,
// which is 5 percent, while 12 may move by 6, which is half of it.
TEST(PlayersOnline, CountsAreEvenAndScatterBySize) {
  struct Case {
    float base;
    Mode mode;
    int low, high;  // the shown count lies in [low, high]
  };
  const Case cases[] = {
      {800, Mode::Carrom, 760, 840},   {300, Mode::Carrom, 254, 346},  {100, Mode::Carrom, 74, 126},
      {30, Mode::Carrom, 20, 40},      {12, Mode::Carrom, 6, 18},      {9.9f, Mode::Carrom, 0, 16},
      {0, Mode::Carrom, 0, 16},        {1000, Mode::Freestyle, 570, 840}, {1000, Mode::DiscPool, 475, 840},
      {14, Mode::DiscPool, 0, 16},
  };
  // A fixed seed makes the draws repeatable. The one generator runs on through the cases, so
  // adding or reordering a case changes the numbers drawn for those after it.
  engine::Random random(3);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
      const int count = players_online::Draw(c.base, c.mode, random);
      EXPECT_EQ(count % 2, 0) << c.base;
      EXPECT_GE(count, c.low) << c.base << " " << ModeName(c.mode);
      EXPECT_LE(count, c.high) << c.base << " " << ModeName(c.mode);
      seen.insert(count);
    }
    // Guards against a draw that stays inside its bounds yet hardly varies: 400 draws must give at
    // least three different counts.
    EXPECT_GT(seen.size(), 2u) << "no scatter for " << c.base;
    // For the bases 9.9 and 0 both ends of the range must turn up, which proves that 0 can be
    // drawn and that the rounding to even goes upwards. The last case, base 14, has the same
    // bounds but is left out of this check.
    if (c.base < 10) {
      EXPECT_TRUE(seen.count(16) && seen.count(0)) << "an odd 15 rises to 16";
    }
  }
}

// Reaches the stake list by the player's own route, through the home page's Carrom button, so the
// panel is set up by the real click and not by the test.
class StakeList : public HomeFixture {
 protected:
  // The balance is set after Home is open but before the click, so that it is in place when the
  // list picks its recommended tier. The wait lets the list settle before a test reads or clicks
  // it.
  void OpenWithCoins(int coins) {
    Open("Home");
    GameData::SetCoin(coins);
    Click("Canvas/Pages/HomePage/Carrom");
    RunFor(0.6);
  }
  // Looked up afresh on each call, because some tests reset the process and open the list a second
  // time. A reference kept across such a reset would dangle.
  PledgePanel& panel() { return *At("Canvas/PledgePanel").GetComponent<PledgePanel>(); }
  DampScroll& scroll() { return *panel().dampScroll; }
  // The path ends in a slash, so a child's path can be appended directly, as in Card(0) +
  // "Front/Play".
  std::string Card(int tier) { return "Canvas/PledgePanel/View/Content/Card" + std::to_string(tier) + "/"; }
};

TEST_F(StakeList, TheRecommendedTierIsCentredAndMarked) {
  struct Case {
    int coins, tier;
  };
  // The balances probe the rule that a fee should be a quarter of the coins. Tier 0 costs 200, so
  // 800 just meets it; 799 falls short and still gets tier 0, the lowest there is.
  for (const Case& c : {Case{799, 0}, Case{800, 0}, Case{2000, 1}, Case{40000, 5}}) {
    // The list is opened from scratch for each balance. The reset clears the process-wide state,
    // so the scenes and the application manager have to be set up again before Home can open.
    engine::ResetProcessState();
    RegisterScenes(tree());
    ApplicationManager::Instance();  // the app hands the back key to the scenes
    OpenWithCoins(c.coins);
    EXPECT_EQ(panel().RecommendedTier(), c.tier) << c.coins;
    EXPECT_EQ(scroll().Index(), c.tier) << c.coins;
    for (int tier = 0; tier < 12; ++tier)
      EXPECT_EQ(Shown(Card(tier) + "Front/Recommended"), tier == c.tier) << c.coins << " coins, tier " << tier;
    // The centred card is full size, its neighbours smaller.
    EXPECT_NEAR(At(Card(c.tier)).LocalScale().x, 1.0f, 0.01f);
    // Reads the card to the right, which exists because the highest tier used here is 5 of 0 to
    // 11. A case that recommends tier 11 would have no such neighbour.
    EXPECT_NEAR(At(Card(c.tier + 1)).LocalScale().x, 0.8f, 0.01f);
  }
}

TEST_F(StakeList, CardsNameTheModeTheirPiecesAndTheirFees) {
  OpenWithCoins(1000);
  EXPECT_EQ(At("Canvas/PledgePanel/Top/Header/Title").GetComponent<engine::Text>()->String(), "Carrom");
  EXPECT_EQ(At(Card(1) + "Front/Rule").GetComponent<engine::Text>()->String(), "Rules: 6 Pieces Carrom");
  EXPECT_EQ(At(Card(2) + "Front/Rule").GetComponent<engine::Text>()->String(), "Rules: 9 Pieces Carrom");
  EXPECT_EQ(At(Card(3) + "Front/Fee").GetComponent<engine::Text>()->String(), "Entry Fee: 2.5K");
  EXPECT_EQ(At(Card(11) + "Front/Prize").GetComponent<engine::Text>()->String(), "Prize: 2M");
  const std::string players = At(Card(0) + "Front/Players").GetComponent<engine::Text>()->String();
  EXPECT_EQ(players.rfind("Players Online: ", 0), 0u) << players;
}

// The rule set's name as Home's buttons show it, never its code name, in
// the list's title and on every card's rules line, in each language.
TEST_F(StakeList, TheTitleAndRulesLineShowTheModesNameInTheLanguageThatIsOn) {
  struct Case {
    const char* button;
    int language;
    const char* name;
  };
  for (const Case& c : {Case{"DiscPool", 0, "Disc Pool"}, Case{"Freestyle", 0, "Freestyle"},
                        Case{"Carrom", 19, "कैरम"}, Case{"DiscPool", 19, "डिस्क पूल"}}) {
    engine::ResetProcessState();
    RegisterScenes(tree());
    ApplicationManager::Instance();
    app_services::SetLanguage(c.language);
    Open("Home");
    GameData::SetCoin(1000);
    Click(std::string("Canvas/Pages/HomePage/") + c.button);
    RunFor(0.6);
    EXPECT_EQ(At("Canvas/PledgePanel/Top/Header/Title").GetComponent<engine::Text>()->String(), c.name);
    for (int tier : {0, 5}) {
      const std::string rule = At(Card(tier) + "Front/Rule").GetComponent<engine::Text>()->String();
      const std::string name = c.name;
      EXPECT_TRUE(rule.size() > name.size() && rule.compare(rule.size() - name.size(), name.size(), name) == 0)
          << "\"" << rule << "\" should end in \"" << name << "\"";
    }
  }
  // A language chosen while the list is open renames the cards too.
  app_services::SetLanguage(0);
  EXPECT_EQ(At(Card(0) + "Front/Rule").GetComponent<engine::Text>()->String(), "Rules: 6 Pieces Disc Pool");
}

// Before any fee is paid: with every open slot taken, the list says a win
// brings no chest; with room, it says nothing.
TEST_F(StakeList, FullChestSlotsAreToldBeforeTheStakeIsPaid) {
  OpenWithCoins(1000);
  EXPECT_FALSE(Shown("Canvas/PledgePanel/SlotsFull")) << "room for a chest";
  Back();
  RunFor(0.6);
  while (!ChestManager::Instance().IsFullChest()) GameData::AddChest(ChestType::Free0);
  Click("Canvas/Pages/HomePage/Carrom");
  RunFor(0.6);
  ASSERT_TRUE(Shown("Canvas/PledgePanel/SlotsFull"));
  EXPECT_EQ(At("Canvas/PledgePanel/SlotsFull/Text").GetComponent<engine::Text>()->String(),
            app_services::Text("StakeSlotsFull"));
}

TEST_F(StakeList, TheArrowsStepAndHideAtTheEnds) {
  OpenWithCoins(100);  // tier 0 recommended
  EXPECT_FALSE(Shown("Canvas/PledgePanel/View/Left"));
  EXPECT_TRUE(Shown("Canvas/PledgePanel/View/Right"));
  Click("Canvas/PledgePanel/View/Right");
  RunFor(0.35);
  EXPECT_EQ(scroll().Index(), 1);
  // The content slides left by one item width for each index, so card 1 is centred at minus one
  // width.
  EXPECT_NEAR(At("Canvas/PledgePanel/View/Content").LocalPosition().x, -scroll().ItemWidth(), 0.5f);
  EXPECT_TRUE(Shown("Canvas/PledgePanel/View/Left"));
  // No frame is run between this jump and the checks, so the index and the right arrow must
  // already be up to date when the call returns.
  scroll().Orientation(11);
  EXPECT_EQ(scroll().Index(), scroll().LastIndex());
  EXPECT_FALSE(Shown("Canvas/PledgePanel/View/Right"));
  Click("Canvas/PledgePanel/View/Left");
  EXPECT_EQ(scroll().Index(), 10);
}

TEST_F(StakeList, ADragOfAQuarterSnapsBackAndOfAThirdMovesOneCard) {
  OpenWithCoins(100000);  // tier 6 (a 25K fee is a quarter of 100K)
  ASSERT_EQ(scroll().Index(), 6);
  const float width = scroll().ItemWidth();
  struct Case {
    float fraction;  // of an item's width; positive drags to the right
    int index;
  };
  // Dragging right lowers the index, so 0.34 goes from 6 to 5. A drag of -1.4 passes one whole
  // card and its remaining 0.4 is above the threshold, giving 8. The drags of 30 widths check that
  // the index stops at 0 and 11.
  for (const Case& c : {Case{0.25f, 6}, Case{-0.25f, 6}, Case{0.34f, 5}, Case{-0.34f, 7}, Case{-1.4f, 8},
                        Case{30.0f, 0}, Case{-30.0f, 11}}) {
    // Each drag starts again from card 6; otherwise the expected index would depend on the drags
    // before it.
    scroll().Orientation(6);
    Drag({540, 900}, {540 + c.fraction * width, 900});
    RunFor(0.35);
    EXPECT_EQ(scroll().Index(), c.index) << "a drag of " << c.fraction;
    EXPECT_NEAR(At("Canvas/PledgePanel/View/Content").LocalPosition().x, -width * static_cast<float>(c.index), 0.5f);
  }
}

TEST_F(StakeList, AStakeWithoutTheCoinsOpensTheShortageAndTakesNothing) {
  OpenWithCoins(400);
  Click(Card(0) + "Front/Play");  // a fee of 200
  ASSERT_EQ(tree().CurrentSceneName(), "Match") << "an affordable stake loads the matching";
  EXPECT_TRUE(ShareClass::sixBall);
  EXPECT_EQ(ShareClass::pledge, 400);
  EXPECT_EQ(GameData::Coin(), 400) << "the fee is the matching's to take";

  engine::ResetProcessState();
  RegisterScenes(tree());
  tree().RegisterScene("Match", [](engine::Node& root) { root.AddChild("MatchStandIn"); });
  OpenWithCoins(400);
  scroll().Orientation(2);
  Frames(2);
  const auto playPicture = [this](int tier) {
    return At(Card(tier) + "Front/Play").GetComponent<engine::Image>()->Path();
  };
  EXPECT_EQ(playPicture(0), "Sprites/Popup/ButtonGreen");
  EXPECT_EQ(playPicture(1), "Sprites/Popup/ButtonGrey") << "a fee of 500 is out of reach before Play is pressed";
  EXPECT_EQ(playPicture(2), "Sprites/Popup/ButtonGrey");
  Click(Card(2) + "Front/Play");  // a fee of 1K
  EXPECT_EQ(tree().CurrentSceneName(), "Home");
  EXPECT_EQ(FrontPopup(), "CoinNotEnough");
  EXPECT_EQ(GameData::Coin(), 400);
  EXPECT_EQ(ShareClass::pledgeIndex, 2) << "the tier is still recorded";
  RunFor(0.4);
  Click("Canvas/PopupRoot/CoinNotEnough/Ok");
  EXPECT_EQ(popups().OpenCount(), 0u);
  EXPECT_TRUE(panel().IsShown()) << "back on the list";
  GameData::SetCoin(1000);  // as a video or the ladder pays over the list
  EXPECT_EQ(playPicture(2), "Sprites/Popup/ButtonGreen");
  EXPECT_EQ(playPicture(3), "Sprites/Popup/ButtonGrey");
}

TEST_F(StakeList, ACardTurnsToItsRulesAndBackOnATapBesideItOrTheBackKey) {
  OpenWithCoins(100);
  Click(Card(0) + "Front/Info");
  RunFor(0.7);
  EXPECT_TRUE(Shown(Card(0) + "Back"));
  EXPECT_FALSE(Shown(Card(0) + "Front"));
  EXPECT_TRUE(Shown("Canvas/PledgePanel/ScreenMask"));
  ClickAt({540, 1800});
  RunFor(0.7);
  EXPECT_TRUE(Shown(Card(0) + "Front"));
  EXPECT_FALSE(Shown("Canvas/PledgePanel/ScreenMask"));

  // The back face's own button turns it too, and the card takes taps again.
  Click(Card(0) + "Front/Info");
  RunFor(0.7);
  Click(Card(0) + "Back/Return");
  RunFor(0.7);
  EXPECT_TRUE(Shown(Card(0) + "Front"));
  EXPECT_FLOAT_EQ(At(Card(0) + "Front").LocalScale().x, 1.0f);
  EXPECT_FALSE(Shown("Canvas/PledgePanel/ScreenMask"));
  Click(Card(0) + "Front/Info");
  RunFor(0.7);
  EXPECT_TRUE(Shown(Card(0) + "Back"));

  // The back key turns the card back and leaves the list open; a second
  // press leaves the list.
  Back();
  RunFor(0.7);
  EXPECT_TRUE(Shown(Card(0) + "Front"));
  EXPECT_FALSE(Shown("Canvas/PledgePanel/ScreenMask"));
  EXPECT_TRUE(panel().IsShown());
  Back();
  RunFor(0.7);
  EXPECT_FALSE(panel().IsShown());
}

}  // namespace
