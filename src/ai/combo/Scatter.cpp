#include "ai/combo/Scatter.h"

#include <algorithm>
#include <memory>

#include "ai/AI.h"
#include "ai/MinimumPath.h"
#include "ai/ScatterPath.h"
#include "ai/combo/IsolatedPath.h"
#include "ai/combo/QueenPath.h"
#include "ai/combo/SidePath.h"
#include "core/CircleUtils.h"
#include "core/ShareClass.h"
#include "core/Tool.h"
#include "engine/base/Random.h"

namespace AILogic {

namespace {

constexpr float kBaselineY = 3.5f;
// Striker and piece centres when they touch.
constexpr float kContactDistance = 0.65f;
// Two piece centres closer than this collide.
constexpr float kBlockingDistance = 0.56f;
// A cluster of three or more neighbours.
constexpr int kBegirtNeighbours = 3;
// Weights of the isolated paths: strong when the own lonely pieces are at
// least twice the other side's (or the other side has none).
constexpr float kIsolatedWeightStrong = 1.25f;
constexpr float kIsolatedWeightWeak = 0.4f;

bool IsOwn(const Ball& ball) { return ball.type == BallType::Queen || ball.type == BallType::Black; }

}  // namespace

void Scatter::Think() {
  paths.clear();
  Classify();
  IsolatedSearch();
  ClusterSearch();
  SideSearch();
  QueenSearch();
  AI::paths.insert(AI::paths.end(), paths.begin(), paths.end());
  // Last, so it follows the spread paths on AI::paths and draws its random
  // numbers after theirs.
  MinimumPath::AddFallback();
  paths.clear();
}

void Scatter::Classify() {
  const std::size_t count = AI::balls.size();
  correlate.assign(count, 0);
  situations.assign(count, {});
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Vector3 p = AI::balls[i]->local;
    for (std::size_t j = 0; j < count; ++j) {
      if (j != i && engine::Vector3::Distance(AI::balls[j]->local, p) < kNeighbourDistance) ++correlate[i];
    }
    std::vector<BallSituation>& list = situations[i];
    if (correlate[i] == 0) {
      list.push_back(BallSituation::Isolated);
    } else {
      list.push_back(BallSituation::Link);
      if (correlate[i] >= kBegirtNeighbours) list.push_back(BallSituation::Begirt);
    }
    if (p.y > kCushionLine || p.x < -kCushionLine || p.x > kCushionLine || p.y < -kCushionLine) {
      list.push_back(BallSituation::Side);
    }
  }
}

bool Scatter::Has(std::size_t piece, BallSituation situation) const {
  if (piece >= situations.size()) return false;
  const std::vector<BallSituation>& list = situations[piece];
  return std::find(list.begin(), list.end(), situation) != list.end();
}

std::vector<BallPtr> Scatter::GetSituationBall(BallSituation situation) const {
  std::vector<BallPtr> result;
  for (std::size_t i = 0; i < AI::balls.size(); ++i) {
    if (Has(i, situation)) result.push_back(AI::balls[i]);
  }
  return result;
}

void Scatter::IsolatedSearch() {
  std::vector<BallPtr> own;
  int other = 0;
  for (const BallPtr& ball : GetSituationBall(BallSituation::Isolated)) {
    if (IsOwn(*ball)) {
      own.push_back(ball);
    } else {
      ++other;
    }
  }
  if (own.empty()) return;
  const int ownCount = static_cast<int>(own.size());
  // Integer division on purpose: 3 against 2 is not yet "twice as many".
  IsolatedPath::_pvAngleCoe =
      (other == 0 || (ownCount - other) / other >= 1) ? kIsolatedWeightStrong : kIsolatedWeightWeak;

  engine::Random& random = engine::GameRandom();
  float best = 0.0f;
  std::shared_ptr<IsolatedPath> final;
  for (const BallPtr& piece : own) {
    const engine::Vector3 h = piece->local;
    auto path = std::make_shared<IsolatedPath>(piece);
    path->type = PathType::Scatter;
    // The piece is lonely, so no other piece is within the contact
    // distance of its centre: the shadow needs no overlap rejection.
    for (const BallPtr& blocker : AI::balls) {
      if (blocker == piece) continue;
      engine::Vector3 leftInter;
      engine::Vector3 rightInter;
      SubtractShadow(h, path->swing, blocker->local, leftInter, rightInter);
    }
    // Without a free baseline position there is no end to stand at.
    if (path->swing.lines.empty()) continue;

    const float lx = path->swing.Left();
    const float rx = path->swing.Right();
    const engine::Vector3 leftStriker(lx, kBaselineY, 0.0f);
    const engine::Vector3 rightStriker(rx, kBaselineY, 0.0f);
    auto take = [&](float angle, float x, engine::Vector3 contact) {
      best = angle;
      final = path;
      path->SetSwingPos(x);
      path->angle = angle;
      path->hitPos = contact;
    };
    auto offset = [&] { return kContactDistance * random.Range(0.2f, 0.8f); };

    const bool aboveMain = h.y > h.x;    // above the diagonal y = x
    const bool aboveAnti = h.y > -h.x;   // above the diagonal y = -x
    if (aboveMain == aboveAnti) {
      // Upper or lower quarter: push the piece sideways.
      const float a1 = engine::Vector3::Angle({1.0f, 0.0f, 0.0f}, leftStriker - h);
      const float a2 = engine::Vector3::Angle({-1.0f, 0.0f, 0.0f}, rightStriker - h);
      if (a1 > best) take(a1, lx, {h.x - offset(), h.y, h.z});
      if (a2 > best) take(a2, rx, {h.x + offset(), h.y, h.z});
    } else {
      // Left quarter from the left end, right quarter from the right end:
      // push the piece up or down the board.
      const bool left = aboveMain;
      const engine::Vector3 striker = left ? leftStriker : rightStriker;
      const float x = left ? lx : rx;
      const float a1 = engine::Vector3::Angle({0.0f, -1.0f, 0.0f}, striker - h);
      const float a2 = engine::Vector3::Angle({0.0f, 1.0f, 0.0f}, striker - h);
      if (a1 > best) take(a1, x, {h.x, h.y + offset(), h.z});
      if (a2 > best) take(a2, x, {h.x, h.y - offset(), h.z});
    }
  }
  if (final) paths.push_back(final);
}

void Scatter::ClusterSearch() {
  if (AI::holes.empty()) return;
  for (const BallPtr& piece : GetSituationBall(BallSituation::Begirt)) {
    if (!IsOwn(*piece)) continue;
    HolePtr nearest = AI::holes.front();
    for (const HolePtr& hole : AI::holes) {
      if (engine::Vector3::Distance(hole->local, piece->local) <
          engine::Vector3::Distance(nearest->local, piece->local)) {
        nearest = hole;
      }
    }
    auto path = std::make_shared<ScatterPath>(piece);
    path->type = PathType::Scatter;
    path->hitPos = piece->local + (piece->local - nearest->local).Normalized() * kContactDistance;
    paths.push_back(std::move(path));
  }
}

void Scatter::SideSearch() {
  // The pocket list runs top left, top right, bottom right, bottom left.
  if (AI::holes.size() < 4) return;
  engine::Random& random = engine::GameRandom();
  for (const BallPtr& piece : GetSituationBall(BallSituation::Side)) {
    if (!IsOwn(*piece)) continue;
    const engine::Vector3 b = piece->local;
    std::size_t first = 0;
    std::size_t second = 1;
    if (b.y > kCushionLine) {
      first = 0, second = 1;
    } else if (b.y < -kCushionLine) {
      first = 2, second = 3;
    } else if (b.x < -kCushionLine) {
      first = 0, second = 3;
    } else {
      first = 1, second = 2;
    }
    for (const std::size_t pocket : {first, second}) {
      const HolePtr& hole = AI::holes[pocket];
      const engine::Vector3 n = (b - hole->local).Normalized();
      const engine::Vector3 aim = b + n * random.Range(0.0f, kContactDistance);
      auto path = std::make_shared<SidePath>(hole, piece);
      path->type = PathType::Scatter;
      path->hitPos = aim;
      paths.push_back(path);

      for (const BallPtr& blocker : AI::balls) {
        if (blocker == piece) continue;
        const engine::Vector3 r = blocker->local;
        if (engine::Vector3::Distance(r, aim) < kBlockingDistance ||
            Tool::ProjectFunc(hole->local, b, r) < kBlockingDistance) {
          path->abandon = true;
          break;
        }
        engine::Vector3 tanA;
        engine::Vector3 tanB;
        if (!CircleUtils::CircleTangents_2(r, kContactDistance, aim, tanA, tanB)) {
          path->abandon = true;
          break;
        }
        if (CircleUtils::IsCircleInTriangle(r, kContactDistance, pLeft, pRight, aim)) {
          SubtractTangentShadow(aim, tanA, tanB, path->swing);
        }
      }
    }
  }
}

void Scatter::QueenSearch() {
  if (ShareClass::IsDiscPool()) return;
  // The queen is on the board exactly when the snapshot holds it; the path
  // keeps the snapshot's own record so it names the same piece as the lists.
  const auto found = std::find_if(AI::balls.begin(), AI::balls.end(),
                                  [](const BallPtr& ball) { return ball->type == BallType::Queen; });
  if (found == AI::balls.end()) return;
  const BallPtr queen = *found;
  const engine::Vector3 h = queen->local;
  auto path = std::make_shared<QueenPath>(queen);
  path->type = PathType::Queen;
  path->hitPos = h;
  paths.push_back(path);

  for (const BallPtr& blocker : AI::balls) {
    if (blocker->type == BallType::Queen) continue;
    // A piece overlapping the queen's centre gives zero tangent points,
    // which shadow the whole baseline below the queen: no hit is possible.
    engine::Vector3 tanA;
    engine::Vector3 tanB;
    CircleUtils::CircleTangents_2(blocker->local, kContactDistance, h, tanA, tanB);
    if (CircleUtils::IsCircleInTriangle(blocker->local, kContactDistance, pLeft, pRight, h)) {
      SubtractTangentShadow(h, tanA, tanB, path->swing);
    }
  }
}

void Scatter::SubtractTangentShadow(engine::Vector3 hitPos, engine::Vector3 a, engine::Vector3 b,
                                    Swing& swing) const {
  engine::Vector3 leftInter = pLeft;
  engine::Vector3 rightInter = pRight;
  auto cut = [&](engine::Vector3 tangent, engine::Vector3 fallback) {
    engine::Vector3 crossing;
    return Tool::GetLineIntersection(pLeft, pRight, hitPos, tangent, crossing) ? crossing : fallback;
  };
  if (hitPos.y > kBaselineY) {
    // The travel runs upwards: the tangent points below hitPos bound it.
    if (a.y < hitPos.y) leftInter = cut(a, pLeft);
    if (b.y < hitPos.y) rightInter = cut(b, pRight);
  } else {
    if (b.y > hitPos.y) leftInter = cut(b, pLeft);
    if (a.y > hitPos.y) rightInter = cut(a, pRight);
  }
  swing.Sub(leftInter.x, rightInter.x);
}

}  // namespace AILogic
