/*
 * Plays the match scene headless under three rule sets, stepping frames by hand and checking
 * turns, popups, test tools and the flight of a returned queen. Every test begins on the
 * opponent's turn; those that need the player's turn either force it with table events or wait for
 * it. Much of what they read is global, such as the piece lists, the control flag and the mode, so
 * the fixture resets the process before and after each test. Strikes are counted by a listener on
 * the event that ends control of the shot.
 */
#include "services/ApplicationManager.h"
#include "ui/GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ai/AI.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "engine/node/Toggle.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "match/GameManager.h"
#include "match/GamePanel.h"
#include "game/MatchInfo.h"
#include "game/hud/GameTip.h"
#include "game/hud/PlayerInfoView.h"
#include "game/hud/TestObj.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/shot/VirtualCue.h"
#include "game/shot/VirtualCue.h"
#include "game/table/TableBoard.h"
#include "ui/popup/PopupManager.h"
#include "game/shot/GameManagerBase.h"
#include "game/table/LayoutTools.h"
#include "ui/QuitRequest.h"
#include "ui/Scenes.h"
#include "ui/result/ClearPopup.h"

namespace {

using engine::Vector3;

// The match scene, headless, at 60 frames a second, with the opponent to open.
class Match : public ::testing::TestWithParam<Mode> {
 protected:
  // The reset comes first so that the seed, mode and level set after it still hold when the scene
  // loads. The listener is in place before loading too, so the count starts with the scene's first
  // frame.
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(11);
    ShareClass::mode = GetParam();
    AILogic::AI::level = 20;
    // Reading the first mover alternates it: make the scene's read the opponent's.
    while (!GameData::PlayerFirst()) {
    }
    EventManager::StartListening(table_events::kOverControl, EventCallback<>(this, &Match::OnOverControl));
    RegisterScenes(tree());
    ApplicationManager::Instance();  // the app hands the back key to the scenes
    tree().LoadScene(GameScene::kSceneName);
    Step();
    Step();
  }
  void TearDown() override {
    // An equal callback, built from the same object and method, removes the one added in SetUp; it
    // points at this fixture and must not outlive it. The match scene is then replaced before the
    // piece lists are emptied, so no frame of it runs on cleared lists.
    EventManager::StopListening(table_events::kOverControl, EventCallback<>(this, &Match::OnOverControl));
    tree().LoadScene("Splash");
    Step();
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }
  void OnOverControl() {
    ++strikes_;
    // The striker may not exist or may be hidden, and both count as not moving.
    strikerMoving_ = GameLogic::aiCue != nullptr && GameLogic::aiCue->GetNode().ActiveSelf();
  }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  // One frame as the app runs it: the frame's input flags end with it.
  void Step() {
    loop_.Step(1.0f / 60.0f);
    tree().EndFrame();
  }
  // Counts frames, not game time: game time stands still while a popup is open.
  void RunFor(double seconds) {
    // Rounding keeps a product such as 17.999 from losing a frame: 0.3 seconds gives 18.
    for (long frames = std::lround(seconds * 60.0); frames > 0; --frames) Step();
  }
  // The opponent's ring ends now, as if its whole turn had passed.
  void RunOutTheOpponentsTime() {
    // The ring is stopped first so that it does not run on beside the overtime event sent by hand.
    panel().AIStopCountDown();
    EventManager::TriggerEvent(table_events::kOvertime);
  }
  GamePanel& panel() { return *tree().Find("Canvas/GamePanel")->GetComponent<GamePanel>(); }
  std::string TipText() { return panel().gameTip->text->String(); }
  // The tip's box and the handle's halo disc, entering or at rest, share no point.
  bool TipClearOf(RoleType side) {
    const engine::Rect tip = panel().gameTip->rt->Find("Background")->CanvasBounds();
    const engine::Node& halo = panel().shot->Handle(side)->halo->GetNode();
    const engine::Vector2 centre = halo.CanvasPosition();
    // The radius is measured between two points converted to the canvas, so any scale on the halo
    // is included.
    const engine::Vector2 rim = halo.LocalToCanvas({halo.Size().x / 2.0f, 0.0f});
    const float radius = std::hypot(rim.x - centre.x, rim.y - centre.y);
    // Clamping the centre to the box gives the box's nearest point. For a box from x 100 to 300
    // and a centre at 340 on the same height that is 300, 40 away: a radius of 40 passes and 41
    // does not. A centre inside the box gives distance 0 and fails.
    const float nearestX = std::clamp(centre.x, tip.x, tip.x + tip.w);
    const float nearestY = std::clamp(centre.y, tip.y, tip.y + tip.h);
    return std::hypot(centre.x - nearestX, centre.y - nearestY) >= radius;
  }
  // Steps until `done` holds, for at most `seconds`; false if it never did.
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    // The condition is tested before each frame, so one that already holds costs none, and once
    // more after the last. The limit counts frames, so it also ends while game time stands still.
    for (long frames = std::lround(seconds * 60.0); frames > 0 && !done(); --frames) Step();
    return done();
  }
  GameManager& manager() { return *tree().Find("Canvas/GameManager")->GetComponent<GameManager>(); }
  // The player's turn without playing the opponent's break first.
  void StopTheOpponentAndHandThePlayerTheTurn() {
    // The turn record, the exchange flag and the turn-over event go together: the first names the
    // new side, and the flag marks that the turn passed rather than went on with the same side.
    manager().gl->matchInfo.ChangeTurn();
    MatchInfo::exchange = true;
    EventManager::TriggerEvent(table_events::kTurnOver);
    // This limit is in game time, so the helper must not be called with a popup open, or the loop
    // could run without end.
    const double end = engine::GameTime().Time() + 5.0;
    while (!GameManagerBase::canCtrl && engine::GameTime().Time() < end) Step();
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(GameManagerBase::canCtrl);
  }
  engine::Slider& slider() { return *tree().Find("Canvas/Slider")->GetComponent<engine::Slider>(); }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
  int strikes_ = 0;
  bool strikerMoving_ = false;
};

TEST_P(Match, TheOpponentOpensAndStrikesWhileThePlayersSliderStaysLockedUntilTheTurnPasses) {
  ASSERT_FALSE(manager().playerFirst);
  // The opponent thinks, slides, aims and strikes its break on its own.
  const double start = engine::GameTime().Time();
  // The lock is checked after every frame up to the strike, so even a short moment of control for
  // the player fails the test.
  while (strikes_ == 0 && engine::GameTime().Time() < start + 30.0) {
    Step();
    ASSERT_FALSE(GameManagerBase::canCtrl);
    ASSERT_FALSE(slider().Interactable());
  }
  ASSERT_EQ(strikes_, 1) << "the opponent never struck";
  EXPECT_TRUE(strikerMoving_);

  // Its turns go on until one passes the turn to the player.
  const double waitEnd = engine::GameTime().Time() + 240.0;
  // The opponent may keep its turn for several shots, hence the long limit; a finished game ends
  // the wait as well.
  while (manager().SideToMove() == RoleType::AI && !manager().gl->gameOver &&
         engine::GameTime().Time() < waitEnd) {
    Step();
    // The side is read again because the step just made may have passed the turn, and then the
    // slider is allowed to become live.
    if (manager().SideToMove() == RoleType::AI) {
      ASSERT_FALSE(slider().Interactable());
    }
  }
  // With the board cleared there is no player's turn to check, so the test is skipped, not failed.
  if (manager().gl->gameOver) GTEST_SKIP() << "the opponent cleared the board in one go";
  ASSERT_EQ(manager().SideToMove(), RoleType::Player);
  // The side changes before control arrives, so the player's striker gets up to two more seconds
  // to become ready.
  const double arrive = engine::GameTime().Time() + 2.0;
  while (!GameManagerBase::canCtrl && engine::GameTime().Time() < arrive) Step();
  EXPECT_TRUE(GameManagerBase::canCtrl);
  EXPECT_TRUE(slider().Interactable());
}

TEST_P(Match, ADecidedMatchShowsTheResultScreenAndBackLeaves) {
  manager().gl->Win();
  Step();
  // The half second is a margin beyond the delay after which the result screen appears.
  RunFor(ClearPopup::kShowDelay + 0.5);
  engine::Node* result = tree().Find("Canvas/PopupRoot/Clear");
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->ActiveInHierarchy());
  tree().BackKey();
  Step();
  Step();
  EXPECT_EQ(tree().CurrentSceneName(), "Home");
}

TEST_P(Match, BackBeforeTheResultScreenOpensTheSettingsAndTheResultStillFollows) {
  manager().gl->Win();
  Step();
  // Only one frame has passed since the win, so the back key arrives well inside the result
  // screen's delay.
  tree().BackKey();
  Step();
  Step();
  EXPECT_EQ(tree().CurrentSceneName(), "Game");
  ASSERT_NE(PopupManager::Instance()->CurrentPopup(), nullptr);
  EXPECT_EQ(PopupManager::Instance()->CurrentPopup()->kind, PopupType::SettingGame);
  PopupManager::Instance()->Hide();  // resume
  // The full delay is waited again, because game time stood still while the settings were open.
  RunFor(ClearPopup::kShowDelay + 0.5);
  ASSERT_NE(PopupManager::Instance()->CurrentPopup(), nullptr);
  EXPECT_EQ(PopupManager::Instance()->CurrentPopup()->kind, PopupType::Clear);
}

TEST_P(Match, TestToolsShowOnlyInTestModeAndAutoSaveKeepsTheLayoutAsTheOpponentMoves) {
  engine::Node& bar = *tree().Find("Canvas/TestMode");
  EXPECT_FALSE(bar.ActiveSelf());
  ShareClass::isTest = true;
  // The bar is checked right after the event with no frame between, so it has to react within the
  // event itself.
  EventManager::TriggerEvent(TestObj::kTestModeChange);
  EXPECT_TRUE(bar.ActiveSelf());

  // The switch is the stored setting.
  manager().autoSaveToggle->SetIsOn(true);
  EXPECT_TRUE(GameData::AutoSave());
  // No layout is stored yet, which proves that the one found below was written by the start of the
  // turn.
  ASSERT_FALSE(engine::Prefs().HasKey(LayoutTools::kPrefsKey));
  // The opponent moves again: its turn starts with the layout saved.
  ASSERT_EQ(manager().SideToMove(), RoleType::AI);
  // A cleared flag means that the same side moves again, so the event starts another turn of the
  // opponent.
  MatchInfo::exchange = false;
  EventManager::TriggerEvent(table_events::kTurnOver);
  EXPECT_EQ(engine::Prefs().GetString(LayoutTools::kPrefsKey), LayoutTools::Current());
  // Without this check, two empty strings would also pass the comparison above.
  EXPECT_FALSE(LayoutTools::Current().empty());

  // Reset waits for the player's turn; Win does not.
  manager().TestReset();
  EXPECT_EQ(manager().SideToMove(), RoleType::AI);
  bar.Find("Win")->GetComponent<engine::Button>()->Click();
  Step();
  EXPECT_TRUE(manager().gl->gameOver);
  RunFor(ClearPopup::kShowDelay + 0.5);
  EXPECT_NE(tree().Find("Canvas/PopupRoot/Clear"), nullptr);
}

TEST_P(Match, OnThePlayersTurnTestToolsLoadASavedLayoutAndResetTheTable) {
  // The number of pieces depends on the rule set, so it is taken from the fresh table before a
  // layout replaces it.
  const std::size_t standard = GameLogic::balls.size();
  StopTheOpponentAndHandThePlayerTheTurn();
  // The entry holds two pieces of four fields each. The second field is the x position, so the
  // first piece must land at 1.5.
  engine::Prefs().SetString(LayoutTools::kPrefsKey, "2;1.5;-1;0;1;-2;0.5;0");
  manager().TestLoadLayout();
  ASSERT_EQ(GameLogic::balls.size(), 2u);
  EXPECT_EQ(GameLogic::cue, GameLogic::playerCue);
  EXPECT_NEAR(GameLogic::balls[0]->LocalPosition().x, 1.5f, 1e-4f);

  // A malformed or impossible entry leaves the table as it is and says why.
  std::vector<std::string> tips;
  // The same callback object is used to add and to remove the listener, which must be gone before
  // the local list it fills.
  const EventCallback<std::string> onTip(this, "tips", [&](std::string tip) { tips.push_back(std::move(tip)); });
  EventManager::StartListening(table_events::kGameTip, onTip);
  // The first entry has a word where a number belongs; the second puts two pieces on the same
  // spot. Both must leave the two pieces of the good layout on the table.
  for (const char* entry : {"2;1.5;oops;0", "2;1.5;-1;0;2;1.5;-1;0"}) {
    engine::Prefs().SetString(LayoutTools::kPrefsKey, entry);
    manager().TestLoadLayout();
    EXPECT_EQ(GameLogic::balls.size(), 2u) << entry;
  }
  EventManager::StopListening(table_events::kGameTip, onTip);
  ASSERT_EQ(tips.size(), 2u);
  // Searching backwards from position 0 can only match at the start, so this tests how the message
  // begins.
  EXPECT_EQ(tips[1].rfind("Could not load the layout: layout group 2", 0), 0u) << tips[1];
  EXPECT_NE(tips[1].find("overlaps group 1"), std::string::npos) << tips[1];

  manager().TestReset();
  EXPECT_EQ(GameLogic::balls.size(), standard);
  EXPECT_EQ(manager().SideToMove(), RoleType::Player);
  EXPECT_EQ(manager().gl->matchInfo.player.score, 0);
  EXPECT_TRUE(GameManagerBase::canCtrl);
}

TEST_P(Match, TheOpponentsPanelShowsTheMatchedOpponentWhenShown) {
  AILogic::AI::name = "Meera Pillai";
  engine::Node& panel = *tree().Find("Canvas/AIInfo");
  // The name was changed after the scene had loaded, and hiding and showing the panel makes it
  // read the name again.
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(panel.Find("Name")->GetComponent<engine::Text>()->String(), "Meera Pillai");
}

TEST_P(Match, TheSettingsStopTheOpponentsPlaybackUntilResumed) {
  ShotInput& shot = *panel().shot;
  ASSERT_TRUE(RunUntil([&] { return shot.aiSwingSequence && shot.aiSwingSequence->IsActive(); }, 30.0));
  // A few more frames carry the swing on, so the popup interrupts a motion already under way.
  RunFor(0.3);
  tree().BackKey();
  Step();
  ASSERT_EQ(PopupManager::Instance()->OpenCount(), 1u);
  // Handle, power, rotation and ring are noted with the popup already open, and each must be
  // unchanged after the wait.
  const Vector3 handle = shot.GetVirtualCueLocalPos();
  const float power = shot.aim->localScale();
  const float rotation = shot.aim->GetNode().LocalRotation();
  const float fill = panel().aiInfo->countDown->FillAmount();
  // RunFor counts frames, so 3600 of them really run here although game time does not advance.
  RunFor(60.0);
  EXPECT_EQ(strikes_, 0) << "the opponent struck behind the popup";
  EXPECT_FLOAT_EQ(shot.GetVirtualCueLocalPos().x, handle.x);
  EXPECT_FLOAT_EQ(shot.aim->localScale(), power);
  EXPECT_FLOAT_EQ(shot.aim->GetNode().LocalRotation(), rotation);
  EXPECT_FLOAT_EQ(panel().aiInfo->countDown->FillAmount(), fill);
  EXPECT_EQ(manager().SideToMove(), RoleType::AI);

  tree().Find("Canvas/PopupRoot/SettingGame/Resume")->GetComponent<engine::Button>()->Click();
  Step();
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0u);
  EXPECT_TRUE(RunUntil([&] { return strikes_ == 1; }, 30.0)) << "the playback went on after Resume";
}

TEST_P(Match, TimeOutsSayWhoseTurnItIsAndASliderHeldThroughOneLeavesTheHandleLive) {
  // The opponent runs out of time on its opening turn.
  ASSERT_TRUE(RunUntil([&] { return panel().aiInfo->CountingDown(); }, 5.0));
  RunOutTheOpponentsTime();
  EXPECT_EQ(TipText(), "Time's up! Your turn");
  // The tip is checked before each step, so the striker's entry is covered frame by frame for one
  // second, starting with the frame of the time-out.
  for (int frame = 0; frame < 60; ++frame, Step())
    ASSERT_TRUE(TipClearOf(RoleType::Player)) << "the entering striker covers the tip, frame " << frame;
  ASSERT_TRUE(RunUntil([] { return GameManagerBase::canCtrl; }, 3.0));

  // The player holds the slider until the turn runs out, and lets go late.
  const engine::Vector2 sliderPoint{540.0f + 150.0f, 960.0f - GamePanel::kSliderY};
  tree().PointerDown(sliderPoint);
  Step();
  // Holding the slider switches off the handle's collider, which the late release has to switch on
  // again.
  ASSERT_FALSE(panel().shot->playerVCue->ColliderEnabled());
  ASSERT_TRUE(RunUntil([&] { return manager().SideToMove() == RoleType::AI; }, 60.0));
  EXPECT_EQ(TipText(), "Time's up! Opponent's turn");
  // The finger is lifted only after the turn has gone to the opponent, the case in which the
  // handle could stay switched off.
  tree().PointerUp(sliderPoint);
  Step();
  for (int frame = 0; frame < 60; ++frame, Step())
    ASSERT_TRUE(TipClearOf(RoleType::AI)) << "the entering striker covers the tip, frame " << frame;

  // The opponent's turn passes back at once.
  ASSERT_TRUE(RunUntil([&] { return panel().aiInfo->CountingDown(); }, 5.0));
  RunOutTheOpponentsTime();
  ASSERT_TRUE(RunUntil([] { return GameManagerBase::canCtrl; }, 3.0));
  EXPECT_EQ(manager().SideToMove(), RoleType::Player);

  // The handle takes an aim without touching the slider first.
  EXPECT_TRUE(panel().shot->playerVCue->ColliderEnabled());
  const Vector3 at = panel().shot->GetVirtualCueLocalPos();
  // Board units become canvas points around the centre at 540, 960. The board's y grows upwards
  // and the canvas's downwards, so y is subtracted.
  const engine::Vector2 handle{540.0f + at.x * GamePanel::kUnit, 960.0f - (at.y + GamePanel::kBoardY) * GamePanel::kUnit};
  tree().PointerDown(handle);
  Step();
  EXPECT_TRUE(manager().aim);
  // Adding to y moves the pointer down the screen, which pulls back from the striker; one board
  // unit of pull gives a scale of 0.5.
  tree().PointerMove(handle + engine::Vector2{0, GamePanel::kUnit});
  Step();
  EXPECT_NEAR(panel().shot->aim->localScale(), 0.5f, 0.01f);
  tree().PointerUp(handle);
  Step();
}

TEST_P(Match, FreestyleShowsItsPointsLegendAndAReturnedQueenFliesInFromIt) {
  RunFor(0.1);
  const bool freestyle = GetParam() == Mode::Freestyle;
  engine::Node& legend = *tree().Find("Canvas/ScoreRule");
  EXPECT_EQ(legend.ActiveSelf(), freestyle);
  ASSERT_EQ(panel().scoreRuleRedRt, legend.Find("Red"));

  // The return ends the disc pool run as passed, with only the legend checked.
  if (GetParam() == Mode::DiscPool) return;  // no queen to take back
  // The queen leaves the board and is taken back from the player.
  ASSERT_NE(GameLogic::queen, nullptr);
  manager().gl->Clear(GameLogic::queen);
  ASSERT_EQ(GameLogic::queen, nullptr);
  EventManager::TriggerEvent(table_events::kResetPreviouslyBall, BallType::Queen, RoleType::Player);
  ASSERT_NE(GameLogic::queen, nullptr);
  // The reference is taken after the event, because the global pointer was null until the queen
  // came back.
  Ball& returned = *GameLogic::queen;
  // The picture shows as the flight begins.
  ASSERT_TRUE(RunUntil([&] { return returned.sr->GetNode().ActiveSelf(); }, 1.0));
  TableBoard& board = *panel().board;
  engine::Node& from = freestyle ? *panel().scoreRuleRedRt : *panel().playerInfo->queen;
  // The source's place is in world coordinates, while the piece's node is placed relative to the
  // board, so the board's offset is taken off before the two are compared.
  const Vector3 expected = board.WorldOf(from) - ShareClass::BoardOffset;
  const engine::Vector2 queen = returned.GetNode().LocalPosition();  // the picture, not the resting body
  EXPECT_LT(engine::Vector2::Distance(queen, expected.XY()), 1.0f)
      << "the queen flies in from " << (freestyle ? "the legend" : "the player's queen icon");
}

// Each test above runs once per rule set. The mode's name becomes part of the test's name, so it
// has to be unique and made of characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(EveryRuleSet, Match, ::testing::Values(Mode::Carrom, Mode::Freestyle, Mode::DiscPool),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
