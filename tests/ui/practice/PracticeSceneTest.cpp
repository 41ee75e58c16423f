/*
 * Runs the practice table without a window, once per rule set, and checks turns, aiming, pausing
 * and the result popup. The fixture loads the scene and then acts on it through pointer events,
 * key presses and button clicks; nothing moves until Step() advances a frame. Checks read the
 * state back from the manager, the panel, GameLogic's static piece lists and PopupManager. Because
 * much of that state is static, the fixture resets the process around each test. Timing checks
 * count frames from the scene load, so an added RunFor shifts the later ones in the same test.
 */
#include "services/ApplicationManager.h"
#include "ui/PracticeScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ai/AI.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"
#include "game/hud/GamePanelBase.h"
#include "game/hud/GameTip.h"
#include "game/shot/Aim.h"
#include "game/shot/VirtualCue.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Slider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/hud/PlayerInfoView.h"
#include "game/practice/PracticeManager.h"
#include "game/practice/PracticePanel.h"
#include "game/shot/GameManagerBase.h"
#include "game/shot/ShotInput.h"
#include "ui/Scenes.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PracticeClearPopup.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The practice scene, headless, driven through its nodes at 60 frames a second.
class PracticeTable : public ::testing::TestWithParam<Mode> {
 protected:
  // The order matters: the reset comes first so that it cannot wipe what follows, the mode is set
  // before the scene that depends on it is loaded, and scenes are registered before one is loaded
  // by name. The fixed seed makes a failing run repeatable. The closing Step lets the loaded scene
  // run its first frame before a test looks up nodes.
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(7);
    ShareClass::mode = GetParam();
    RegisterScenes(tree());
    ApplicationManager::Instance();  // the app hands the back key to the scenes
    tree().LoadScene(PracticeScene::kSceneName);
    Step();
  }
  void TearDown() override {
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  // One frame as the app runs it: the frame's input flags end with it.
  void Step() {
    loop_.Step(1.0f / 60.0f);
    tree().EndFrame();
  }
  // Counts frames, not game time: game time stands still while a popup is open.
  void RunFor(double seconds) {
    // Rounds instead of truncating, so a product such as 1.4 * 60 that lands a hair under 84 still
    // runs 84 frames. Zero or negative seconds run none.
    for (long frames = std::lround(seconds * 60.0); frames > 0; --frames) Step();
  }
  // Uses EXPECT because gtest's ASSERT macros return without a value and so cannot be used in a
  // function that returns a reference.
  engine::Node& At(const char* path) {
    engine::Node* node = tree().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  PracticeManager& manager() { return *At("Canvas/PracticeManager").GetComponent<PracticeManager>(); }
  PracticePanel& panel() { return *At("Canvas/PracticePanel").GetComponent<PracticePanel>(); }
  // A board-local point on the canvas (top-left origin, y down).
  static Vector2 BoardToCanvas(Vector2 board) {
    const float unit = PracticePanel::kUnit;
    // Board y grows upwards and canvas y downwards, hence the subtraction. The board's x = 0 maps
    // to canvas x = 540, and a point at y = -3.5 lies 7 * kUnit lower on the canvas than one at y
    // = 3.5.
    return {540.0f + board.x * unit, 960.0f - (board.y + PracticePanel::kBoardY) * unit};
  }
  // Each pointer event gets its own frame, and the move is split at the halfway point, so the
  // scene sees a gradual drag and not a jump. A slide from x = 540 to 765 passes through 652.5.
  void Drag(Vector2 from, Vector2 to) {
    tree().PointerDown(from);
    Step();
    tree().PointerMove(from + (to - from) * 0.5f);
    Step();
    tree().PointerMove(to);
    Step();
    tree().PointerUp(to);
    Step();
  }

  std::string TipText() { return panel().gameTip->text->String(); }
  float Fill(PlayerInfoView& view) { return view.countDown->FillAmount(); }
  // The striker comes last and is left out when there is none, so two snapshots match index by
  // index only while no piece has joined or left the lists.
  std::vector<Vector3> PiecePositions() {
    std::vector<Vector3> at;
    for (const Ball* ball : GameLogic::balls) at.push_back(ball->LocalPosition());
    if (GameLogic::cue != nullptr) at.push_back(GameLogic::cue->LocalPosition());
    return at;
  }
  // The size check stops this helper, not the calling test; it is there so that the loop cannot
  // index past the shorter list. The z coordinate is not compared.
  void ExpectSamePositions(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_FLOAT_EQ(a[i].x, b[i].x) << "piece " << i;
      EXPECT_FLOAT_EQ(a[i].y, b[i].y) << "piece " << i;
    }
  }
  void ClickNode(const char* path) { At(path).GetComponent<engine::Button>()->Click(); }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};

TEST_P(PracticeTable, BottomSideOpensSlidesShootsAndThePassedTurnGoesToTheTop) {
  EXPECT_TRUE(ShareClass::isPractice);
  RunFor(1.0);
  ASSERT_TRUE(GameManagerBase::canCtrl);
  EXPECT_EQ(manager().SideToMove(), RoleType::Player);
  EXPECT_TRUE(At("Canvas/BottomSlider").ActiveSelf());
  EXPECT_FALSE(At("Canvas/TopSlider").ActiveSelf());
  EXPECT_TRUE(panel().playerInfo->CountingDown());

  // Slide the striker to the right along the bottom baseline.
  const float sliderY = 960.0f - PracticePanel::kBottomSliderY;
  // The finger travels 450 * 0.5 = 225 pixels to the right, ending at x = 765. The handle must
  // follow in x while its y stays on the bottom baseline at -3.5.
  Drag({540, sliderY}, {540 + 450 * 0.5f, sliderY});
  const auto handle = panel().shot->GetVirtualCueLocalPos();
  EXPECT_GT(handle.x, 1.0f);
  EXPECT_FLOAT_EQ(handle.y, -3.5f);

  // Pull back upwards: a gentle shot into the bottom cushion that pockets nothing.
  const Vector2 start = BoardToCanvas(handle.XY());
  Drag(start, start + Vector2{0, -0.9f * PracticePanel::kUnit});
  EXPECT_FALSE(GameManagerBase::canCtrl);
  EXPECT_FALSE(panel().playerInfo->CountingDown());

  // Twelve seconds let the gentle shot come to rest, yet are too short for the top side's own turn
  // to time out and hand the move back.
  RunFor(12.0);
  EXPECT_EQ(manager().SideToMove(), RoleType::AI);
  EXPECT_TRUE(GameManagerBase::canCtrl);
  EXPECT_FALSE(At("Canvas/BottomSlider").ActiveSelf());
  EXPECT_TRUE(At("Canvas/TopSlider").ActiveSelf());
  EXPECT_TRUE(panel().aiInfo->CountingDown());
  EXPECT_FLOAT_EQ(panel().shot->GetVirtualCueLocalPos().y, 3.5f);
}

TEST_P(PracticeTable, TheBottomSeatWearsThePlayersPortraitAndTheGuestThePlainOne) {
  GameData::SetAvatarIndex(5);
  GameData::SetFrameIndex(3);
  // The scene from SetUp was built before the two indices were set, so it is loaded again to pick
  // them up. The guest's picture must stay at 0 although the player's is now 5.
  tree().LoadScene(PracticeScene::kSceneName);
  Step();
  Step();
  const auto picture = [this](const char* path) { return At(path).GetComponent<engine::Image>()->Path(); };
  EXPECT_EQ(picture("Canvas/PlayerInfo/Avatar/Picture"), "Sprites/Avatar/5");
  EXPECT_EQ(picture("Canvas/PlayerInfo/Avatar/Frame"), "Sprites/Frame/3");
  EXPECT_EQ(picture("Canvas/AIInfo/Avatar/Picture"), "Sprites/Avatar/0");
}

TEST_P(PracticeTable, BackKeyOpensTheSettingsAndClosesThemAgain) {
  RunFor(1.0);
  tree().BackKey();
  Step();
  PopupManager& popups = *PopupManager::Instance();
  ASSERT_NE(popups.CurrentPopup(), nullptr);
  EXPECT_EQ(popups.CurrentPopup()->kind, PopupType::SettingGame);
  RunFor(0.5);
  tree().BackKey();
  Step();
  EXPECT_EQ(popups.OpenCount(), 0u);
}

TEST_P(PracticeTable, TimeOutPassesTheTurnAndAWinShowsTheResult) {
  RunFor(1.0);
  RunFor(31.0);  // the bottom side's 30 s run out
  EXPECT_EQ(manager().SideToMove(), RoleType::AI);
  EXPECT_EQ(TipText(), "Time's up! Player 2's turn");
  EXPECT_TRUE(panel().gameTip->GetNode().ActiveSelf());

  manager().gl->Win();
  // Brackets the delay before the result: after 1.4 s there is still no popup, after 1.9 s it must
  // be up. Win() is called directly, so no shot has to be played.
  RunFor(1.4);
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0u);
  RunFor(0.5);
  Popup* result = PopupManager::Instance()->CurrentPopup();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->kind, PopupType::PracticeClear);
  EXPECT_TRUE(PracticeClearPopup::win);
}

TEST_P(PracticeTable, TheSettingsPopupStopsTheCountdownUntilItCloses) {
  RunFor(1.0);
  tree().BackKey();
  Step();
  ASSERT_EQ(PopupManager::Instance()->OpenCount(), 1u);
  // Taken after the frame that opened the popup, so any later change in the fill would mean that
  // the countdown ran behind it.
  const float fill = Fill(*panel().playerInfo);
  const std::vector<Vector3> before = PiecePositions();
  RunFor(60.0);  // twice the turn: it would have run out
  EXPECT_FLOAT_EQ(Fill(*panel().playerInfo), fill);
  EXPECT_EQ(manager().SideToMove(), RoleType::Player);
  EXPECT_TRUE(panel().playerInfo->CountingDown());
  ExpectSamePositions(PiecePositions(), before);
  // The popup itself moved in real time and takes its buttons.
  EXPECT_FLOAT_EQ(At("Canvas/PopupRoot/SettingGame").LocalScale().x, 1.0f);

  ClickNode("Canvas/PopupRoot/SettingGame/Resume");
  Step();
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0u);
  const float turn =
      PlayerInfoView::CountDownSeconds(GamePanelBase::StrikerTimeLevel(GameData::StrikerIndex()));
  RunFor(1.0);
  // On a 30 s turn one second takes 1/30, about 0.033, off the fill. The tolerance of 0.002 is
  // then 0.06 s, under four frames.
  EXPECT_NEAR(Fill(*panel().playerInfo), fill - 1.0f / turn, 0.002f);
  // The rest of the turn runs out as counted from where it stood.
  const double left = fill * turn - 1.0;
  RunFor(left - 0.2);
  EXPECT_EQ(manager().SideToMove(), RoleType::Player);
  RunFor(0.4);
  EXPECT_EQ(manager().SideToMove(), RoleType::AI);
}

TEST_P(PracticeTable, PiecesRollingBehindTheSettingsStandStillAndRollOnAfterResume) {
  RunFor(1.0);
  // A full-power shot straight up into the pack.
  const Vector2 start = BoardToCanvas(panel().shot->GetVirtualCueLocalPos().XY());
  Drag(start, start + Vector2{0, 2.5f * PracticePanel::kUnit});
  ASSERT_FALSE(GameManagerBase::canCtrl);
  RunFor(0.3);
  ClickNode("Canvas/SettingButton");
  Step();
  const std::vector<Vector3> before = PiecePositions();
  RunFor(60.0);
  ExpectSamePositions(PiecePositions(), before);
  EXPECT_EQ(manager().SideToMove(), RoleType::Player) << "the shot's end waits with the pieces";

  tree().BackKey();  // Escape closes it like Resume
  Step();
  RunFor(0.2);
  const std::vector<Vector3> after = PiecePositions();
  bool moved = false;
  for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
    moved = moved || Vector2::Distance(after[i].XY(), before[i].XY()) > 1e-3f;
  EXPECT_TRUE(moved);
}

TEST_P(PracticeTable, ASliderHeldThroughATimeOutLeavesTheNextTurnsHandleLive) {
  RunFor(1.0);
  const Vector2 bottomSlider{540.0f + 200.0f, 960.0f - PracticePanel::kBottomSliderY};
  tree().PointerDown(bottomSlider);
  Step();
  ASSERT_FALSE(panel().shot->playerVCue->ColliderEnabled()) << "sliding: no aiming";
  RunFor(33.0);  // still held when the turn runs out
  ASSERT_EQ(manager().SideToMove(), RoleType::AI);
  tree().PointerUp(bottomSlider);  // too late: it changes nothing
  Step();
  const Vector3 topHandle = panel().shot->GetVirtualCueLocalPos();
  EXPECT_FLOAT_EQ(topHandle.y, 3.5f);
  // The test has now run 1 + 33 + 33 = 67 s, room for two 30 s turns but not for a third, so the
  // move is back with the bottom side and its countdown is still going.
  RunFor(33.0);  // the top side lets its turn run out too
  ASSERT_EQ(manager().SideToMove(), RoleType::Player);
  EXPECT_EQ(TipText(), "Time's up! Player 1's turn");
  ASSERT_TRUE(GameManagerBase::canCtrl);

  // The bottom side's handle takes an aim at once.
  EXPECT_TRUE(panel().shot->playerVCue->ColliderEnabled());
  const Vector2 handle = BoardToCanvas(panel().shot->GetVirtualCueLocalPos().XY());
  tree().PointerDown(handle);
  Step();
  EXPECT_TRUE(manager().aim);
  // A pull of one board unit must give the aim a scale of about 0.5, which shows that the handle
  // really aims and is not merely enabled.
  tree().PointerMove(handle + Vector2{0, PracticePanel::kUnit});
  Step();
  EXPECT_NEAR(panel().shot->aim->localScale(), 0.5f, 0.01f);
  tree().PointerUp(handle);
  Step();
}

TEST_P(PracticeTable, ScoreBoxesFitTheRuleSetAndTheTopTurnUsesTheOpponentsStriker) {
  RunFor(0.1);
  const bool freestyle = GetParam() == Mode::Freestyle;
  for (engine::Text* score : {panel().playerScore, panel().oppenontScore}) {
    EXPECT_EQ(score->GetNode().Size().x, freestyle ? 175.0f : 50.0f);
    EXPECT_EQ(score->GetNode().Size().y, 60.0f);
  }
  EXPECT_EQ(At("Canvas/ScoreRule").ActiveSelf(), freestyle);

  // The top side's turn is timed by the last opponent's striker: time level
  // 10 gives 45 s, where striker 0 would give 30 s.
  auto& strikers = GameData::equipData().strikers;
  ASSERT_GE(strikers.size(), 2u);
  strikers[1].time = 10;
  // Both the striker's time level and the opponent's choice of striker are set before the reload,
  // because the scene already running was set up with the old values.
  AILogic::AI::striker = 1;
  tree().LoadScene(PracticeScene::kSceneName);
  Step();
  RunFor(1.0);
  RunFor(31.0);  // the bottom side's 30 s
  ASSERT_EQ(manager().SideToMove(), RoleType::AI);
  // Now 72 s after the reload. The top side took over at about 31 s, so a 30 s turn would have
  // ended near 61 s, while 45 s last until about 76 s. The 6 s below bring the total to 78 s, just
  // past that end.
  RunFor(40.0);
  EXPECT_EQ(manager().SideToMove(), RoleType::AI);
  EXPECT_TRUE(panel().aiInfo->CountingDown());
  RunFor(6.0);
  EXPECT_EQ(manager().SideToMove(), RoleType::Player);
}

// Runs each test above once per mode. The generated suffix becomes part of the test name, so
// ModeName must give distinct names made of letters, digits or underscores, or gtest rejects them.
INSTANTIATE_TEST_SUITE_P(EveryRuleSet, PracticeTable,
                         ::testing::Values(Mode::Carrom, Mode::Freestyle, Mode::DiscPool),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
