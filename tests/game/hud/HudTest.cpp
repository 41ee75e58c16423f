/*
 * Builds a small scene by hand, drives its info views, notice and tip, and checks what they show
 * as game time passes. The first three tests call static size and time functions and need no
 * scene. The others share a fixture that resets process state, loads the scene and then moves time
 * by stepping the frame loop. Tests act on the views directly or through EventManager, and read
 * the outcome from node state, from a sound hook that stores tick times and from a counter of
 * overtime events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/Role.h"
#include "game/TableEvents.h"
#include "game/TableSound.h"
#include "game/hud/GamePanelBase.h"
#include "game/hud/GameTip.h"
#include "game/hud/Notify.h"
#include "game/hud/PlayerInfoView.h"

namespace {

// The table's screen pieces in a bare scene, stepped at 50 frames a second.
class Hud : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene tree, the listeners, the sound hook and the ShareClass flags are process-wide, so
    // the reset comes before anything is registered, and again in TearDown.
    engine::ResetProcessState();
    tree().RegisterScene("Hud", [](engine::Node& root) {
      engine::Node& canvas = root.AddChild("Canvas");
      canvas.SetSize({1080, 1920});
      engine::Node& panel = canvas.AddChild("Panel");
      auto& base = panel.AddComponent<GamePanelBase>();
      // The panel's pointers are filled while the scene is being built, so they are set before the
      // first frame runs.
      base.playerInfo = &PlayerInfoView::Build(canvas, "PlayerInfo", false);
      base.aiInfo = &PlayerInfoView::Build(canvas, "AIInfo", true);
      base.notify = &Notify::Build(canvas);
      base.gameTip = &GameTip::Build(canvas);
    });
    tree().LoadScene("Hud");
    loop_.Step(0.0f);
    // Stores the game time of "tiktok" requests and drops other sounds. The times are absolute, so
    // a test subtracts its own start time.
    TableSound::SetPlayer([this](const std::string& name, float) {
      if (name == "tiktok") ticks_.push_back(engine::GameTime().Time());
    });
    EventManager::StartListening(table_events::kOvertime, EventCallback<>(this, "overtime", [this] { ++overtimes_; }));
  }
  void TearDown() override { engine::ResetProcessState(); }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  void RunFor(double seconds) {
    const double end = engine::GameTime().Time() + seconds;
    while (engine::GameTime().Time() < end - 1e-9) loop_.Step(0.02f);
  }
  double Now() { return engine::GameTime().Time(); }
  GamePanelBase& panel() { return *tree().Find("Canvas/Panel")->GetComponent<GamePanelBase>(); }
  PlayerInfoView& player() { return *panel().playerInfo; }
  PlayerInfoView& ai() { return *panel().aiInfo; }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
  std::vector<double> ticks_;
  int overtimes_ = 0;
};

TEST(CountDownLength, FollowsTheStrikerTimeLevel) {
  struct Case {
    int level;
    float seconds;
  };
  // The base is 30 seconds and a level adds 1.5, so level 4 gives 30 + 6 = 36.
  for (const Case& c : {Case{0, 30.0f}, Case{1, 31.5f}, Case{4, 36.0f}, Case{10, 45.0f}})
    EXPECT_FLOAT_EQ(PlayerInfoView::CountDownSeconds(c.level), c.seconds) << "level " << c.level;
}

TEST(NoticeHeight, LongFoulKeysGetTheTallNotice) {
  EXPECT_EQ(Notify::FoulHeight("Potting a striker is Foul"), 288.0f);
  EXPECT_EQ(Notify::FoulHeight(std::string(50, 'x')), 288.0f);
  EXPECT_EQ(Notify::FoulHeight(std::string(51, 'x')), 388.0f);
  EXPECT_EQ(Notify::FoulHeight("Potting opponent's last puck when Red is still on table is Foul"), 388.0f);
}

// One line adds 150 to the width and 40 to the height: 300 by 50 becomes 450 by 90. From 801 the
// width is fixed at 900, narrower than the 950 of a text 800 wide, and the height stops at 220.
TEST(TipBox, OneLineUpTo800UnitsThenWrappedIn900) {
  EXPECT_EQ(GameTip::BoxSize(300, 50), engine::Vector2(450, 90));
  EXPECT_EQ(GameTip::BoxSize(800, 50), engine::Vector2(950, 90));
  EXPECT_EQ(GameTip::BoxSize(801, 100), engine::Vector2(900, 140));
  EXPECT_EQ(GameTip::BoxSize(5000, 2000), engine::Vector2(900, 220)) << "a very long tip stays on the screen";
}

// The ticks fall at 22, 23 and so on up to 29 seconds. The extra five seconds at the end show that
// overtime is sent once and not repeated.
TEST_F(Hud, ThirtySecondTurnTicksItsLastEightSecondsThenRunsOut) {
  const double start = Now();
  player().CountDown(30.0f);
  EXPECT_TRUE(player().countDown->GetNode().ActiveSelf());
  RunFor(15.0);
  EXPECT_NEAR(player().countDown->FillAmount(), 0.5f, 0.01f);
  RunFor(15.1);
  ASSERT_EQ(ticks_.size(), 8u);
  for (std::size_t i = 0; i < ticks_.size(); ++i) EXPECT_NEAR(ticks_[i] - start, 22.0 + i, 0.05) << "tick " << i;
  EXPECT_EQ(overtimes_, 1);
  RunFor(5.0);
  EXPECT_EQ(overtimes_, 1);
}

TEST_F(Hud, StoppedCountDownHidesTheRingAndNeverRunsOut) {
  ai().CountDown(10.0f);
  RunFor(3.5);
  EXPECT_EQ(ticks_.size(), 2u);  // at 2 s and 3 s: the last eight seconds began at once
  ai().StopCountDown();
  EXPECT_FALSE(ai().countDown->GetNode().ActiveSelf());
  // Passes the 10 second mark, where a count down that was only hidden would still tick and send
  // overtime.
  RunFor(10.0);
  EXPECT_EQ(overtimes_, 0);
  EXPECT_EQ(ticks_.size(), 2u);
  ai().StopCountDown();  // stopping again is harmless
}

TEST_F(Hud, PanelCountsDownByTheEquippedStrikersTimeLevel) {
  GameData::equipData().strikers[static_cast<std::size_t>(GameData::StrikerIndex())].time = 10;
  panel().PlayerCountDown();
  RunFor(44.9);
  EXPECT_EQ(overtimes_, 0);
  RunFor(0.2);
  EXPECT_EQ(overtimes_, 1);
}

TEST_F(Hud, ScoresReadAsTargetFractionsInFreestyleOnly) {
  Role role(RoleType::AI);
  role.score = 3;
  ShareClass::mode = Mode::Carrom;
  panel().OnScoreChange(&role);
  EXPECT_EQ(ai().score->String(), "3");
  ShareClass::mode = Mode::Freestyle;
  panel().OnScoreChange(&role);
  EXPECT_EQ(ai().score->String(), "3/160");
  // The target is looked up when the text is written, so the next score change shows 120 in place
  // of 160.
  ShareClass::sixBall = true;
  role.AddScore(2);  // through the event
  EXPECT_EQ(ai().score->String(), "5/120");
  ai().Init(1);
  EXPECT_EQ(ai().score->String(), "0/120");
  EXPECT_FALSE(ai().ballIcon->ActiveSelf());
}

TEST_F(Hud, FailedCoverHidesTheQueenAndTellsOnlyThePlayer) {
  // This local hides the fixture's player(), which is why the view is reached through
  // this->player() below.
  Role player(RoleType::Player);
  Role opponent(RoleType::AI);
  player.QueenLock();
  opponent.QueenLock();
  EXPECT_TRUE(this->player().queen->ActiveSelf());
  EXPECT_TRUE(ai().queen->ActiveSelf());

  opponent.QueenUnlock();
  EXPECT_FALSE(ai().queen->ActiveSelf());
  EXPECT_FALSE(ai().msgCg->ActiveSelf());

  player.QueenUnlock();
  EXPECT_FALSE(this->player().queen->ActiveSelf());
  EXPECT_TRUE(this->player().msgCg->ActiveSelf());
  EXPECT_EQ(this->player().msgText->String(), "You were unable to cover Red");

  // A covered queen stays on show.
  Role coverer(RoleType::AI);
  coverer.QueenLock();
  coverer.GetQueen();
  // Passes false, as an unlock does, for a role that has already covered the queen. The handler
  // has to look at the role before it hides the mark.
  panel().OnLockQueen(false, &coverer);
  EXPECT_TRUE(ai().queen->ActiveSelf());
}

TEST_F(Hud, SecondMessageReplacesTheFirstAndRestartsItsTime) {
  player().SendMsg("first");
  RunFor(4.0);
  player().SendMsg("second");
  EXPECT_EQ(player().msgText->String(), "second");
  // The first message would now be 8 seconds old and the second is 4. A timer left over from the
  // first would have hidden the text by now, since a message is gone within 6 seconds.
  RunFor(4.0);
  EXPECT_TRUE(player().msgCg->ActiveSelf());
  EXPECT_FLOAT_EQ(player().msgCg->GroupAlpha(), 1.0f);
  RunFor(2.0);
  EXPECT_FALSE(player().msgCg->ActiveSelf());
}

TEST_F(Hud, FoulNoticeFadesInGrowsForLongKeysAndFadesOut) {
  Notify& notify = *panel().notify;
  EXPECT_FLOAT_EQ(notify.rt->GroupAlpha(), 0.0f);
  EventManager::TriggerEvent(table_events::kFoul, std::string("Potting opponent's last puck when Red is still on table is Foul"));
  EXPECT_EQ(notify.rt->Size().y, 388.0f);
  EXPECT_FALSE(notify.puck->GetNode().ActiveInHierarchy());
  // The alpha is still 0 after about 0.46 seconds, full near 0.96 and back to 0 near 2.46, so the
  // notice waits before it fades in.
  RunFor(0.45);
  EXPECT_FLOAT_EQ(notify.rt->GroupAlpha(), 0.0f);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(notify.rt->GroupAlpha(), 1.0f);
  RunFor(1.5);
  EXPECT_FLOAT_EQ(notify.rt->GroupAlpha(), 0.0f);

  notify.WinOrLose(true);
  EXPECT_EQ(notify.rt->Size().y, 288.0f);
  EXPECT_EQ(notify.content->FontSize(), Notify::kResultTextSize);
}

TEST_F(Hud, OpeningNoticeShowsTheFirstMoversPuckOutsideFreestyle) {
  Notify& notify = *panel().notify;
  ShareClass::mode = Mode::Carrom;
  notify.Openning(true);
  EXPECT_TRUE(notify.puck->GetNode().ActiveInHierarchy());
  EXPECT_EQ(notify.puck->Path(), GameData::GetPuckSprite(GameData::PuckIndex()));
  ShareClass::mode = Mode::Freestyle;
  notify.Openning(false);
  EXPECT_FALSE(notify.puck->GetNode().ActiveInHierarchy());
  EXPECT_NE(notify.content->String().find("160"), std::string::npos) << notify.content->String();
}

TEST_F(Hud, TipFadesOutOverThreeSeconds) {
  GameTip& tip = *panel().gameTip;
  EventManager::TriggerEvent(table_events::kGameTip, std::string("You go first, it's your turn"));
  EXPECT_TRUE(tip.rt->ActiveSelf());
  EXPECT_GT(tip.rt->Size().x, GameTip::kPadding);
  // Halfway through, an in-cubic fade has lost only 0.5 cubed, or 0.125, so the alpha is near
  // 0.875. A linear fade would fail the check.
  RunFor(1.5);
  EXPECT_GT(tip.rt->GroupAlpha(), 0.5f);  // eased in-cubic: slow at first
  RunFor(1.6);
  EXPECT_FALSE(tip.rt->ActiveSelf());
}

}  // namespace
