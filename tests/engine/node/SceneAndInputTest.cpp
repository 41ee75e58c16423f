/*
 * Covers how scenes are swapped and how pointer and back-key input reaches components. Scene
 * requests are queued and take effect in ApplyStructuralChanges, and an asynchronous load adds a
 * hidden, built stage that waits for activation. Tagged components log their hooks, so the order
 * of teardown and start-up can be compared exactly. On the input side, a gesture recorder sits on
 * a pad whose child receives the hit, and the tests feed it down, move and up calls by hand.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Image.h"
#include "engine/node/SceneTree.h"

namespace engine {
namespace {

std::vector<std::string> gLog;

class Tagged : public Component {
 public:
  explicit Tagged(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void Awake() override { gLog.push_back(tag_ + ".Awake"); }
  void OnEnable() override { gLog.push_back(tag_ + ".OnEnable"); }
  void Start() override { gLog.push_back(tag_ + ".Start"); }
  void OnDisable() override { gLog.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog.clear();
    // The name is captured by value because the builder runs later, at the structural point, when
    // the loop variable is gone. Both scenes have a Canvas, so only the tag tells them apart.
    for (std::string name : {"Home", "Game"})
      tree.RegisterScene(name, [name](Node& root) { root.AddChild("Canvas").AddComponent<Tagged>(name); });
  }
  SceneTree tree;
};

TEST_F(SceneTest, LoadSceneReplacesTheOldSceneAtTheStructuralPoint) {
  tree.PersistentRoot().AddChild("Keeper").AddComponent<Tagged>("keeper");
  tree.LoadScene("Home");
  EXPECT_EQ(tree.SceneRoot(), nullptr);  // only queued
  tree.ApplyStructuralChanges();
  ASSERT_NE(tree.SceneRoot(), nullptr);
  EXPECT_EQ(tree.CurrentSceneName(), "Home");
  gLog.clear();
  tree.LoadScene("Game");
  tree.ApplyStructuralChanges();
  // The old scene is fully destroyed before the new one is built, so the two never overlap in a
  // plain load. The persistent root is outside the swap, and its keeper logs nothing.
  EXPECT_EQ(gLog, (std::vector<std::string>{"Home.OnDisable", "Home.OnDestroy", "Game.Awake", "Game.OnEnable"}));
  EXPECT_NE(tree.Find("Keeper"), nullptr);
  EXPECT_NE(tree.Find("Canvas"), nullptr);
}

TEST_F(SceneTest, AsyncLoadBuildsHiddenAndSwapsOnActivation) {
  tree.LoadScene("Home");
  tree.ApplyStructuralChanges();
  gLog.clear();
  tree.LoadSceneAsync("Game");
  tree.ApplyStructuralChanges();
  EXPECT_TRUE(tree.PendingSceneReady());
  // Building the hidden scene wakes its components but does not enable them. OnEnable comes at the
  // swap, after the old scene has been destroyed, and Start in the update after that.
  EXPECT_EQ(gLog, (std::vector<std::string>{"Game.Awake"}));
  tree.Update(0.016f);  // the hidden scene does not start
  EXPECT_EQ(tree.CurrentSceneName(), "Home");
  tree.ActivatePendingScene();
  tree.ApplyStructuralChanges();
  EXPECT_EQ(tree.CurrentSceneName(), "Game");
  EXPECT_FALSE(tree.PendingSceneReady());
  tree.Update(0.016f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Game.Awake", "Home.Start", "Home.OnDisable", "Home.OnDestroy",
                                            "Game.OnEnable", "Game.Start"}));
}

TEST_F(SceneTest, ActivationReleasedBeforeTheBuildSwapsInTheSamePass) {
  tree.LoadSceneAsync("Game");
  // The release is remembered although nothing is built yet, so a single structural pass both
  // builds the scene and shows it.
  tree.ActivatePendingScene();
  tree.ApplyStructuralChanges();
  EXPECT_EQ(tree.CurrentSceneName(), "Game");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
  std::vector<std::string> errors;
  auto old = SetLogSink([&](LogLevel, const std::string& m) { errors.push_back(m); });
  tree.LoadScene("Nowhere");
  tree.ApplyStructuralChanges();
  // The sink writes to a local vector by reference, so the old one must be back before that vector
  // goes out of scope.
  SetLogSink(old);
  EXPECT_EQ(tree.SceneRoot(), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
}

TEST(SceneTreeInstance, ProcessResetEmptiesTheSharedTree) {
  // The instance is shared by the whole process, so anything left here would leak into other
  // tests. One item of each kind is planted: a registration, a node and a pressed key.
  SceneTree::Instance().RegisterScene("X", [](Node&) {});
  SceneTree::Instance().PersistentRoot().AddChild("Left over");
  SceneTree::Instance().BackKey();
  ResetProcessState();
  EXPECT_FALSE(SceneTree::Instance().HasScene("X"));
  EXPECT_EQ(SceneTree::Instance().PersistentRoot().ChildCount(), 0u);
  EXPECT_FALSE(SceneTree::Instance().BackPressedThisFrame());
}

// Records the gesture it receives.
class Gesture : public Component, public PointerHandler {
 public:
  std::vector<std::string> events;
  Vector2 lastLocal;
  bool destroyOnDown = false;
  void OnPointerDown(const PointerEvent&) override {
    events.push_back("down");
    // Only queues the removal. The component stays valid until the structural pass, so returning
    // from this handler is fine.
    if (destroyOnDown) GetNode().Destroy();
  }
  void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
  void OnBeginDrag(const PointerEvent&) override { events.push_back("begin"); }
  void OnDrag(const PointerEvent& e) override {
    events.push_back("drag");
    lastLocal = e.localPosition;
  }
  void OnEndDrag(const PointerEvent&) override { events.push_back("end"); }
};

class InputTest : public ::testing::Test {
 protected:
  Node& Pad() {
    Node& pad = tree.PersistentRoot().AddChild("Pad");
    pad.SetSize({200, 200});
    pad.SetWorldPosition(WorldFromCanvas({100, 100}));
    // Events climb from the hit node to the nearest ancestor that handles them, here the pad,
    // which has no image of its own.
    pad.AddChild("Face").AddComponent<Image>();  // the hit lands on a child without handlers
    pad.Child(0).SetSize({200, 200});
    return pad;
  }
  SceneTree tree;
};

TEST_F(InputTest, DragIsCapturedOutsideTheRectAndEndsWithoutClickingElsewhere) {
  auto& g = Pad().AddComponent<Gesture>();
  tree.PointerDown({100, 100});
  EXPECT_TRUE(tree.IsPointerHeld());
  // Five units of travel send nothing. The move to 800 crosses the threshold and sends both begin
  // and drag, the next one only drag, and a release after dragging gives no click.
  tree.PointerMove({105, 100});  // under the threshold
  tree.PointerMove({800, 100});
  tree.PointerMove({900, 1000});
  tree.PointerUp({900, 1000});
  EXPECT_EQ(g.events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
  // Local coordinates start at the pad's centre, canvas (100, 100), with y up: 900 - 100 = 800 and
  // 100 - 1000 = -900. They are not clamped to the pad.
  EXPECT_EQ(g.lastLocal, (Vector2{800, -900}));
  EXPECT_FALSE(tree.IsPointerHeld());
  EXPECT_EQ(tree.PointerPosition(), (Vector2{900, 1000}));
}

TEST_F(InputTest, HandlerDestroyedMidGestureGetsNothingMore) {
  auto& g = Pad().AddComponent<Gesture>();
  g.destroyOnDown = true;
  tree.PointerDown({100, 100});
  // The captured target is freed here while the pointer is still down, so the move and release
  // below must find it gone. The test no longer touches g either, since that reference now
  // dangles.
  tree.ApplyStructuralChanges();
  tree.PointerMove({500, 100});
  tree.PointerUp({500, 100});
  EXPECT_EQ(tree.PersistentRoot().ChildCount(), 0u);
}

TEST_F(InputTest, BackKeyLastsUntilTheEndOfTheFrame) {
  tree.BackKey();
  tree.Update(0.016f);
  EXPECT_TRUE(tree.BackPressedThisFrame());
  // Update leaves the flag alone so that everything in the frame can read it. EndFrame is what
  // clears it.
  tree.EndFrame();
  EXPECT_FALSE(tree.BackPressedThisFrame());
}

}  // namespace
}  // namespace engine
