/*
 * Builds tweens for common node and graphic properties. Each function wraps a getter and a setter
 * in lambdas, passes them to To with the end value and duration, links the tween to a node's life
 * token and returns it for further setup. The functions keep no state of their own, and two tweens
 * on the same property both write to it.
 */
#include "engine/scene/NodeTweens.h"

#include "engine/node/Graphic.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"

namespace engine {

// The tweens capture raw pointers: the link to the node's life token kills
// them before the node's memory can go, because nodes are only destroyed at
// the structural-change point and the tween manager checks links first.

Vector2TweenPtr DOLocalMove(Node& node, Vector2 to, float duration) {
  // Captured by value as a pointer; capturing the reference parameter would tie the lambdas to
  // this call's scope.
  Node* n = &node;
  auto t = To<Vector2>([n] { return n->LocalPosition(); }, [n](Vector2 v) { n->SetLocalPosition(v); }, to, duration);
  t->SetLink(node.LifeToken());
  return t;
}

FloatTweenPtr DOLocalMoveX(Node& node, float to, float duration) {
  Node* n = &node;
  // Only x is tweened. The setter reads the current y at each write, so a DOLocalMoveY can run on
  // the same node at the same time; a DOLocalMove would compete for x.
  auto t = To<float>([n] { return n->LocalPosition().x; },
                     [n](float x) { n->SetLocalPosition({x, n->LocalPosition().y}); }, to, duration);
  t->SetLink(node.LifeToken());
  return t;
}

FloatTweenPtr DOLocalMoveY(Node& node, float to, float duration) {
  Node* n = &node;
  auto t = To<float>([n] { return n->LocalPosition().y; },
                     [n](float y) { n->SetLocalPosition({n->LocalPosition().x, y}); }, to, duration);
  t->SetLink(node.LifeToken());
  return t;
}

Vector2TweenPtr DOScale(Node& node, Vector2 to, float duration) {
  Node* n = &node;
  auto t = To<Vector2>([n] { return n->LocalScale(); }, [n](Vector2 v) { n->SetLocalScale(v); }, to, duration);
  t->SetLink(node.LifeToken());
  return t;
}

// The angle is an end value, not an amount to add: with degrees 90, a node at 30 is headed for 90,
// not 120.
FloatTweenPtr DOLocalRotate(Node& node, float degrees, float duration) {
  Node* n = &node;
  auto t = To<float>([n] { return n->LocalRotation(); }, [n](float d) { n->SetLocalRotation(d); }, degrees, duration);
  t->SetLink(node.LifeToken());
  return t;
}

// Works on the node's group alpha and leaves the colours of its graphics alone, unlike the Graphic
// overload below.
FloatTweenPtr DOFade(Node& node, float to, float duration) {
  Node* n = &node;
  auto t = To<float>([n] { return n->GroupAlpha(); }, [n](float a) { n->SetGroupAlpha(a); }, to, duration);
  t->SetLink(node.LifeToken());
  return t;
}

ColorTweenPtr DOColor(Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  auto t = To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to, duration);
  // A graphic has no token of its own here, so the tween is tied to the node that carries it.
  t->SetLink(graphic.GetNode().LifeToken());
  return t;
}

// Writes alpha alone, so the colour can be changed by other code meanwhile. DOColor sets alpha too
// and would compete with this.
FloatTweenPtr DOFade(Graphic& graphic, float to, float duration) {
  Graphic* g = &graphic;
  auto t = To<float>([g] { return g->GetColor().a; }, [g](float a) { g->SetAlpha(a); }, to, duration);
  t->SetLink(graphic.GetNode().LifeToken());
  return t;
}

FloatTweenPtr DOFillAmount(Image& image, float to, float duration) {
  Image* i = &image;
  auto t = To<float>([i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, to, duration);
  t->SetLink(image.GetNode().LifeToken());
  return t;
}

// Tweens a free number instead of a node property; owner serves only to bound the tween's life.
FloatTweenPtr DOValue(Node& owner, float from, float to, float duration, std::function<void(float)> apply) {
  // Shared by both lambdas, so the number outlives this call and the getter returns whatever the
  // setter stored last, starting with from.
  auto value = std::make_shared<float>(from);
  auto t = To<float>([value] { return *value; },
                     [value, apply = std::move(apply)](float v) {
                       *value = v;
                       // An empty function is allowed: the value still advances, and calling it
                       // would throw bad_function_call.
                       if (apply) apply(v);
                     },
                     to, duration);
  t->SetLink(owner.LifeToken());
  return t;
}

}  // namespace engine
