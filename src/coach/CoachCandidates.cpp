/*
 * Turns a board into an ordered list of shots for the search in Coach.cpp, which plays them from
 * the front until its budget or the list ends, so the order decides what is tried at all.
 * CoachCandidates gathers aimed pots and plain directions from each free striker spot, sorts only
 * the pots by a geometric guess, then merges the two. Pieces blocking the path do not lower that
 * guess; playing the shot shows their effect. CoachNeighbours later supplies variations around the
 * best results.
 */
#include "coach/CoachCandidates.h"

#include <algorithm>
#include <cmath>

#include "coach/CoachRules.h"
#include "coach/CoachTable.h"
#include "core/ShareClass.h"
#include "game/table/TablePhysics.h"

namespace tp = table_physics;

namespace {

constexpr int kSpots = 11;
constexpr float kPotPowers[] = {0.45f, 0.65f, 0.9f};
constexpr float kSpreadPowers[] = {0.4f, 0.7f, 1.0f};
constexpr int kSpreadDirections = 18;
// Cuts finer than this rarely drop.
constexpr float kMaxCutCos = 0.3f;

// The prior only orders the pots and is dropped from the returned list; a spread shot's 0 is never
// compared with it.
struct Ranked {
  CoachCandidate candidate;
  float prior;
};

bool SpotFree(const CoachBoard& board, engine::Vector2 spot) {
  const float clearance = tp::kPieceRadius + tp::kStrikerRadius;
  for (const CoachPiece& piece : board.pieces)
    if ((piece.position - spot).SqrMagnitude() < clearance * clearance) return false;
  return true;
}

}  // namespace

std::vector<CoachCandidate> CoachCandidates(const CoachBoard& board, std::uint64_t seed) {
  // A splitmix64 step: any seed spreads over the whole spacing.
  std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // The top 24 bits, which a float holds exactly, become a fraction of one spot spacing.
  const float shift = static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24) - 0.5f;  // -0.5..0.5
  const float y = board.moverIsBottom ? -CoachTable::kBaselineY : CoachTable::kBaselineY;
  const float forward = board.moverIsBottom ? 1.0f : -1.0f;
  const float half = ShareClass::pRightUp.x;
  std::vector<Ranked> pots;
  std::vector<Ranked> spread;
  for (int s = 0; s < kSpots; ++s) {
    const float gap = 2.0f * half / static_cast<float>(kSpots - 1);
    const float x = std::clamp(-half + gap * (static_cast<float>(s) + shift), -half, half);
    const engine::Vector2 spot{x, y};
    // A blocked spot yields no shots of either kind; with every spot blocked the list is empty and
    // the search ends with "No shot found".
    if (!SpotFree(board, spot)) continue;
    for (const CoachPiece& piece : board.pieces) {
      if (!CoachCountsForMover(board, piece.type)) continue;
      for (const engine::Vector3& hole3 : ShareClass::HolesPos) {
        const engine::Vector2 hole = hole3.XY();
        const engine::Vector2 toHole = hole - piece.position;
        const float holeDistance = toHole.Magnitude();
        if (holeDistance < 1e-3f) continue;
        const engine::Vector2 line = toHole / holeDistance;
        // The striker's centre at contact: one sum of radii from the piece, on the side away from
        // the pocket.
        const engine::Vector2 ghost = piece.position - line * (tp::kPieceRadius + tp::kStrikerRadius);
        const engine::Vector2 aim = ghost - spot;
        const float aimLength = aim.Magnitude();
        if (aimLength < 1e-3f) continue;
        const engine::Vector2 direction = aim / aimLength;
        // A cut the piece can still take. Backward shots count too (the
        // slingshot aims any way): a piece left behind the baseline has no
        // other direct pot.
        const float cut = direction.x * line.x + direction.y * line.y;
        // This also keeps the division by cut below clear of zero and negative values.
        if (cut < kMaxCutCos) continue;
        const float prior = cut * 4.0f - 0.15f * (aimLength + holeDistance);
        for (float power : kPotPowers) {
          // Longer shots want more power first.
          const float wanted = std::clamp(0.25f + 0.07f * (aimLength + holeDistance / cut), 0.3f, 1.0f);
          // With aimLength 3, holeDistance 2 and cut 0.5, wanted is 0.74 and the prior 1.25, so
          // power 0.65 ranks first of the three at 1.16.
          pots.push_back({{x, direction, power}, prior - std::fabs(power - wanted)});
        }
      }
    }
    for (int d = 0; d < kSpreadDirections; ++d) {
      // All round: backward too, for the pieces behind the baseline.
      const float angle = 0.2f + 5.9f * static_cast<float>(d) / static_cast<float>(kSpreadDirections - 1);
      const engine::Vector2 direction{std::cos(angle), std::sin(angle) * forward};
      for (float power : kSpreadPowers) spread.push_back({{x, direction, power}, 0.0f});
    }
  }
  // Stable, so pots with equal priors keep their generation order.
  std::stable_sort(pots.begin(), pots.end(), [](const Ranked& a, const Ranked& b) { return a.prior > b.prior; });
  std::vector<CoachCandidate> out;
  out.reserve(pots.size() + spread.size());
  // Pots and the spread interleaved after the best pots, so that a short
  // budget still tries some of each.
  std::size_t p = 0;
  std::size_t q = 0;
  const std::size_t head = std::min<std::size_t>(pots.size(), 60);
  for (; p < head; ++p) out.push_back(pots[p].candidate);
  // Three pots to one spread shot; once either list runs out, the other fills the rest.
  while (p < pots.size() || q < spread.size()) {
    for (int i = 0; i < 3 && p < pots.size(); ++i) out.push_back(pots[p++].candidate);
    if (q < spread.size()) out.push_back(spread[q++].candidate);
  }
  return out;
}

std::vector<CoachCandidate> CoachNeighbours(const CoachCandidate& around, float aimStep, float powerStep) {
  std::vector<CoachCandidate> out;
  out.reserve(4);
  for (const float turn : {aimStep, -aimStep}) {
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const engine::Vector2 d = around.direction;
    out.push_back({around.strikerX, engine::Vector2{d.x * c - d.y * s, d.x * s + d.y * c}, around.power});
  }
  for (const float change : {powerStep, -powerStep}) {
    const float power = std::clamp(around.power + change, 0.2f, 1.0f);
    // At a limit the clamp gives back the same power, which would replay the shot already scored:
    // from 1.0, only 0.9 is added.
    if (power != around.power) out.push_back({around.strikerX, around.direction, power});
  }
  return out;
}
