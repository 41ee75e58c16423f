#include "ai/Search.h"

#include "core/CircleUtils.h"
#include "core/ShareClass.h"
#include "core/Tool.h"

namespace AILogic {

namespace {

constexpr float kBaselineY = 3.5f;
// Clearance of a piece around the striker's centre line.
constexpr float kContactDistance = 0.65f;
// Where a piece straddles the baseline, its shadow there is its own width
// with a margin.
constexpr float kGhostOffset = 0.655f;

}  // namespace

Search::Search() : pLeft(ShareClass::pLeftUp), pRight(ShareClass::pRightUp) {}

bool Search::CalculatedIntersection(engine::Vector3 hitPos, GoalPath& path, engine::Vector3 ballPos,
                                    engine::Vector3& leftInter, engine::Vector3& rightInter) const {
  leftInter = pLeft;
  rightInter = pRight;
  if (engine::Vector3::Distance(ballPos, hitPos) < kContactDistance) return false;
  SubtractShadow(hitPos, path.swing, ballPos, leftInter, rightInter);
  return true;
}

bool Search::CalculatedIntersection(engine::Vector3 hitPos, GoalPath& path, engine::Vector3 ballPos) const {
  engine::Vector3 leftInter;
  engine::Vector3 rightInter;
  return CalculatedIntersection(hitPos, path, ballPos, leftInter, rightInter);
}

void Search::SubtractShadow(engine::Vector3 hitPos, Swing& swing, engine::Vector3 ballPos,
                            engine::Vector3& leftInter, engine::Vector3& rightInter) const {
  leftInter = pLeft;
  rightInter = pRight;
  engine::Vector3 tanA;
  engine::Vector3 tanB;
  CircleUtils::CircleTangents_2(ballPos, kContactDistance, hitPos, tanA, tanB);
  // Every travel line from the baseline to hitPos lies inside this triangle.
  if (!CircleUtils::IsCircleInTriangle(ballPos, kContactDistance, pLeft, pRight, hitPos)) return;

  // Where the piece itself straddles the baseline.
  auto baselineCut = [&](bool first) {
    engine::Vector2 p1;
    engine::Vector2 p2;
    CircleUtils::IntersectionPoint(pLeft.XY(), pRight.XY(), ballPos.XY(), kGhostOffset, p1, p2);
    return engine::Vector3(first ? p1 : p2, 0.0f);
  };
  // Where the tangent line from hitPos meets the baseline; `fallback` when parallel.
  auto tangentCut = [&](engine::Vector3 tangent, engine::Vector3 fallback) {
    engine::Vector3 crossing;
    return Tool::GetLineIntersection(pLeft, pRight, hitPos, tangent, crossing) ? crossing : fallback;
  };

  if (hitPos.y > kBaselineY) {
    // Contact beyond the baseline: the travel runs upwards, so the tangent
    // points below hitPos bound the shadow.
    if (tanA.y < hitPos.y) leftInter = tanA.y < kBaselineY ? baselineCut(true) : tangentCut(tanA, pLeft);
    if (tanB.y < hitPos.y) rightInter = tanB.y < kBaselineY ? baselineCut(false) : tangentCut(tanB, pRight);
  } else {
    if (tanB.y > hitPos.y) leftInter = tanB.y > kBaselineY ? baselineCut(true) : tangentCut(tanB, pLeft);
    if (tanA.y > hitPos.y) rightInter = tanA.y > kBaselineY ? baselineCut(false) : tangentCut(tanA, pRight);
  }
  swing.Sub(leftInter.x, rightInter.x);
}

}  // namespace AILogic
