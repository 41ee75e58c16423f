#pragma once
// The physical values of the table, in board units, kilograms of our own
// scale and seconds. docs/physics.md explains each choice.

namespace table_physics {

// Seconds per physics step; the friction step assumes it.
inline constexpr float kStep = 0.02f;

inline constexpr float kPieceRadius = 0.28f;
inline constexpr float kStrikerRadius = 0.37f;

// The shot impulse (29 × power × force factor, applied over one step) gives
// the striker about 23 units/s at full power with this mass; the pieces are
// half as heavy, so a full hit sends a piece off faster than the striker.
inline constexpr float kStrikerMass = 0.025f;
inline constexpr float kPieceMass = 0.0125f;

inline constexpr float kPieceRestitution = 0.8f;
// The table's world lets this value decide cushion contacts; Box2D alone
// would take the livelier piece value.
inline constexpr float kCushionRestitution = 0.65f;
// Rebounds happen down to slow taps, as on a real frame.
inline constexpr float kRestitutionThreshold = 0.2f;
inline constexpr float kPieceFriction = 0.08f;
inline constexpr float kCushionFriction = 0.1f;
// Spin fades within a second or two; linear speed is the friction step's job.
inline constexpr float kAngularDamping = 2.0f;

// Cushion lines: where a resting piece or striker centre meets its limit.
inline constexpr float kCushionX = 5.095f;
inline constexpr float kCushionBottom = -5.095f;
inline constexpr float kCushionTop = 5.065f;

// A disc counts as pocketed once it overlaps this circle around the pocket
// centre: a piece's centre within 0.38 of the pocket, inside the visible
// hole (radius 0.45); the larger striker's within 0.47, about at the rim.
inline constexpr float kPocketSensorRadius = 0.1f;

}  // namespace table_physics
