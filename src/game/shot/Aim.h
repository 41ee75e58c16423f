#pragma once
// The aiming display: an arrow from the handle in the direction of the
// shot, a power disc, a bar and the aim line. Its power (localScale, 0..1)
// drives every part; below the minimum shot power nothing shows, so the
// player sees at once that a release there would not strike.
//
// Built by ShotInput as a child of the board's piece root (board units); the
// node sits on the handle and turns with the aim. Children of `node`
// ("Display"): "Bg", "Black", "Arrow", "White", "Ghost".
//
// The aim line keeps its length rule (the striker's aim level) but ends
// where the striker would first touch a piece or reach the frame
// (guide_geometry::Trace); a ghost striker outline marks that contact.

#include <functional>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/node/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class Aim : public engine::Component {
 public:
  static constexpr float kShowPower = 0.3f;

  engine::Node* node = nullptr;  // shown while the power is at least 0.3
  engine::Image* bg = nullptr;   // its scale is the power
  engine::Image* arrow = nullptr;
  engine::Image* white = nullptr;  // the aim line
  engine::Image* black = nullptr;  // the power bar
  engine::Image* ghost = nullptr;  // the striker outline at its first contact

  // The centres of the pieces on the board, in the same frame as the handle
  // (board units); without it the guide runs its full length.
  std::function<std::vector<engine::Vector2>()> piecePositions;

  // The arrow's look, which a shader would take as "_Width" and "_ColorRed":
  // the arrow's relative width and how much of it stays white.
  float arrowWidth = 0.15f;
  float arrowColorRed = 0.7f;

  // The power, clamped to [0, 1], laid out over the parts.
  float localScale() const;
  void SetLocalScale(float value);
  // The direction from the handle to the pointer (the rotation applied to (0, -1)).
  engine::Vector2 Dir() const;

  // Puts the display on the handle, turned by `degrees`.
  void Place(engine::Vector3 handle, float degrees);
  // The aim line's length follows the aim level of the player's striker record `index`.
  void SetProperty(int index);
  float AimLineLength() const;
  // The part of the aim line drawn, 0..1 of its length.
  float GuideShown() const;
  // Fits the guide and the ghost to the pieces around the current aim.
  void RefreshGuide();
  void Show();
  void Hide();  // also power 0

 protected:
  void Awake() override;

 private:
  float power_ = 0.0f;
};
