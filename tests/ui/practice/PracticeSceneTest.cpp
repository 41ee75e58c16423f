#include "ui/PracticeScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Slider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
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

// The practice scene, headless, driven through its nodes at 60 frames a second.
class PracticeTable : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(7);
    ShareClass::mode = GetParam();
    RegisterScenes(tree());
    tree().LoadScene(PracticeScene::kSceneName);
    Step();
  }
  void TearDown() override {
    GameLogic::ClearLists();
    engine::ResetProcessState();
  }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  void Step() { loop_.Step(1.0f / 60.0f); }
  // Counts frames, not game time: game time stands still while a popup is open.
  void RunFor(double seconds) {
    for (long frames = std::lround(seconds * 60.0); frames > 0; --frames) Step();
  }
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
    return {540.0f + board.x * unit, 960.0f - (board.y + PracticePanel::kBoardY) * unit};
  }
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
  Drag({540, sliderY}, {540 + 450 * 0.5f, sliderY});
  const auto handle = panel().shot->GetVirtualCueLocalPos();
  EXPECT_GT(handle.x, 1.0f);
  EXPECT_FLOAT_EQ(handle.y, -3.5f);

  // Pull back upwards: a gentle shot into the bottom cushion that pockets nothing.
  const Vector2 start = BoardToCanvas(handle.XY());
  Drag(start, start + Vector2{0, -0.9f * PracticePanel::kUnit});
  EXPECT_FALSE(GameManagerBase::canCtrl);
  EXPECT_FALSE(panel().playerInfo->CountingDown());

  RunFor(12.0);
  EXPECT_EQ(manager().SideToMove(), RoleType::AI);
  EXPECT_TRUE(GameManagerBase::canCtrl);
  EXPECT_FALSE(At("Canvas/BottomSlider").ActiveSelf());
  EXPECT_TRUE(At("Canvas/TopSlider").ActiveSelf());
  EXPECT_TRUE(panel().aiInfo->CountingDown());
  EXPECT_FLOAT_EQ(panel().shot->GetVirtualCueLocalPos().y, 3.5f);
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

  manager().gl->Win();
  RunFor(1.4);
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0u);
  RunFor(0.5);
  Popup* result = PopupManager::Instance()->CurrentPopup();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->kind, PopupType::PracticeClear);
  EXPECT_TRUE(PracticeClearPopup::win);
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, PracticeTable,
                         ::testing::Values(Mode::Carrom, Mode::Freestyle, Mode::DiscPool),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
