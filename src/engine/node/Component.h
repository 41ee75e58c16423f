#pragma once
// A behaviour attached to a node. The node owns it; the tree calls its
// lifecycle hooks. Game code derives from it and overrides the hooks.
//
// Order of hooks: Awake right after AddComponent; OnEnable whenever the
// component becomes active and enabled (also right after Awake when it
// already is); Start once, before its first Update or FixedUpdate; then
// Update each frame and FixedUpdate each physics step while active and
// enabled; OnDisable whenever it stops being active and enabled; OnDestroy
// once, when its node is destroyed (after OnDisable).
//
// The node is not attached yet inside the constructor: use Awake for
// anything that needs GetNode().

namespace engine {

class Node;
class SceneTree;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // The node it is attached to.
  Node& GetNode() const;
  // False only inside the constructor, before AddComponent attaches it.
  bool IsAttached() const { return node_ != nullptr; }
  // The node is active in the hierarchy and the component is enabled.
  bool IsActiveAndEnabled() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float deltaTime) { (void)deltaTime; }
  virtual void FixedUpdate(float fixedDeltaTime) { (void)fixedDeltaTime; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class SceneTree;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  // OnEnable delivered without a matching OnDisable yet; keeps the pair
  // balanced however often activity flips during one hook.
  bool enableDelivered_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
