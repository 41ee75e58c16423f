/*
 * Drives the popup manager through a bare scene holding one canvas and records what it does. SetUp
 * registers builders for two kinds of popup, loads the scene and then swaps in a sound output that
 * notes clip names. A probe popup writes its hooks to a log shared by the fixture, so the tests
 * can compare the order of hooks as well as the stack, the mask's place among its siblings and the
 * fades. Both recorders point into the fixture, so TearDown detaches them before its members go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ProcessReset.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "services/SoundManager.h"
#include "ui/popup/PopupManager.h"

namespace {

// A popup that records its hooks.
class ProbePopup : public Popup {
 public:
  // Set by the builder once the component exists. Hooks that run before that find null and are not
  // recorded.
  std::vector<std::string>* log = nullptr;
  void Recover() override { Record("Recover"); }
  void OnESCBtnClick() override {
    Record("ESC");
    // The base class does the actual closing, so without this call the back key would be logged
    // but leave the popup open.
    Popup::OnESCBtnClick();
  }

 protected:
  void OnPopupShow() override { Record("OnPopupShow"); }
  void AfterPopupShow() override { Record("AfterPopupShow"); }
  void OnPopupHide() override { Record("OnPopupHide"); }
  void AfterPopupHide() override { Record("AfterPopupHide"); }

 private:
  void Record(const std::string& what) {
    // The node is named after its popup kind, so an entry reads like "Test.Recover" and shows
    // which popup the hook belongs to.
    if (log != nullptr) log->push_back(GetNode().Name() + "." + what);
  }
};

class PopupStack : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    // Just these two kinds get a builder. The test of unknown kinds relies on Rate having none, so
    // do not register it here.
    for (PopupType kind : {PopupType::Test, PopupType::Help}) {
      // The builder captures the fixture by address and must not be run once the fixture is gone.
      PopupManager::RegisterTemplate(kind, [this, kind](engine::Node& parent) -> Popup& {
        engine::Node& node = parent.AddChild(PopupTypeName(kind));
        node.SetSize({600, 400});
        node.AddComponent<engine::Image>();
        auto& popup = node.AddComponent<ProbePopup>();
        popup.log = &log_;
        // Counts the builds, so a test can tell a reused popup from one built again.
        ++built_;
        return popup;
      });
    }
    tree().RegisterScene("Popups", [](engine::Node& root) {
      engine::Node& canvas = root.AddChild("Canvas");
      canvas.SetSize({1080, 1920});
      PopupManager::Create(canvas);
    });
    tree().LoadScene("Popups");
    // A step of zero length lets the scene load without moving the clock.
    loop_.Step(0.0f);
    SoundManager::SetOutput(std::make_unique<RecordingSound>(sounds_));
  }
  void TearDown() override {
    // The recorder holds a reference to sounds_, so it has to be removed while the fixture still
    // exists.
    SoundManager::Uninstall();
    engine::ResetProcessState();
  }

  // The clips played, by name without their folder.
  class RecordingSound : public SoundOutput {
   public:
    explicit RecordingSound(std::vector<std::string>& played) : played_(played) {}
    void PlayOneShot(const std::string& clip, float) override { Record(clip); }
    void PlayEffect(const std::string& clip, bool) override { Record(clip); }
    void StopEffect() override {}
    void PlayUi(const std::string& clip) override { Record(clip); }

   private:
    // "UI/popup" is stored as "popup". With no slash, find_last_of gives npos, and adding 1 wraps
    // to 0, so the whole name is kept.
    void Record(const std::string& clip) { played_.push_back(clip.substr(clip.find_last_of('/') + 1)); }
    std::vector<std::string>& played_;
  };

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  PopupManager& manager() { return *PopupManager::Instance(); }
  // Follows the game clock, not a number of frames, so it ends only if the steps move that clock.
  // It may overshoot by a part of one 0.02 s step.
  void RunFor(double seconds) {
    const double end = engine::GameTime().Time() + seconds;
    while (engine::GameTime().Time() < end - 1e-9) loop_.Step(0.02f);
  }
  engine::Node& Mask() { return manager().Mask(); }
  float MaskAlpha() { return Mask().GetComponent<engine::Image>()->GetColor().a; }

  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
  std::vector<std::string> log_;
  std::vector<std::string> sounds_;
  int built_ = 0;
};

TEST_F(PopupStack, OpensOverAMaskWithItsMotionAndHooks) {
  Popup* popup = manager().Show(PopupType::Test);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(manager().CurrentPopup(), popup);
  EXPECT_TRUE(Mask().ActiveSelf());
  // A lower sibling index lies further back, so the mask covers the scene but not the popup.
  EXPECT_LT(Mask().SiblingIndex(), popup->GetNode().SiblingIndex());
  EXPECT_EQ(sounds_, std::vector<std::string>{"popup"});
  RunFor(0.4);
  EXPECT_FLOAT_EQ(MaskAlpha(), PopupManager::kMaskAlpha);
  EXPECT_FLOAT_EQ(popup->GetNode().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(popup->GetNode().GroupAlpha(), 1.0f);
  EXPECT_EQ(log_, (std::vector<std::string>{"Test.OnPopupShow", "Test.AfterPopupShow"}));

  // Showing an open popup changes nothing; it is built only once.
  EXPECT_EQ(manager().Show(PopupType::Test), popup);
  EXPECT_EQ(manager().OpenCount(), 1u);

  manager().Hide();
  EXPECT_EQ(manager().CurrentPopup(), nullptr);
  RunFor(0.4);
  EXPECT_FALSE(popup->GetNode().ActiveSelf());
  EXPECT_FALSE(Mask().ActiveSelf());
  EXPECT_EQ(log_.back(), "Test.AfterPopupHide");

  // The closed popup was only switched off, so the same object comes back and the build count
  // stays at 1.
  EXPECT_EQ(manager().Show(PopupType::Test), popup);
  EXPECT_EQ(built_, 1);
}

TEST_F(PopupStack, MaskLiesBetweenTwoPopupsAndClosingTheFrontRecoversTheOther) {
  Popup* back = manager().Show(PopupType::Test);
  Popup* front = manager().Show(PopupType::Help);
  RunFor(0.4);
  const int maskAt = Mask().SiblingIndex();
  EXPECT_GT(maskAt, back->GetNode().SiblingIndex());
  // The single mask has moved up to sit directly below the front popup, which also puts it over
  // the back one.
  EXPECT_EQ(maskAt + 1, front->GetNode().SiblingIndex());
  log_.clear();

  front->Hide();
  EXPECT_EQ(manager().CurrentPopup(), back);
  // The whole log is compared, so at this moment the popup behind has had its Recover and none of
  // the front popup's hide hooks has run.
  EXPECT_EQ(log_, std::vector<std::string>{"Test.Recover"});
  // The mask drops behind the remaining popup at once, without waiting for the closed one to fade.
  EXPECT_EQ(Mask().SiblingIndex() + 1, back->GetNode().SiblingIndex());
  RunFor(0.4);
  EXPECT_TRUE(Mask().ActiveSelf());  // still behind the popup left open
  EXPECT_FLOAT_EQ(MaskAlpha(), PopupManager::kMaskAlpha);
}

TEST_F(PopupStack, BackKeyClosesTheFrontUnlessItIgnoresTheBackKey) {
  EXPECT_FALSE(manager().OnESCBtnClick());  // nothing open: the scene's turn

  Popup* back = manager().Show(PopupType::Test);
  Popup* front = manager().Show(PopupType::Help);
  // Such a popup still uses up the key: the call returns true, so the scene does not act on it,
  // yet both popups stay open.
  front->responseESC = false;
  EXPECT_TRUE(manager().OnESCBtnClick());  // swallowed
  EXPECT_EQ(manager().OpenCount(), 2u);

  front->responseESC = true;
  int sceneHandled = 0;
  manager().RouteBackKey([&] { ++sceneHandled; });
  EXPECT_EQ(manager().CurrentPopup(), back);
  manager().RouteBackKey([&] { ++sceneHandled; });
  manager().RouteBackKey([&] { ++sceneHandled; });
  EXPECT_EQ(manager().OpenCount(), 0u);
  // Of the three presses the first closes Help and the second Test. The third finds an empty stack
  // and is the one that reaches the scene.
  EXPECT_EQ(sceneHandled, 1);
}

TEST_F(PopupStack, HideAllEmptiesTheStackAndAPopupWithoutMaskLeavesItOff) {
  manager().Show(PopupType::Test);
  manager().Show(PopupType::Help);
  manager().HideAll();
  EXPECT_EQ(manager().OpenCount(), 0u);
  RunFor(0.4);
  EXPECT_FALSE(Mask().ActiveSelf());

  manager().ShowWithOutMask(PopupType::Help);
  RunFor(0.4);
  EXPECT_FALSE(Mask().ActiveSelf());
}

TEST_F(PopupStack, DelayedShowWaitsAndUnknownKindsAreRefused) {
  manager().Show(PopupType::Help, 1.5f);
  // Just short of the 1.5 s delay nothing may be open; the next 0.2 s cross it.
  RunFor(1.4);
  EXPECT_EQ(manager().OpenCount(), 0u);
  RunFor(0.2);
  ASSERT_NE(manager().CurrentPopup(), nullptr);
  EXPECT_EQ(manager().CurrentPopup()->kind, PopupType::Help);

  // A kind without a builder yields null and leaves the open popup as it was.
  EXPECT_EQ(manager().Show(PopupType::Rate), nullptr);
  EXPECT_EQ(manager().OpenCount(), 1u);
}

TEST_F(PopupStack, AClosingPopupReopensWhileItStillFades) {
  Popup* popup = manager().Show(PopupType::Test);
  RunFor(0.4);
  manager().Hide();
  // Stops partway through the closing, which the other tests give 0.4 s to complete.
  RunFor(0.1);
  EXPECT_EQ(manager().Show(PopupType::Test), popup);
  // Runs past the moment the interrupted closing would have ended. If it were still pending, it
  // would switch off the popup that has just been reopened.
  RunFor(0.5);
  EXPECT_TRUE(popup->GetNode().ActiveSelf());
  EXPECT_EQ(manager().CurrentPopup(), popup);
}

}  // namespace
