#pragma once
// One element of the retained scene tree: a name, a transform in layout
// units, an active flag, an opacity group, an optional drawing layer, the
// children it owns and the components attached to it.
//
// Nodes are made only by their parent (AddChild) or by the tree (roots);
// the parent owns its children. Destroy() is queued and applied at the
// tree's structural-change point, so a node may destroy itself from its own
// handler; until then it stays valid. Hold a LifeToken() to notice
// afterwards that it is gone.
//
// Transform: LocalPosition is the node's pivot point relative to its
// parent's pivot point, y up, in layout units; Size is the node's
// rectangle, placed around the pivot by Pivot (0..1 on each axis, 0.5,0.5 =
// centred); LocalScale and LocalRotation (degrees, counter-clockwise) act
// about the pivot and carry to the children.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/node/Component.h"
#include "engine/node/DrawList.h"
#include "engine/node/Transform2D.h"

namespace engine {

class SceneTree;

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  // --- identity and hierarchy ---
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  SceneTree& Tree() const { return *tree_; }
  Node* Parent() const { return parent_; }
  // The tree owns the new node; it is appended as the last (front-most) child.
  Node& AddChild(std::string name);
  std::size_t ChildCount() const { return children_.size(); }
  Node& Child(std::size_t index) const;
  // "A/B/C" relative to this node (first match at each step); nullptr when
  // any step is missing. An empty path is this node.
  Node* Find(const std::string& path);
  // The path from the scene or persistent root ("Canvas/Splash/Logo"), for messages.
  std::string Path() const;
  bool IsDescendantOf(const Node& ancestor) const;

  // Children are drawn in order: the last child is in front.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Queued; applied at the tree's structural-change point. Roots cannot be destroyed.
  void Destroy();
  bool IsDestroyQueued() const { return destroyQueued_; }
  // Expires when the node is destroyed.
  std::weak_ptr<void> LifeToken() const { return lifeToken_; }

  // --- activity ---
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    AttachComponent(std::move(owned));
    return component;
  }
  // First live component of type T (dynamic_cast), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  // This node first, then its descendants in tree order.
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  // This node first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n != nullptr; n = n->parent_)
      if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  std::size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(std::size_t index) const { return *components_[index]; }

  // --- transform (layout units, y up) ---
  Vector2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector2 position) { localPosition_ = position; }
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }
  Vector2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector2 scale) { localScale_ = scale; }
  void SetLocalScale(float uniform) { localScale_ = {uniform, uniform}; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }

  // The node's rectangle in its own frame (the pivot at the origin).
  Rect LocalRect() const;  // x, y = bottom-left corner (y up here), w, h = Size
  // Local frame → the parent's frame, and → the tree's frame (canvas centre, y up).
  Affine2 LocalMatrix() const { return Affine2::Compose(localPosition_, localRotation_, localScale_); }
  Affine2 WorldMatrix() const;
  Vector2 WorldPosition() const;
  void SetWorldPosition(Vector2 world);
  Vector2 LossyScale() const { return WorldMatrix().Scale(); }
  float WorldRotation() const { return WorldMatrix().RotationDegrees(); }
  // Canvas coordinates: top-left origin, y down, 1080 × 1920.
  Vector2 CanvasPosition() const { return CanvasFromWorld(WorldPosition()); }
  Vector2 LocalToCanvas(Vector2 local) const { return CanvasFromWorld(WorldMatrix().Apply(local)); }
  Vector2 CanvasToLocal(Vector2 canvas) const { return WorldMatrix().Inverse().Apply(WorldFromCanvas(canvas)); }
  // The axis-aligned canvas rectangle that covers the node's rectangle.
  Rect CanvasBounds() const;
  bool ContainsCanvasPoint(Vector2 canvas) const;

  // --- opacity group (multiplies through the subtree) ---
  float GroupAlpha() const { return groupAlpha_; }
  void SetGroupAlpha(float alpha) { groupAlpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Product of the group alphas from the root down to this node.
  float EffectiveAlpha() const;
  // Every group from the root down lets input through / is interactable.
  bool BlocksRaycastsInHierarchy() const;
  bool InteractableInHierarchy() const;

  // --- drawing layer ---
  // A node with a sorting order is drawn, and hit-tested, in a layer of its
  // own above (or below, when negative) the normal tree, which is layer 0.
  // Layers of equal order keep tree order. Such a layer is not clipped by
  // the clip masks of its ancestors.
  std::optional<int> SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  void ClearSortingOrder() { sortingOrder_.reset(); }

 private:
  friend class SceneTree;

  Node(SceneTree& tree, Node* parent, std::string name);
  void AttachComponent(std::unique_ptr<Component> component);

  SceneTree* tree_;
  Node* parent_;
  std::string name_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);

  Vector2 localPosition_;
  Vector2 size_{100.0f, 100.0f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 localScale_{1.0f, 1.0f};
  float localRotation_ = 0.0f;

  float groupAlpha_ = 1.0f;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
  std::optional<int> sortingOrder_;

  bool activeSelf_ = true;
  // Roots only: a root that is not shown (a scene built in the background)
  // keeps its whole subtree inactive.
  bool hiddenRoot_ = false;
  bool destroyQueued_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
