/*
 * Implements the hierarchy, the geometry and the inherited flags of a scene node. World
 * transforms, opacity and activity are not cached: each query walks the parent links, so a change
 * to an ancestor shows in the next query. Changes that components must hear about, such as
 * activation and destruction, are handed to the owning tree, which runs the hooks.
 */
#include "engine/node/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/base/Log.h"
#include "engine/node/SceneTree.h"

namespace engine {

Node::Node(SceneTree& tree, Node* parent, std::string name) : tree_(&tree), parent_(parent), name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string name) {
  children_.push_back(std::unique_ptr<Node>(new Node(*tree_, this, std::move(name))));
  return *children_.back();
}

Node& Node::Child(std::size_t index) const {
  assert(index < children_.size() && "Node::Child: index out of range; check ChildCount() first");
  return *children_[index];
}

Node* Node::Find(const std::string& path) {
  Node* current = this;
  std::size_t start = 0;
  while (current != nullptr && start < path.size()) {
    std::size_t slash = path.find('/', start);
    std::size_t end = slash == std::string::npos ? path.size() : slash;
    std::string_view step(path.data() + start, end - start);
    Node* next = nullptr;
    if (step.empty()) {
      next = current;  // tolerate "A//B" and a trailing slash
    } else {
      // Takes the first child with this name and does not backtrack: if that one lacks the next
      // step, a later sibling of the same name is not tried. Children only queued for destruction
      // are still found.
      for (auto& child : current->children_) {
        if (!child->destroyed_ && child->name_ == step) {
          next = child.get();
          break;
        }
      }
    }
    current = next;
    start = end + 1;
  }
  return current;
}

std::string Node::Path() const {
  if (parent_ == nullptr) return name_;
  std::string path = name_;
  // Stops before the root, whose name is left out, so the result can be passed to Find on that
  // root. A root itself returns its own name.
  for (const Node* n = parent_; n != nullptr && n->parent_ != nullptr; n = n->parent_) path = n->name_ + "/" + path;
  return path;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* n = this; n != nullptr; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

int Node::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  int from = SiblingIndex();
  // The index is the final position, counted after the node is taken out: moving A to 2 in A B C D
  // gives B C D, then B C A D.
  int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  auto owned = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(owned));
}

void Node::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void Node::Destroy() {
  if (parent_ == nullptr) {
    LogError("Node::Destroy on root '" + name_ + "' ignored: load another scene to replace a scene root");
    return;
  }
  if (destroyQueued_ || destroyed_) return;
  // Set at once although the node lives on, so a second Destroy is not queued and frame walks skip
  // the subtree from now on.
  destroyQueued_ = true;
  tree_->QueueDestroy(*this);
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (!n->activeSelf_ || n->destroyed_) return false;
    if (n->parent_ == nullptr && n->hiddenRoot_) return false;
  }
  return true;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Runs after the flag is stored, because the tree works out each component's activity from the
  // nodes' current flags.
  tree_->RefreshActivity(*this);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner is set and the component stored before Awake, so the hook can already reach its node
  // and find itself there. Awake runs even on an inactive node; OnEnable follows only if the
  // component is active.
  c.node_ = this;
  components_.push_back(std::move(component));
  c.Awake();
  if (!c.destroyed_) tree_->RefreshComponent(c);
}

// With size 100 × 100 and pivot (0.5, 0.5) this is {-50, -50, 100, 100}; pivot (0, 0) puts the
// bottom-left corner at the origin.
Rect Node::LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

Affine2 Node::WorldMatrix() const {
  Affine2 m = LocalMatrix();
  // Each ancestor is multiplied on the left, so a point passes through the node's own matrix first
  // and the root's last.
  for (const Node* n = parent_; n != nullptr; n = n->parent_) m = n->LocalMatrix() * m;
  return m;
}

Vector2 Node::WorldPosition() const {
  if (parent_ == nullptr) return localPosition_;
  // The local position is expressed in the parent's frame, so the node's own scale and rotation
  // play no part.
  return parent_->WorldMatrix().Apply(localPosition_);
}

void Node::SetWorldPosition(Vector2 world) {
  localPosition_ = parent_ == nullptr ? world : parent_->WorldMatrix().Inverse().Apply(world);
}

Rect Node::CanvasBounds() const {
  Affine2 m = WorldMatrix();
  Rect r = LocalRect();
  Vector2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  // All four corners are needed because rotation can make any of them the extreme one: a 100 × 100
  // square turned by 45 degrees covers about 141 × 141.
  for (Vector2 corner : corners) {
    Vector2 p = CanvasFromWorld(m.Apply(corner));
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool Node::ContainsCanvasPoint(Vector2 canvas) const {
  Affine2 m = WorldMatrix();
  // A node scaled to zero on an axis has no inverse matrix, so it is treated as containing no
  // point.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  Vector2 local = m.Inverse().Apply(WorldFromCanvas(canvas));
  Rect r = LocalRect();
  return local.x >= r.x && local.x <= r.x + r.w && local.y >= r.y && local.y <= r.y + r.h;
}

float Node::EffectiveAlpha() const {
  float alpha = 1.0f;
  for (const Node* n = this; n != nullptr; n = n->parent_) alpha *= n->groupAlpha_;
  return alpha;
}

bool Node::BlocksRaycastsInHierarchy() const {
  for (const Node* n = this; n != nullptr; n = n->parent_)
    if (!n->blocksRaycasts_) return false;
  return true;
}

bool Node::InteractableInHierarchy() const {
  for (const Node* n = this; n != nullptr; n = n->parent_)
    if (!n->interactable_) return false;
  return true;
}

}  // namespace engine
