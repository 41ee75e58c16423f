#pragma once
// The retained tree of the running game: a persistent root whose nodes
// survive scene changes, and the root of the loaded scene. It runs the
// components' lifecycle, applies queued structural changes at one point of
// the frame, hit-tests and routes input, and flattens itself into a
// DrawList for the renderer.
//
// The app's frame, in order:
//   input events (PointerDown/Move/Up, TextInput, keys, BackKey)
//   FixedUpdate(step) zero or more times
//   Update(deltaTime)
//   ApplyStructuralChanges()   destroys queued nodes, loads queued scenes
//   BuildDrawList(list)        then the renderer draws it
//   EndFrame()                 clears this frame's input flags
//
// Scenes are registered by name with a function that builds the scene's
// nodes under its root. Loading replaces the current scene at the
// structural-change point: the old scene's components get OnDisable and
// OnDestroy, the new one is built. Background loading builds the scene
// hidden (components awake, nothing enabled, updated or drawn) and swaps it
// in when activation is released.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/node/DrawList.h"
#include "engine/node/Node.h"
#include "engine/node/PointerEvents.h"

namespace engine {

class SceneTree {
 public:
  using SceneBuilder = std::function<void(Node& root)>;

  SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;
  ~SceneTree();

  // Process-wide; engine::ResetProcessState() empties it (scenes, nodes, input).
  static SceneTree& Instance();

  // --- roots ---
  Node& PersistentRoot() { return *persistentRoot_; }
  // Root of the loaded scene, or nullptr before the first load.
  Node* SceneRoot() { return sceneRoot_.get(); }
  // Every live component of type T (not on a node queued for destruction)
  // in the loaded scene, then under PersistentRoot, in tree order. With
  // includeInactive false only those active and enabled.
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = true) {
    std::vector<T*> found;
    ForEachLiveComponent([&](Component& c) {
      if (!includeInactive && !c.IsActiveAndEnabled()) return;
      if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
    });
    return found;
  }
  // Path from a root: first under the scene root, then under the persistent root.
  Node* Find(const std::string& path);

  // --- scenes ---
  void RegisterScene(std::string name, SceneBuilder build);
  bool HasScene(const std::string& name) const { return scenes_.contains(name); }
  // Queued to the structural-change point. An unknown name is logged and ignored.
  void LoadScene(const std::string& name);
  // Starts building `name` hidden at the next structural-change point and
  // holds it until ActivatePendingScene(). A later request replaces an
  // earlier one that has not been activated yet.
  void LoadSceneAsync(const std::string& name);
  // The pending scene is built and waits for activation.
  bool PendingSceneReady() const { return pendingRoot_ != nullptr; }
  const std::string& PendingSceneName() const { return pendingName_; }
  // Releases the held activation: the pending scene replaces the current
  // one at the structural-change point once it is built (the same point if
  // it was still waiting to be built).
  void ActivatePendingScene();
  // Name of the loaded scene ("" before the first load).
  const std::string& CurrentSceneName() const { return currentName_; }

  // --- frame ---
  void Update(float deltaTime);
  void FixedUpdate(float fixedDeltaTime);
  void ApplyStructuralChanges();
  void EndFrame();

  // --- drawing ---
  // Replaces list.commands with the scene's and then the persistent root's
  // drawing, layer by layer.
  void BuildDrawList(DrawList& list);
  void SetClearColor(Color color) { clearColor_ = color; }

  // --- hit testing ---
  // The front-most raycast target under the canvas point, or nullptr.
  Node* HitTest(Vector2 canvasPoint);

  // --- input, fed by the app ---
  void PointerDown(Vector2 canvasPoint);
  void PointerMove(Vector2 canvasPoint);
  void PointerUp(Vector2 canvasPoint);
  void TextInput(const std::string& utf8);
  void KeyBackspace();
  void KeyEnter();
  void BackKey() { backPressed_ = true; }
  bool BackPressedThisFrame() const { return backPressed_; }
  // A letter key (a-z, any case) pressed while no text field has the focus:
  // a shortcut, such as the table's hint key.
  void KeyLetter(char letter);
  bool LetterPressedThisFrame(char letter) const;
  bool IsPointerHeld() const { return pointer_.held; }
  Vector2 PointerPosition() const { return pointer_.position; }
  // Focus for keyboard text; the previous holder gets OnFocusLost.
  void SetFocus(TextInputHandler* handler);
  void ClearFocus() { SetFocus(nullptr); }
  TextInputHandler* Focused() const;

  // Puts the tree back to its start: every node destroyed (with their
  // hooks), no scenes registered, no input state.
  void Reset();

 private:
  friend class Node;
  friend class Component;

  struct HandlerRef {
    void* handler = nullptr;
    Node* node = nullptr;
    std::weak_ptr<void> life;
    bool Alive() const { return handler != nullptr && !life.expired(); }
  };
  struct PointerState {
    bool held = false;
    Vector2 position;
    Vector2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = false;
    HandlerRef press;  // PointerUpHandler / press node
    HandlerRef click;  // PointerClickHandler
    HandlerRef drag;   // DragHandler
  };

  std::unique_ptr<Node> MakeRoot(std::string name);
  void ForEachLiveComponent(const std::function<void(Component&)>& visit);
  void CollectComponents(Node& node, std::vector<Component*>& out, bool activeOnly);
  // Starts what has not started, then runs `hook` on every started, live component.
  void RunHook(const std::function<void(Component&)>& hook);
  void RunStarts(const std::vector<Component*>& components);

  // Brings OnEnable/OnDisable of the subtree in line with activity.
  void RefreshActivity(Node& node);
  void RefreshComponent(Component& component);
  // OnDisable then OnDestroy over the subtree, then frees it.
  void DestroyNow(std::unique_ptr<Node> node);
  void QueueDestroy(Node& node);
  bool ApplyDestroyQueue();
  void LoadSceneNow(const std::string& name);
  void ActivatePendingNow();
  void BuildPendingNow();

  // Roots of the drawing layers, back to front: the scene, the persistent
  // root, and every active node with a sorting order, stably sorted by order.
  std::vector<Node*> DrawLayers();

  template <class Handler>
  HandlerRef FindHandler(Node* from);
  PointerEvent MakeEvent(const HandlerRef& target, Vector2 canvasPoint, Vector2 delta, Node* hit) const;

  std::unique_ptr<Node> persistentRoot_;
  std::unique_ptr<Node> sceneRoot_;
  std::string currentName_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;

  struct QueuedDestroy {
    Node* node;
    std::weak_ptr<void> life;
  };
  std::vector<QueuedDestroy> destroyQueue_;
  std::string queuedSceneLoad_;
  bool sceneLoadQueued_ = false;
  std::string pendingName_;
  std::unique_ptr<Node> pendingRoot_;
  bool pendingBuildQueued_ = false;
  bool activationReleased_ = false;
  bool applying_ = false;
  bool walking_ = false;  // inside Update/FixedUpdate: nodes must not be freed

  Color clearColor_ = Color::Black();

  PointerState pointer_;
  TextInputHandler* focused_ = nullptr;
  std::weak_ptr<void> focusedLife_;
  bool backPressed_ = false;
  std::string lettersPressed_;  // this frame's, lower case
};

}  // namespace engine
