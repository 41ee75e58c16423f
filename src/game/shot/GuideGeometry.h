#pragma once
// How far the aiming guide may honestly run: from the handle along the shot
// direction until the striker would first touch a piece (centres 0.65
// apart: striker radius 0.37 + piece radius 0.28), or its centre reaches
// the frame (the cushion lines less the striker's radius), or the guide's
// own length ends. Pure geometry in board units; the aim display draws what
// this returns.

#include <span>

#include "engine/base/Vector.h"
#include "game/table/TablePhysics.h"

namespace guide_geometry {

enum class GuideEnd {
  Length,  // nothing in the way within the guide's length
  Piece,   // the striker touches a piece first
  Frame,   // the striker reaches the frame first
};

struct GuideReach {
  GuideEnd end = GuideEnd::Length;
  float distance = 0.0f;         // from the handle's centre along the direction
  engine::Vector2 strikerAt;     // the striker's centre there
  int piece = -1;                // index into the pieces for GuideEnd::Piece
};

// Where the striker's centre stops inside the frame.
inline constexpr float kStrikerLimitX = table_physics::kCushionX - table_physics::kStrikerRadius;  // ±4.725
inline constexpr float kStrikerLimitBottom = table_physics::kCushionBottom + table_physics::kStrikerRadius;
inline constexpr float kStrikerLimitTop = table_physics::kCushionTop - table_physics::kStrikerRadius;  // 4.695
inline constexpr float kContactDistance = table_physics::kStrikerRadius + table_physics::kPieceRadius;  // 0.65

// `dir` need not be unit length (zero gives the handle itself); `length` is
// how far the guide reaches when nothing is in the way.
GuideReach Trace(engine::Vector2 from, engine::Vector2 dir, float length, std::span<const engine::Vector2> pieces);

}  // namespace guide_geometry
