/*
 * Exercises the node tree's bookkeeping: path lookup, sibling order, component hooks, deferred
 * destruction and component search. A recording component writes each hook to a shared log, and
 * the tests compare that log with the exact expected sequence. Adding a component wakes it at
 * once, whereas Start waits for the next Update and destruction waits for ApplyStructuralChanges.
 * The tests therefore drive these calls by hand, in the order a frame would, and often clear the
 * log between phases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"

namespace engine {
namespace {

// Lives at namespace scope, so hooks that run while a tree is torn down still have a valid place
// to write. Entries survive from one test to the next, hence the clearing in SetUp.
std::vector<std::string> gLog;

// Writes every hook it receives to gLog as "<tag>.<Hook>".
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  std::function<void()> onUpdate;

 protected:
  void Awake() override { gLog.push_back(tag_ + ".Awake"); }
  void OnEnable() override { gLog.push_back(tag_ + ".OnEnable"); }
  void Start() override { gLog.push_back(tag_ + ".Start"); }
  void Update(float) override {
    gLog.push_back(tag_ + ".Update");
    // Runs after the entry is logged, so whatever the callback causes appears behind this
    // component's own Update. The check matters because calling an empty std::function throws.
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { gLog.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class NodeTreeTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  SceneTree tree;
};

TEST_F(NodeTreeTest, FindsByPathAndReportsMissingSteps) {
  Node& root = tree.PersistentRoot();
  Node& canvas = root.AddChild("Canvas");
  Node& splash = canvas.AddChild("Splash");
  Node& logo = splash.AddChild("Logo");
  EXPECT_EQ(root.Find("Canvas/Splash/Logo"), &logo);
  EXPECT_EQ(canvas.Find("Splash"), &splash);
  // An empty path names the node itself, and Path leaves the root out, so its result can be fed
  // back to the root's Find.
  EXPECT_EQ(root.Find(""), &root);
  EXPECT_EQ(root.Find("Canvas/Nope/Logo"), nullptr);
  EXPECT_EQ(root.Find("Canvas/Splash/Logo/Deeper"), nullptr);
  EXPECT_EQ(logo.Path(), "Canvas/Splash/Logo");
}

TEST_F(NodeTreeTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
  Node& node = tree.PersistentRoot().AddChild("A");
  node.AddComponent<Recorder>("a");
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  tree.Update(0.016f);
  tree.Update(0.016f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));

  gLog.clear();
  node.SetActive(false);
  tree.Update(0.016f);
  node.SetActive(true);
  node.Destroy();
  // Destroy has only queued the node: neither OnDisable nor OnDestroy from it is in the log yet.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
  // The token is taken while the node still exists, because the reference must not be used after
  // the structural pass. Its expiry shows that the node was really released.
  std::weak_ptr<void> life = node.LifeToken();
  tree.ApplyStructuralChanges();
  EXPECT_TRUE(life.expired());
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(tree.PersistentRoot().ChildCount(), 0u);
}

TEST_F(NodeTreeTest, InactiveParentHoldsBackEnableAndUpdateOfChildren) {
  Node& parent = tree.PersistentRoot().AddChild("P");
  parent.SetActive(false);
  Node& child = parent.AddChild("C");
  auto& c = child.AddComponent<Recorder>("c");
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  tree.Update(0.016f);
  // Awake does not depend on activity, but OnEnable, Start and Update all wait until the whole
  // chain of parents is active.
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.Awake"}));
  parent.SetActive(true);
  c.SetEnabled(false);
  c.SetEnabled(true);
  tree.Update(0.016f);
  EXPECT_EQ(gLog,
            (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(NodeTreeTest, DestroyingAndAddingDuringUpdateIsSafe) {
  Node& root = tree.PersistentRoot();
  Node& a = root.AddChild("A");
  Node& b = root.AddChild("B");
  b.AddChild("Grandchild").AddComponent<Recorder>("g");
  auto& ra = a.AddComponent<Recorder>("a");
  b.AddComponent<Recorder>("b");
  // Changes the tree from inside its own update walk, by removing a sibling still to be visited
  // and adding a new one. All pending Starts ran before the first Update, which is why b and g
  // start but never update.
  ra.onUpdate = [&] {
    b.Destroy();
    root.AddChild("Late").AddComponent<Recorder>("late");
    ra.onUpdate = nullptr;
  };
  gLog.clear();
  tree.Update(0.016f);
  // b is queued: it no longer updates this frame; the late node starts next frame.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "b.Start", "g.Start", "a.Update", "late.Awake",
                                            "late.OnEnable"}));
  gLog.clear();
  tree.ApplyStructuralChanges();
  // The whole subtree is disabled before any of it is destroyed, with the parent ahead of its
  // child in both rounds.
  EXPECT_EQ(gLog, (std::vector<std::string>{"b.OnDisable", "g.OnDisable", "b.OnDestroy", "g.OnDestroy"}));
  EXPECT_EQ(root.Find("B"), nullptr);
  gLog.clear();
  tree.Update(0.016f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"late.Start", "a.Update", "late.Update"}));
}

TEST_F(NodeTreeTest, DestroyRequestedTwiceOrOnChildOfDestroyedNodeIsHarmless) {
  Node& a = tree.PersistentRoot().AddChild("A");
  Node& child = a.AddChild("C");
  child.AddComponent<Recorder>("c");
  // Three requests cover the same child, directly and through its parent, yet its closing hooks
  // may run only once.
  child.Destroy();
  a.Destroy();
  a.Destroy();
  gLog.clear();
  tree.ApplyStructuralChanges();
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(NodeTreeTest, SiblingOrderCanBeChanged) {
  Node& root = tree.PersistentRoot();
  Node& a = root.AddChild("A");
  Node& b = root.AddChild("B");
  Node& c = root.AddChild("C");
  a.SetAsLastSibling();
  EXPECT_EQ(&root.Child(2), &a);
  c.SetAsFirstSibling();
  EXPECT_EQ(&root.Child(0), &c);
  // An index past the end is clamped. The order goes from B, C, A to C, B, A, and then to C, A, B,
  // so B ends at 2.
  b.SetSiblingIndex(99);
  EXPECT_EQ(b.SiblingIndex(), 2);
}

struct Marker : Component {};

TEST_F(NodeTreeTest, FindComponentsSkipsNodesQueuedForDestruction) {
  tree.RegisterScene("S", [](Node& root) { root.AddChild("X").AddComponent<Marker>(); });
  tree.LoadScene("S");
  tree.ApplyStructuralChanges();
  Node& p = tree.PersistentRoot().AddChild("P");
  p.AddComponent<Marker>();
  Node& dying = tree.PersistentRoot().AddChild("D");
  dying.AddComponent<Marker>();
  dying.Destroy();
  auto found = tree.FindComponents<Marker>();
  ASSERT_EQ(found.size(), 2u);
  // The loaded scene is searched before the persistent root, so X comes first although both
  // matches are active.
  EXPECT_EQ(&found[0]->GetNode(), tree.SceneRoot()->Find("X"));
  EXPECT_EQ(&found[1]->GetNode(), &p);
  p.SetActive(false);
  // Passing false leaves out components on inactive nodes, so only X remains.
  EXPECT_EQ(tree.FindComponents<Marker>(false).size(), 1u);
}

}  // namespace
}  // namespace engine
