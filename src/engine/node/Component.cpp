/*
 * Keeps a component's enabled flag and answers whether it is active, leaving the lifecycle hooks
 * to the tree.
 */
#include "engine/node/Component.h"

#include <cassert>

#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"

namespace engine {

Component::~Component() = default;

Node& Component::GetNode() const {
  assert(node_ != nullptr && "Component::GetNode() before AddComponent attached it: use Awake, not the constructor");
  return *node_;
}

bool Component::IsActiveAndEnabled() const {
  return node_ != nullptr && enabled_ && !destroyed_ && node_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment only the flag is stored; afterwards the tree is told of each change.
  if (node_ != nullptr) node_->Tree().RefreshComponent(*this);
}

}  // namespace engine
