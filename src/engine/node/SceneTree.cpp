/*
 * Owns the scene, background and persistent roots and drives the components beneath them. Update
 * and FixedUpdate walk a snapshot of the active components, running outstanding Start calls before
 * the hook. Destroys and scene loads requested meanwhile are only recorded; ApplyStructuralChanges
 * carries them out between walks, where nodes can be freed without leaving the snapshot dangling.
 * RefreshComponent compares wanted activity with what was last delivered, which keeps OnEnable and
 * OnDisable paired.
 */
#include "engine/node/SceneTree.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"

namespace engine {
namespace {

// Destroys queued by OnDestroy hooks are applied in the same structural
// pass; the bound only stops a hook that keeps queueing forever.
constexpr int kMaxDestroyRounds = 16;

// Only collects the subtree, parents before children; DestroyNow sets the flags and later runs the
// OnDestroy hooks in this order.
void MarkDestroyed(Node& node, std::vector<Node*>& order) {
  order.push_back(&node);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) MarkDestroyed(node.Child(i), order);
}

bool DestroyQueuedUpwards(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->Parent())
    if (n->IsDestroyQueued()) return true;
  return false;
}

}  // namespace

SceneTree::SceneTree() : persistentRoot_(MakeRoot("Persistent")) {}

SceneTree::~SceneTree() {
  // The persistent root goes last, so hooks of the two scenes can still reach persistent nodes.
  DestroyNow(std::move(pendingRoot_));
  DestroyNow(std::move(sceneRoot_));
  DestroyNow(std::move(persistentRoot_));
}

SceneTree& SceneTree::Instance() {
  // Never deleted: components of the persistent root may reach other
  // process-wide objects from their OnDestroy, and those may already be
  // gone during static destruction at exit.
  static SceneTree* tree = new SceneTree();
  static const bool registered = [] {
    RegisterProcessReset("engine.scenetree", [] { tree->Reset(); });
    return true;
  }();
  (void)registered;
  return *tree;
}

std::unique_ptr<Node> SceneTree::MakeRoot(std::string name) {
  return std::unique_ptr<Node>(new Node(*this, nullptr, std::move(name)));
}

void SceneTree::Reset() {
  // Teardown comes before the clearing below, so anything the hooks queue on the way out, such as
  // a destroy or a scene load, is wiped as well.
  DestroyNow(std::move(pendingRoot_));
  DestroyNow(std::move(sceneRoot_));
  DestroyNow(std::move(persistentRoot_));
  persistentRoot_ = MakeRoot("Persistent");
  currentName_.clear();
  scenes_.clear();
  destroyQueue_.clear();
  queuedSceneLoad_.clear();
  sceneLoadQueued_ = false;
  pendingName_.clear();
  pendingBuildQueued_ = false;
  activationReleased_ = false;
  clearColor_ = Color::Black();
  pointer_ = PointerState{};
  focused_ = nullptr;
  focusedLife_.reset();
  backPressed_ = false;
  lettersPressed_.clear();
}

Node* SceneTree::Find(const std::string& path) {
  // The current scene wins over the persistent root when both hold the same path. A scene loading
  // in the background is not searched.
  if (sceneRoot_ != nullptr)
    if (Node* n = sceneRoot_->Find(path)) return n;
  return persistentRoot_->Find(path);
}

// --- lifecycle ---

void SceneTree::RefreshActivity(Node& node) {
  // Indexed loops that read the size each time, because a hook may add components or children and
  // make the vectors reallocate.
  for (std::size_t i = 0; i < node.components_.size(); ++i) RefreshComponent(*node.components_[i]);
  for (std::size_t i = 0; i < node.children_.size(); ++i) RefreshActivity(*node.children_[i]);
}

void SceneTree::RefreshComponent(Component& c) {
  // Asks the node each time instead of taking the activity from the caller:
  // a hook may flip activity of the very subtree being refreshed.
  bool want = !c.destroyed_ && c.enabled_ && c.node_->ActiveInHierarchy();
  if (want && !c.enableDelivered_) {
    // Recorded before the hook runs: if OnEnable triggers another refresh of this component, it is
    // not enabled twice.
    c.enableDelivered_ = true;
    c.OnEnable();
  } else if (!want && c.enableDelivered_) {
    c.enableDelivered_ = false;
    c.OnDisable();
  }
}

void SceneTree::DestroyNow(std::unique_ptr<Node> node) {
  if (node == nullptr) return;
  std::vector<Node*> order;
  MarkDestroyed(*node, order);
  // The whole subtree is marked before any hook runs, so every node in it already counts as
  // inactive and the refresh below delivers the outstanding OnDisable calls.
  for (Node* n : order) {
    n->destroyed_ = true;
    n->destroyQueued_ = true;
  }
  // Focus is dropped directly, without calling OnFocusLost, before the subtree's hooks run.
  if (focused_ != nullptr && !focusedLife_.expired() && focused_->FocusNode().destroyed_) {
    focused_ = nullptr;
    focusedLife_.reset();
  }
  RefreshActivity(*node);
  // Starts only after the refresh has passed over the whole subtree, so an OnDestroy hook meets
  // siblings that have already had their OnDisable.
  for (Node* n : order) {
    for (std::size_t i = 0; i < n->components_.size(); ++i) {
      Component& c = *n->components_[i];
      if (c.destroyed_) continue;
      c.destroyed_ = true;
      c.OnDestroy();
    }
  }
  // All tokens expire before the first node is freed, so holders of a token see the entire subtree
  // as gone.
  for (Node* n : order) n->lifeToken_.reset();
  node.reset();
}

void SceneTree::QueueDestroy(Node& node) { destroyQueue_.push_back({&node, node.LifeToken()}); }

bool SceneTree::ApplyDestroyQueue() {
  if (destroyQueue_.empty()) return false;
  // Taken aside so that hooks can queue further destroys while this batch is walked; those wait
  // for the next round.
  auto queue = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& entry : queue) {
    // An ancestor destroyed earlier in this pass has freed it already.
    if (entry.life.expired()) continue;
    Node* node = entry.node;
    if (node->destroyed_ || node->parent_ == nullptr) continue;
    auto& siblings = node->parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto& c) { return c.get() == node; });
    if (it == siblings.end()) continue;
    // Detached from the parent before the hooks run, so they no longer find the node among its
    // siblings and may change that list freely.
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    DestroyNow(std::move(owned));
  }
  return true;
}

void SceneTree::CollectComponents(Node& node, std::vector<Component*>& out, bool activeOnly) {
  // Checking the node's own flag is enough, since the walk comes down from a root and an inactive
  // or queued node cuts off its whole subtree.
  if (activeOnly && (!node.activeSelf_ || node.destroyQueued_)) return;
  for (auto& c : node.components_) out.push_back(c.get());
  for (auto& child : node.children_) CollectComponents(*child, out, activeOnly);
}

void SceneTree::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
  std::vector<Component*> all;
  for (Node* root : {sceneRoot_.get(), persistentRoot_.get()}) {
    if (root == nullptr || root->hiddenRoot_) continue;
    CollectComponents(*root, all, false);
  }
  // Inactive and disabled components are visited too. The checks are made at each visit because an
  // earlier one may have queued a destroy.
  for (Component* c : all)
    if (!c->destroyed_ && !DestroyQueuedUpwards(*c->node_)) visit(*c);
}

void SceneTree::RunStarts(const std::vector<Component*>& components) {
  for (Component* c : components) {
    // Checked again for each component, since an earlier Start may have disabled or queued this
    // one. One skipped while inactive gets its Start in a later walk.
    if (c->started_ || !c->IsActiveAndEnabled() || DestroyQueuedUpwards(*c->node_)) continue;
    c->started_ = true;
    c->Start();
  }
}

void SceneTree::RunHook(const std::function<void(Component&)>& hook) {
  // A snapshot keeps the walk safe: components added during it start next
  // frame, and nothing is freed before ApplyStructuralChanges.
  std::vector<Component*> components;
  if (sceneRoot_ != nullptr) CollectComponents(*sceneRoot_, components, true);
  CollectComponents(*persistentRoot_, components, true);
  // Makes ApplyStructuralChanges refuse to run, which would free components that the snapshot
  // still points to.
  walking_ = true;
  RunStarts(components);
  for (Component* c : components) {
    if (!c->started_ || !c->IsActiveAndEnabled() || DestroyQueuedUpwards(*c->node_)) continue;
    hook(*c);
  }
  walking_ = false;
}

void SceneTree::Update(float deltaTime) {
  RunHook([deltaTime](Component& c) { c.Update(deltaTime); });
}

void SceneTree::FixedUpdate(float fixedDeltaTime) {
  RunHook([fixedDeltaTime](Component& c) { c.FixedUpdate(fixedDeltaTime); });
}

void SceneTree::EndFrame() {
  // Key presses last one frame, so this has to come after the hooks that read them.
  backPressed_ = false;
  lettersPressed_.clear();
}

void SceneTree::KeyLetter(char letter) {
  // A letter typed into a field is text, not a shortcut.
  if (Focused() != nullptr) return;
  // Letters are stored in lower case, and the query folds its argument the same way: 'Q' and 'q'
  // are one key. Other characters are ignored.
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return;
  if (lettersPressed_.find(letter) == std::string::npos) lettersPressed_.push_back(letter);
}

bool SceneTree::LetterPressedThisFrame(char letter) const {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  return lettersPressed_.find(letter) != std::string::npos;
}

// --- scenes ---

void SceneTree::RegisterScene(std::string name, SceneBuilder build) { scenes_[std::move(name)] = std::move(build); }

void SceneTree::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    LogError("SceneTree::LoadScene: no scene named '" + name + "' is registered (RegisterScene it first)");
    return;
  }
  // Only the latest request is kept; a second call before the structural pass replaces the first.
  queuedSceneLoad_ = name;
  sceneLoadQueued_ = true;
}

void SceneTree::LoadSceneAsync(const std::string& name) {
  if (!HasScene(name)) {
    LogError("SceneTree::LoadSceneAsync: no scene named '" + name + "' is registered (RegisterScene it first)");
    return;
  }
  pendingName_ = name;
  pendingBuildQueued_ = true;
  // A new request withdraws an earlier release, so ActivatePendingScene must be called after this,
  // not before.
  activationReleased_ = false;
}

void SceneTree::ActivatePendingScene() {
  if (pendingName_.empty()) {
    LogWarning("SceneTree::ActivatePendingScene: no scene is loading in the background");
    return;
  }
  // May be set before the scene is built; the structural pass builds first and then activates,
  // possibly within one call.
  activationReleased_ = true;
}

void SceneTree::LoadSceneNow(const std::string& name) {
  // The old scene goes first, so singletons of the new one never meet
  // their predecessors.
  DestroyNow(std::move(pendingRoot_));
  pendingName_.clear();
  // A direct load also cancels a background request that has not been built yet.
  pendingBuildQueued_ = false;
  activationReleased_ = false;
  DestroyNow(std::move(sceneRoot_));
  // The root is installed before the builder runs, so Awake hooks can already find nodes of the
  // new scene through the tree.
  sceneRoot_ = MakeRoot(name);
  currentName_ = name;
  SceneBuilder build = scenes_[name];  // a copy: the builder may register scenes
  build(*sceneRoot_);
}

void SceneTree::BuildPendingNow() {
  DestroyNow(std::move(pendingRoot_));
  pendingRoot_ = MakeRoot(pendingName_);
  // Must precede the build: components then get Awake but no OnEnable until the scene is
  // activated.
  pendingRoot_->hiddenRoot_ = true;
  SceneBuilder build = scenes_[pendingName_];
  build(*pendingRoot_);
}

void SceneTree::ActivatePendingNow() {
  std::unique_ptr<Node> incoming = std::move(pendingRoot_);
  std::string name = std::move(pendingName_);
  // The pending state is cleared before the old scene's hooks run, so a background load they
  // request is not erased.
  pendingName_.clear();
  activationReleased_ = false;
  DestroyNow(std::move(sceneRoot_));
  sceneRoot_ = std::move(incoming);
  currentName_ = name;
  // Unhiding has to come before the refresh, which then delivers the OnEnable calls held back
  // during the build.
  sceneRoot_->hiddenRoot_ = false;
  RefreshActivity(*sceneRoot_);
}

void SceneTree::ApplyStructuralChanges() {
  if (walking_ || applying_) {
    LogError("SceneTree::ApplyStructuralChanges called from inside a frame walk or a hook; it runs once per frame "
             "from the main loop");
    return;
  }
  applying_ = true;
  // Each round applies what the previous round's hooks queued and the loop ends at an empty queue;
  // anything left after the last round stays queued.
  for (int round = 0; round < kMaxDestroyRounds && ApplyDestroyQueue(); ++round) {
  }
  if (sceneLoadQueued_) {
    sceneLoadQueued_ = false;
    LoadSceneNow(queuedSceneLoad_);
  }
  if (pendingBuildQueued_) {
    pendingBuildQueued_ = false;
    BuildPendingNow();
  }
  // A release with no built scene does nothing here and stays set.
  if (activationReleased_ && pendingRoot_ != nullptr) ActivatePendingNow();
  // Drains again for destroys queued by the builders and hooks that ran during the scene changes
  // above.
  for (int round = 0; round < kMaxDestroyRounds && ApplyDestroyQueue(); ++round) {
  }
  applying_ = false;
}

}  // namespace engine
