#pragma once
// Moving a node along a sampled path (GUIBezierPathTool) over a time:
// the node travels the polyline at an even speed along its length, shaped
// by the tween's easing. Points are in the node's parent space.

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/NodeTweens.h"

namespace path_motion {

// The tween dies with the node. Set its ease (or curve) on the result.
engine::FloatTweenPtr MoveAlongPath(engine::Node& node, std::vector<engine::Vector2> path, float duration);

// The point at `fraction` (0..1) of the polyline's length.
engine::Vector2 PointAt(const std::vector<engine::Vector2>& path, float fraction);

// The three anchors of a flight from `start` to `target`: the bend lies
// halfway between the corner (target x, start y) and the middle of the
// flight, moved by `offset` times the flight's length (the callers draw x
// and y of the offset at random to spread a stream of coins).
std::vector<engine::Vector2> FlightAnchors(engine::Vector2 start, engine::Vector2 target, engine::Vector2 offset);
// As FlightAnchors, bending around the point halfway between `pivot` and
// the middle of the flight (the matching screen's coins bend round the
// screen's centre).
std::vector<engine::Vector2> FlightAnchorsAround(engine::Vector2 start, engine::Vector2 target, engine::Vector2 pivot,
                                                 engine::Vector2 offset);

// `local` of `from`'s space in the space of `to` (its children's positions).
engine::Vector2 ToLocalOf(const engine::Node& from, engine::Vector2 local, const engine::Node& to);

}  // namespace path_motion
