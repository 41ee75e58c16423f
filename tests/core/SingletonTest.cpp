/*
 * Checks the two ways to get a single shared instance: a plain object built on first use, and a
 * component that lives on a node of the scene tree. The component is taken from the scene if one
 * exists, otherwise created under the persistent root, and refused once the application is
 * quitting. All of this is process-wide state, so the fixture resets it before and after each test
 * and collects the warnings logged in between.
 */
#include "core/ComponentSingleton.h"
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"

namespace singleton_test {

struct Counter {
  // Static, so it outlasts the instances and can show how often one was built.
  static inline int built = 0;
  Counter() { ++built; }
  int value = 0;
};

class Audio : public ComponentSingleton<Audio> {};
// A second type shows what is kept per type, the instance, and what is shared, the quitting flag.
class Popups : public ComponentSingleton<Popups> {};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::SetLogSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Warning) warnings.push_back(text);
    });
  }
  // The sink captures this fixture, so it is removed before the reset can log anything.
  void TearDown() override {
    engine::SetLogSink({});
    engine::ResetProcessState();
  }

  // Loads a scene whose root holds `count` nodes with an Audio each.
  void LoadSceneWithAudio(int count) {
    auto& tree = engine::SceneTree::Instance();
    // The count is captured by value because the tree keeps the builder and runs it later.
    tree.RegisterScene("Test", [count](engine::Node& root) {
      for (int i = 0; i < count; ++i) root.AddChild("Audio" + std::to_string(i)).AddComponent<Audio>();
    });
    tree.LoadScene("Test");
    tree.ApplyStructuralChanges();
  }

  std::vector<std::string> warnings;
};

TEST_F(SingletonTest, PlainSingletonIsBuiltOnceUntilProcessReset) {
  // The counter is not part of the process state, so a reset leaves it alone.
  Counter::built = 0;
  Singleton<Counter>::Instance().value = 4;
  EXPECT_EQ(Singleton<Counter>::Instance().value, 4);
  EXPECT_EQ(Counter::built, 1);
  engine::ResetProcessState();
  // Asked before the next Instance call, which would build a new object.
  EXPECT_FALSE(Singleton<Counter>::Exists());
  EXPECT_EQ(Singleton<Counter>::Instance().value, 0);
  EXPECT_EQ(Counter::built, 2);
}

TEST_F(SingletonTest, ComponentSingletonCreatesOneNamedHolderUnderThePersistentRoot) {
  auto& root = engine::SceneTree::Instance().PersistentRoot();
  Audio* audio = Audio::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(Audio::Instance(), audio);
  EXPECT_EQ(root.ChildCount(), 1u);
  EXPECT_EQ(audio->GetNode().Name(), "(singleton) singleton_test::Audio");
  EXPECT_EQ(audio->GetNode().Parent(), &root);
  // Another T gets its own holder.
  EXPECT_NE(static_cast<void*>(Popups::Instance()), static_cast<void*>(audio));
  EXPECT_EQ(root.ChildCount(), 2u);

  // A destroyed holder is noticed and replaced, never handed out dangling.
  audio->GetNode().Destroy();
  engine::SceneTree::Instance().ApplyStructuralChanges();
  Audio* again = Audio::Instance();
  ASSERT_NE(again, nullptr);
  // The name is compared and not the address, since the new component may get the memory of the
  // old one.
  EXPECT_EQ(again->GetNode().Name(), "(singleton) singleton_test::Audio");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SingletonTest, ExistingSceneComponentIsTakenWithoutHolder) {
  LoadSceneWithAudio(1);
  auto& tree = engine::SceneTree::Instance();
  Audio* audio = Audio::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(&audio->GetNode(), tree.SceneRoot()->Find("Audio0"));
  // An empty persistent root shows that no holder was created.
  EXPECT_EQ(tree.PersistentRoot().ChildCount(), 0u);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SingletonTest, MoreThanOneInSceneWarnsAndKeepsTheFirst) {
  LoadSceneWithAudio(2);
  Audio* audio = Audio::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(&audio->GetNode(), engine::SceneTree::Instance().SceneRoot()->Find("Audio0"));
  // The whole list is compared, so a second warning would fail the test as well.
  EXPECT_EQ(warnings, (std::vector<std::string>{"[Singleton] Audio should never be more than 1 in scene!"}));
}

TEST_F(SingletonTest, QuittingReturnsNullForEveryTypeUntilReset) {
  Audio* audio = Audio::Instance();
  ASSERT_NE(audio, nullptr);
  Audio::OnApplicationQuit();
  EXPECT_TRUE(Popups::ApplicationIsQuitting());
  EXPECT_EQ(Audio::Instance(), nullptr);
  EXPECT_EQ(Popups::Instance(), nullptr);
  // The one child is Audio's holder from before the quit; the refused Popups call added none.
  EXPECT_EQ(engine::SceneTree::Instance().PersistentRoot().ChildCount(), 1u);
  // One warning for each refused call. The size is asserted because an element is read next.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0],
            "[Singleton] singleton_test::Audio already destroyed on application quit. Won't create again - returning "
            "null.");

  engine::ResetProcessState();
  EXPECT_FALSE(ComponentSingletonState::ApplicationIsQuitting());
  EXPECT_NE(Popups::Instance(), nullptr);
}

}  // namespace singleton_test
