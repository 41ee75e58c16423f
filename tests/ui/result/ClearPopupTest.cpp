/*
 * Checks the result screen of a staked match: the payout, the chest, the level-up notice, the
 * rematch and the ways home. Each test starts at a table with the fee already paid, reports the
 * outcome through GameLogic::onMatchDecided and then runs frames while the screen plays out. Money
 * and statistics are settled at the decision, and the screen only displays them, so several tests
 * reload from disk to prove it. The opponent lives in static AI fields, which must be set before
 * the code that reads them runs.
 */
#include "ui/result/ClearPopup.h"

#include <gtest/gtest.h>

#include "../SceneFixture.h"
#include "ai/AI.h"
#include "chests/ChestManager.h"
#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "chests/ChestManager.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"

#include <algorithm>
#include "ui/GameScene.h"
#include "ui/popup/PopupManager.h"

namespace {

using AILogic::AI;

// A staked match for a pot of 1000 on the table, the player's fee paid.
class Result : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    engine::Prefs().SetInt("HasRate", 1);  // no rating-prompt override unless a test asks
    GameData::SetCoin(5000);
    AI::name = "Rival";
    AI::avatar = "Sprites/Avatar/4";
    AI::frame = "Sprites/Frame/2";
    AI::level = 12;
    AI::exp = 0;
    AI::leaveProb = 0.2f;
    // The fee is half the pot: 5000 - 500 leaves 4500 coins, the starting point for the sums in
    // the tests. The match is entered before the table loads, so the scene finds the stake in
    // play.
    GameData::EnterStakedMatch(1000, 15);
    tree().LoadScene(GameScene::kSceneName);
    Step();
    Step();
    EventManager::StartListening("RollCoinAnim", rolled_);
  }
  void TearDown() override {
    // The callback captures this fixture, so it is taken off the static event list before the
    // fixture goes away.
    EventManager::StopListening("RollCoinAnim", rolled_);
    SceneFixture::TearDown();
  }
  // The rules decide; the screen is up 2.5 s later.
  void Decide(bool win) {
    GameLogic::onMatchDecided(win);
    RunFor(ClearPopup::kShowDelay + 0.2);
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(popup()->IsOpen());
  }
  ClearPopup* popup() {
    engine::Node* node = tree().Find("Canvas/PopupRoot/Clear");
    return node == nullptr ? nullptr : node->GetComponent<ClearPopup>();
  }
  // Returns an empty string both for a missing dialog and for a hidden one, so comparing with ""
  // means that nothing is being said.
  std::string Bubble(const char* side) {
    engine::Node* dialog = tree().Find(std::string("Canvas/PopupRoot/Clear/") + side + "/Dialog");
    if (dialog == nullptr || !dialog->ActiveSelf()) return "";
    return dialog->Find("Text")->GetComponent<engine::Text>()->String();
  }
  void Rematch() { Click("Canvas/PopupRoot/Clear/Rematch"); }
  // The answer comes 4 to 7 s after the screen shows.
  void WaitForTheAnswer() {
    // aiOneMore is 0 while the opponent has not answered, 1 after a yes and -1 after a no. The
    // limit of 8 s leaves a margin over the longest wait of 7 s.
    ASSERT_TRUE(RunUntil([&] { return popup()->aiOneMore != 0; }, 8.0));
  }
  // Loading the table again either removes the old popup or leaves a closed one, and both count as
  // reloaded.
  bool TableReloaded() { return popup() == nullptr || !popup()->IsOpen(); }

  int rolledCoins_ = 0;
  int rolledCount_ = 0;
  // Adds up the coins and counts the events separately, so a test can tell a wrong total from a
  // wrong number of shares.
  EventCallback<int> rolled_{this, "rolled", [this](int coins) {
                               rolledCoins_ += coins;
                               ++rolledCount_;
                             }};
};

TEST_F(Result, AWinPaysThePotOnceAtTheDecisionEvenWhenReportedTwiceOrAfterARestart) {
  ASSERT_EQ(GameData::Coin(), 4500);
  const int won = GameData::stats().won;
  GameLogic::onMatchDecided(true);
  GameLogic::onMatchDecided(true);
  // 4500 + 1000, not 6500: the second report of the same win must find the pot already paid.
  EXPECT_EQ(GameData::Coin(), 5500);
  EXPECT_EQ(GameData::stats().won, won + 1);
  // Killed before the screen shows: the disk holds the payout, and no pot
  // is left in play to pay again.
  ReloadFromDisk();
  EXPECT_EQ(GameData::Coin(), 5500);
  EXPECT_EQ(GameData::StakeInPlay(), 0);

  RunFor(ClearPopup::kShowDelay + 0.2);
  ASSERT_TRUE(popup() && popup()->IsOpen());
  RunFor(5.0);
  // The screen only shows the payout: twenty shares adding up to the pot.
  EXPECT_EQ(rolledCount_, ClearPopup::kCoinCount);
  EXPECT_EQ(rolledCoins_, 1000);
  EXPECT_EQ(GameData::Coin(), 5500);
  EXPECT_TRUE(tree().Find("Canvas/PopupRoot/Clear/WinTitle")->ActiveSelf());
  EXPECT_TRUE(tree().Find("Canvas/PopupRoot/Clear/Reward/ChestBlock")->ActiveSelf());
  EXPECT_FALSE(tree().Find("Canvas/PopupRoot/Clear/Reward/NoStake")->ActiveSelf());
  EXPECT_TRUE(tree().Find("Canvas/PopupRoot/Clear/PlayerPortrait/WinBadge")->ActiveSelf());
  EXPECT_FLOAT_EQ(tree().Find("Canvas/PopupRoot/Clear/Home")->LocalScale().x, 1.0f);
  // The result's backdrop is clear: nothing of the table's screen but the
  // board may stand behind it, neither its side panels nor its "YOU WIN".
  for (const char* hud : {"PlayerInfo", "AIInfo", "Reward", "SettingButton", "Slider", "SliderBg", "Notify", "GameTip"}) {
    engine::Node* node = tree().Find(std::string("Canvas/") + hud);
    ASSERT_NE(node, nullptr) << hud;
    EXPECT_FALSE(node->ActiveInHierarchy()) << hud << " shows through the result";
  }
  EXPECT_TRUE(tree().Find("Canvas/Board")->ActiveInHierarchy());
}

TEST_F(Result, AWinWithoutAStakeInPlayRecordsAndShowsNoReward) {
  GameData::ForfeitStakedMatch();  // as a table opened straight from the command line
  // Copies, taken after the stake was dropped, so they can be compared with what the disk holds
  // once the win is decided.
  const Stats stats = GameData::stats();
  const UserData user = GameData::data().userData;
  const std::size_t chests = ChestManager::Instance().Chests().size();
  Decide(true);
  RunFor(5.0);
  EXPECT_EQ(rolledCount_, 0);
  ReloadFromDisk();
  EXPECT_EQ(GameData::data().userData, user) << "no coins, no experience";
  EXPECT_EQ(GameData::stats(), stats) << "no winnings, no match won";
  EXPECT_EQ(ChestManager::Instance().Chests().size(), chests) << "no chest";
  EXPECT_TRUE(tree().Find("Canvas/PopupRoot/Clear/WinTitle")->ActiveSelf());
  EXPECT_FALSE(tree().Find("Canvas/PopupRoot/Clear/Reward/CoinPile")->ActiveSelf()) << "no pot shown";
  EXPECT_FALSE(tree().Find("Canvas/PopupRoot/Clear/Reward/ChestBlock")->ActiveSelf()) << "no chest shown";
  EXPECT_TRUE(tree().Find("Canvas/PopupRoot/Clear/Reward/NoStake")->ActiveSelf());
  EXPECT_FLOAT_EQ(tree().Find("Canvas/PopupRoot/Clear/Home")->LocalScale().x, 1.0f);
}

TEST_F(Result, ALossPaysNothingAddsNoExperienceButIsSavedAndTheOpponentStaysAtNinetyNine) {
  AI::level = 99;
  // The opponent stands 10 short of the next level. Ending with 30 fits a gain of 40, of which 10
  // fill the level and 30 carry over, while the level itself stays at 99.
  AI::exp = ShareClass::UpgradeExp(99) - 10;
  const int level = GameData::Level();
  const int exp = GameData::data().userData.exp;
  Decide(false);
  EXPECT_EQ(GameData::Coin(), 4500);
  EXPECT_EQ(GameData::Level(), level);
  EXPECT_EQ(GameData::data().userData.exp, exp);
  ReloadFromDisk();
  EXPECT_EQ(GameData::StakeInPlay(), 0);
  EXPECT_EQ(AI::level, 99);
  EXPECT_EQ(AI::exp, 30);

  RunFor(5.0);
  EXPECT_EQ(rolledCount_, 0) << "the coins fly to the opponent";
  EXPECT_TRUE(tree().Find("Canvas/PopupRoot/Clear/LoseTitle")->ActiveSelf());
  EXPECT_FALSE(tree().Find("Canvas/PopupRoot/Clear/Reward/ChestBlock")->ActiveSelf());
  EXPECT_TRUE(tree().Find("Canvas/PopupRoot/Clear/OpponentPortrait/WinBadge")->ActiveSelf());
}

TEST_F(Result, ThePlayersLevelUpIsShown) {
  // Leaves the player 5 points short of the next level: with 100 needed and 20 held, it adds 75 to
  // reach 95. The win's experience then has to cross the line exactly once.
  GameData::AddExp(ShareClass::UpgradeExp(GameData::Level()) - GameData::data().userData.exp - 5);
  const int level = GameData::Level();
  Decide(true);
  EXPECT_EQ(GameData::Level(), level + 1);
  engine::Node* notice = tree().Find("Canvas/PopupRoot/Clear/LevelUp");
  ASSERT_TRUE(notice->ActiveSelf());
  EXPECT_NE(notice->GetComponent<engine::Text>()->String().find(std::to_string(level + 1)), std::string::npos);
}

// A win's chest flies to the player when a slot takes it; with every slot
// full it is shown lost from the start (greyed, struck out, captioned so,
// the reason beside it) and never flies as a reward.
TEST_F(Result, AChestTheFullSlotsCannotTakeShowsLostAndNeverFlies) {
  const std::string block = "Canvas/PopupRoot/Clear/Reward/ChestBlock/";
  for (const bool full : {false, true}) {
    ClearPopup::BeginTable();
    GameData::EnterStakedMatch(1000, 15);
    while (full && !ChestManager::Instance().IsFullChest()) GameData::AddChest(ChestType::Tree);
    // Counted after the slots were filled, so the win alone decides whether the number grows by
    // one or stays the same.
    const std::size_t chests = ChestManager::Instance().Chests().size();
    Decide(true);
    EXPECT_EQ(ChestManager::Instance().Chests().size(), chests + (full ? 0 : 1));
    engine::Node& fly = *tree().Find(block + "FlyChest");
    const engine::Vector2 start = fly.LocalPosition();
    float flown = 0.0f;
    bool tipBeforeTheCoinsLanded = false;
    // Watches 360 frames, or 6 s, and keeps the greatest distance from the start, because the
    // chest may be hidden or moved back once its flight is over. Frame 90 is 1.5 s in, early
    // enough to show that the reason does not wait for the coins.
    for (int frame = 0; frame < 6 * 60; ++frame) {
      Step();
      if (fly.ActiveInHierarchy()) flown = std::max(flown, (fly.LocalPosition() - start).Magnitude());
      if (frame == 90) tipBeforeTheCoinsLanded = tree().Find("Canvas/PopupRoot/Clear/FullTip")->ActiveSelf();
    }
    EXPECT_EQ(flown > 50.0f, !full) << (full ? "a lost chest flew as a reward" : "the chest did not fly");
    EXPECT_EQ(tree().Find(block + "Lost")->ActiveSelf(), full);
    EXPECT_EQ(tree().Find(block + "Caption")->GetComponent<engine::Text>()->String(), full ? "Chest lost" : "Chest");
    EXPECT_EQ(tree().Find(block + "RewardChest")->GetComponent<engine::Image>()->GetColor() == engine::Color::White(),
              !full)
        << "greyed only when lost";
    EXPECT_EQ(tipBeforeTheCoinsLanded, full) << "the reason shows with the chest";
    // The second pass does not go through SetUp, so the test walks home and loads the table again
    // itself.
    Click("Canvas/PopupRoot/Clear/Home");
    RunFor(1.0);
    tree().LoadScene(GameScene::kSceneName);
    Step();
    Step();
  }
}

TEST_F(Result, AnAcceptedRematchTakesTheFeeOnceAndPlaysTheSameOpponentAgain) {
  AI::leaveProb = 0.0f;  // the first answer is yes
  Decide(true);
  WaitForTheAnswer();
  EXPECT_EQ(popup()->aiOneMore, 1);
  EXPECT_EQ(Bubble("OpponentPortrait"), "I want to play again!");
  Rematch();
  Rematch();  // a second press does nothing
  EXPECT_TRUE(ShareClass::CloseIO);
  EXPECT_EQ(Bubble("PlayerPortrait"), "I want to play again!");
  // The back key and the Home button are locked while the coins fly.
  tree().BackKey();
  Step();
  EXPECT_FALSE(AtHome());
  ASSERT_TRUE(RunUntil([&] { return TableReloaded(); }, 6.0));
  Step();
  EXPECT_FALSE(ShareClass::CloseIO);
  // The win brought the coins to 5500, and the two presses together may take the fee of 500 just
  // once.
  EXPECT_EQ(GameData::Coin(), 5500 - 500);
  EXPECT_EQ(GameData::StakeInPlay(), 1000);
  EXPECT_EQ(AI::name, "Rival");
  EXPECT_EQ(tree().CurrentSceneName(), "Game");
  // The test had set this to 0, so reading 0.2 shows that starting the rematch gave the opponent a
  // new chance of leaving.
  EXPECT_FLOAT_EQ(AI::leaveProb, 0.2f);
}

TEST_F(Result, PressedBeforeTheAnswerTheRematchStartsWhenTheOpponentAccepts) {
  AI::leaveProb = 0.0f;
  Decide(false);
  // Together with the 0.2 s in Decide this stays below the 4 s of the earliest answer. The request
  // is then noted, but the rematch and its fee wait for the yes.
  RunFor(3.0);  // the buttons are up, the answer not yet
  ASSERT_EQ(popup()->aiOneMore, 0);
  Rematch();
  EXPECT_EQ(Bubble("PlayerPortrait"), "I want to play again!");
  EXPECT_FALSE(popup()->RematchUsable());
  EXPECT_FALSE(popup()->Rematching());
  WaitForTheAnswer();
  EXPECT_TRUE(popup()->Rematching());
  ASSERT_TRUE(RunUntil([&] { return TableReloaded(); }, 6.0));
  EXPECT_EQ(GameData::Coin(), 4000);
}

TEST_F(Result, ADeclineOrAWithdrawalLeavesTheRematchButtonDead) {
  struct Case {
    const char* what;
    float leaveProb;
    bool ratedAlready;
    int played, won;
    double waitAfterAnswer;  // a withdrawal comes 4 to 7 s after a yes
  };
  // The refusal comes from a leave chance of 1. The other rows use 0, so their final no must come
  // from a later withdrawal, for which 7.5 s outlasts the longest wait of 7 s, or from the rating
  // prompt that is still due.
  for (const Case c : {Case{"a refusal", 1.0f, true, 1, 0, 0.0},
                       Case{"a withdrawal", 0.0f, true, 1, 0, 7.5},
                       Case{"two matches and a win before the rating prompt", 0.0f, false, 2, 1, 0.0},
                       Case{"three matches before the rating prompt", 0.0f, false, 3, 0, 0.0}}) {
    SCOPED_TRACE(c.what);
    // Called by hand to give each case a fresh table. The pairs still balance, because gtest ran
    // SetUp before the first case and runs TearDown after the last.
    TearDown();
    SetUp();
    if (!c.ratedAlready) engine::Prefs().DeleteKey("HasRate");
    AI::leaveProb = c.leaveProb;
    Decide(true);
    // Set after the decision, since the settled match changes these counters itself, and before
    // the answer, which depends on them.
    GameData::stats().played = c.played;
    GameData::stats().won = c.won;
    WaitForTheAnswer();
    RunFor(c.waitAfterAnswer);
    EXPECT_EQ(popup()->aiOneMore, -1);
    EXPECT_EQ(Bubble("OpponentPortrait"), "Sorry, can't play right now!");
    EXPECT_TRUE(tree().Find("Canvas/PopupRoot/Clear/OpponentPortrait/OpponentMask")->ActiveSelf());
    EXPECT_FALSE(popup()->RematchUsable());
    EXPECT_EQ(tree().Find("Canvas/PopupRoot/Clear/Rematch")->GetComponent<engine::Image>()->Path(),
              "Sprites/Popup/ButtonGrey")
        << "a declined rematch looks off";
    Rematch();
    EXPECT_FALSE(popup()->Rematching());
    EXPECT_EQ(Bubble("PlayerPortrait"), "");
  }
}

TEST_F(Result, TooFewCoinsForTheFeeAskForCoinsAndKeepTheButton) {
  AI::leaveProb = 0.0f;
  Decide(false);
  // One coin below the fee of 500. The press must neither count as a request nor use up the
  // button, so the player can try again with more coins.
  GameData::SetCoin(499);
  RunFor(3.0);
  Rematch();
  EXPECT_FALSE(popup()->PlayerAsked());
  EXPECT_TRUE(popup()->RematchUsable());
  EXPECT_EQ(GameData::Coin(), 499);
}

TEST_F(Result, LeavingTheTableBeforeTheEndForfeitsTheFeeAndGoesHome) {
  PopupManager::Instance()->Show(PopupType::LeaveConfirm);
  Click("Canvas/PopupRoot/LeaveConfirm/LeaveButton");
  Step();
  Step();
  EXPECT_TRUE(AtHome());
  EXPECT_EQ(GameData::StakeInPlay(), 0);
  // The fee paid on entering is not given back, so the balance stays at 5000 - 500.
  EXPECT_EQ(GameData::Coin(), 4500);
  ReloadFromDisk();
  EXPECT_EQ(GameData::StakeInPlay(), 0);
}

TEST_F(Result, HomeAndTheBackKeyGoHome) {
  for (bool button : {true, false}) {
    TearDown();
    SetUp();
    Decide(false);
    if (button) {
      Click("Canvas/PopupRoot/Clear/Home");
    } else {
      tree().BackKey();
    }
    Step();
    Step();
    EXPECT_TRUE(AtHome()) << (button ? "the button" : "the back key");
  }
}

}  // namespace
