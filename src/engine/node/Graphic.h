#pragma once
// Base of everything that paints a node's rectangle (Image, Text): a
// colour and whether the node catches the pointer.

#include <optional>

#include "engine/base/Color.h"
#include "engine/node/Component.h"
#include "engine/node/DrawList.h"
#include "engine/node/Transform2D.h"

namespace engine {

// What the tree hands a graphic while flattening itself.
struct DrawContext {
  Affine2 world;               // the node's local frame → the tree's frame
  float alpha = 1.0f;          // product of the group alphas down to the node
  std::optional<Rect> clip;    // canvas rectangle from the nearest clip mask
};

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // Off: the pointer passes through to what lies behind.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // A multiplier owned by a control (a button's pressed or disabled look),
  // kept apart from the colour that game code sets.
  Color StateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }

  virtual void AppendDrawCommands(const DrawContext& context, DrawList& list) const = 0;

 protected:
  Color DrawColor(const DrawContext& context) const {
    Color c = color_ * stateTint_;
    c.a *= context.alpha;
    return c;
  }

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
