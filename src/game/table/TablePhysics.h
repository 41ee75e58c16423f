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

// A piece counts as pocketed once its disc overlaps this circle around the
// pocket centre: with the piece radius that is a centre within 0.48 of the
// pocket, about over the visible hole (radius 0.45).
inline constexpr float kPocketSensorRadius = 0.2f;

}  // namespace table_physics
