#include "core/InvokeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "engine/time/GameClock.h"

namespace {

struct Target {
  int calls = 0;
  void Fire() { ++calls; }
  EventCallback<> Handle() { return {this, &Target::Fire}; }
};

class InvokeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetProcessState(); }
  void TearDown() override { engine::ResetProcessState(); }

  // One frame of the given length, then the deferred-call step.
  static void Frame(float seconds) {
    engine::GameTime().Advance(seconds);
    InvokeManager::Step();
  }
};

TEST_F(InvokeManagerTest, RunsOnceInTheFirstFrameStrictlyPastTheDelay) {
  Target target;
  InvokeManager::Add(target.Handle(), 0.05f);
  Frame(0.025f);
  Frame(0.025f);  // exactly 0.05 s: not yet
  EXPECT_EQ(target.calls, 0);
  Frame(0.025f);
  EXPECT_EQ(target.calls, 1);
  Frame(1.0f);
  EXPECT_EQ(target.calls, 1);
  EXPECT_EQ(InvokeManager::PendingCount(), 0u);
}

TEST_F(InvokeManagerTest, AddOfPendingCallbackKeepsItsStartAndResetRestartsIt) {
  Target target;
  InvokeManager::Add(target.Handle(), 0.1f);
  Frame(0.06f);
  InvokeManager::Add(EventCallback<>(&target, &Target::Fire), 0.1f);
  EXPECT_EQ(InvokeManager::PendingCount(), 1u);
  Frame(0.06f);  // 0.12 s since the first Add
  EXPECT_EQ(target.calls, 1);

  InvokeManager::Add(target.Handle(), 0.1f);
  Frame(0.06f);
  InvokeManager::Reset(target.Handle());
  Frame(0.06f);  // 0.06 s since the restart
  EXPECT_EQ(target.calls, 1);
  Frame(0.06f);
  EXPECT_EQ(target.calls, 2);

  // Remove and Reset of a callback that is not pending do nothing.
  InvokeManager::Reset(target.Handle());
  InvokeManager::Remove(target.Handle());
  EXPECT_EQ(InvokeManager::PendingCount(), 0u);
}

TEST_F(InvokeManagerTest, RemoveDropsEveryEqualEntryOnly) {
  Target a, b;
  InvokeManager::Add(a.Handle(), 0.0f);
  InvokeManager::Add(b.Handle(), 0.0f);
  InvokeManager::Remove(EventCallback<>(&a, &Target::Fire));
  EXPECT_FALSE(InvokeManager::IsPending(a.Handle()));
  Frame(0.02f);
  EXPECT_EQ(a.calls, 0);
  EXPECT_EQ(b.calls, 1);
}

TEST_F(InvokeManagerTest, CallsAddedDuringTheWalkFireOnlyWithNegativeDelay) {
  std::vector<std::string> order;
  int owner = 0;
  InvokeManager::Add(EventCallback<>(&owner, "first", [&] {
    order.push_back("first");
    InvokeManager::Add(EventCallback<>(&owner, "zero", [&] { order.push_back("zero"); }), 0.0f);
    InvokeManager::Add(EventCallback<>(&owner, "negative", [&] { order.push_back("negative"); }), -1.0f);
    // Scheduling itself again is allowed: it was removed before running.
    InvokeManager::Add(EventCallback<>(&owner, "first", [&] { order.push_back("again"); }), 0.0f);
  }), 0.0f);
  InvokeManager::Add(EventCallback<>(&owner, "second", [&] { order.push_back("second"); }), 0.0f);
  InvokeManager::Add(EventCallback<>(), 0.0f);  // an empty handle is allowed and does nothing

  Frame(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "negative"}));
  Frame(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "negative", "zero", "again"}));
}

TEST_F(InvokeManagerTest, FirstAddCreatesTheSteppingComponentOnTheTree) {
  Target target;
  InvokeManager::Add(target.Handle(), 0.05f);
  auto& tree = engine::SceneTree::Instance();
  ASSERT_NE(tree.PersistentRoot().Find("(singleton) InvokeManager"), nullptr);
  // Driven by the tree's frame instead of a direct Step.
  engine::GameTime().Advance(0.1f);
  tree.Update(0.1f);
  EXPECT_EQ(target.calls, 1);
}

}  // namespace
