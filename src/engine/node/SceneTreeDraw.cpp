// Flattening the tree into draw commands and finding the node under a
// point: both walk the same layers, one front to back, the other back to
// front.
#include <algorithm>

#include "engine/node/ClipMask.h"
#include "engine/node/Graphic.h"
#include "engine/node/SceneTree.h"

namespace engine {
namespace {

// With no clip yet the result is r unchanged. Rectangles that do not overlap give a size of zero,
// never a negative one: a clip spanning x 0 to 10 and r spanning 15 to 20 give left 15, right 10
// and width 0. DrawNode relies on this to drop the subtree.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& r) {
  if (!clip) return r;
  float left = std::max(clip->x, r.x), top = std::max(clip->y, r.y);
  float right = std::min(clip->x + clip->w, r.x + r.w), bottom = std::min(clip->y + clip->h, r.y + r.h);
  return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool HasActiveClipMask(const Node& node) {
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    if (auto* mask = dynamic_cast<ClipMask*>(&node.ComponentAt(i)); mask != nullptr && mask->Enabled()) return true;
  }
  return false;
}

// A layer's own node starts from its parent's frame and opacity; the
// masks of its ancestors do not reach into it.
DrawContext LayerContext(const Node& layerRoot) {
  DrawContext context;
  if (const Node* parent = layerRoot.Parent()) {
    context.world = parent->WorldMatrix();
    context.alpha = parent->EffectiveAlpha();
  }
  return context;
}

// The context is taken by value, so what this node multiplies or clips reaches its children but
// not its siblings.
void DrawNode(const Node& node, DrawContext context, bool isLayerRoot, DrawList& list) {
  if (!node.ActiveSelf() || node.IsDestroyQueued()) return;
  // The test is whether an order is set, not its value, so a node with order 0 is also left to its
  // own layer.
  if (!isLayerRoot && node.SortingOrder()) return;  // drawn with its own layer
  context.world = context.world * node.LocalMatrix();
  context.alpha *= node.GroupAlpha();
  // Children multiply their opacity into this one, so the walk can stop here.
  if (context.alpha <= 0.0f) return;
  // The clip narrows before the graphics are appended, so a mask cuts its own node's graphics as
  // well as its children.
  if (HasActiveClipMask(node)) {
    context.clip = Intersect(context.clip, node.CanvasBounds());
    if (context.clip->w <= 0.0f || context.clip->h <= 0.0f) return;
  }
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i));
    if (graphic != nullptr && graphic->Enabled()) graphic->AppendDrawCommands(context, list);
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawNode(node.Child(i), context, false, list);
}

bool IsRaycastTarget(const Node& node) {
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i));
    if (graphic != nullptr && graphic->Enabled() && graphic->RaycastTarget()) return true;
  }
  return false;
}

// Exact reverse of DrawNode's order: last child first, and the node itself after all its children,
// so the first hit is the one drawn on top. A node that does not block raycasts takes its whole
// subtree out of the search.
Node* HitNode(Node& node, Vector2 canvasPoint, bool isLayerRoot) {
  if (!node.ActiveSelf() || node.IsDestroyQueued()) return nullptr;
  if (!isLayerRoot && node.SortingOrder()) return nullptr;
  if (!node.BlocksRaycasts()) return nullptr;
  if (HasActiveClipMask(node) && !node.CanvasBounds().Contains(canvasPoint)) return nullptr;
  // The index is unsigned, so it is tested before it is decremented: three children are visited as
  // 2, 1, 0, and none at all skips the loop.
  for (std::size_t i = node.ChildCount(); i-- > 0;)
    if (Node* hit = HitNode(node.Child(i), canvasPoint, false)) return hit;
  if (IsRaycastTarget(node) && node.ContainsCanvasPoint(canvasPoint)) return &node;
  return nullptr;
}

// Skips the root, which DrawLayers has already added. The walk continues below a sorted node, so
// sorted nodes nested in it become separate layers too.
void CollectSortedNodes(Node& node, std::vector<Node*>& out) {
  if (!node.ActiveSelf() || node.IsDestroyQueued()) return;
  if (node.Parent() != nullptr && node.SortingOrder()) out.push_back(&node);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectSortedNodes(node.Child(i), out);
}

}  // namespace

std::vector<Node*> SceneTree::DrawLayers() {
  std::vector<Node*> layers;
  for (Node* root : {sceneRoot_.get(), persistentRoot_.get()}) {
    if (root == nullptr || root->hiddenRoot_ || !root->ActiveSelf()) continue;
    layers.push_back(root);
    CollectSortedNodes(*root, layers);
  }
  // Stability keeps equal orders as collected, which puts the persistent root over the scene. A
  // scene with a node of order 5 and a persistent root with a node of order -1 sort to: -1, scene
  // root, persistent root, 5.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Node* a, const Node* b) { return a->SortingOrder().value_or(0) < b->SortingOrder().value_or(0); });
  return layers;
}

void SceneTree::BuildDrawList(DrawList& list) {
  list.clearColor = clearColor_;
  list.commands.clear();
  for (Node* layer : DrawLayers()) DrawNode(*layer, LayerContext(*layer), true, list);
}

Node* SceneTree::HitTest(Vector2 canvasPoint) {
  auto layers = DrawLayers();
  for (std::size_t i = layers.size(); i-- > 0;) {
    Node& layer = *layers[i];
    // HitNode starts at the layer and never sees its ancestors, so a parent chain that blocks no
    // raycasts has to be checked here.
    if (layer.Parent() != nullptr && !layer.Parent()->BlocksRaycastsInHierarchy()) continue;
    if (Node* hit = HitNode(layer, canvasPoint, true)) return hit;
  }
  return nullptr;
}

}  // namespace engine
