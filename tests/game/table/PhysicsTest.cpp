// The table's physics: pockets, the break, cushions that hold the striker,
// and the contact sounds.

#include <cmath>
#include <algorithm>
#include <map>

#include "TableFixture.h"
#include "core/EventCallback.h"
#include "engine/node/Node.h"
#include "game/TableSound.h"
#include "game/table/TablePhysics.h"

namespace {

class PhysicsTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    EventManager::StartListening(table_events::kGoal, EventCallback<Ball*, Hole*>(this, "goals", [this](Ball* b, Hole* h) {
                                   goals_.push_back({b, h});
                                 }));
  }
  bool InsideField(const Ball& b) const {
    const engine::Vector3 p = b.LocalPosition();
    const float r = b.Radius() - 0.28f;  // the striker's limits are 0.09 tighter
    constexpr float kSlack = 0.02f;       // Box2D lets a contact sink in by its linear slop
    return p.x >= ShareClass::CarromLimitXMin + r - kSlack && p.x <= ShareClass::CarromLimitXMax - r + kSlack &&
           p.y >= ShareClass::CarromLimitYMin + r - kSlack && p.y <= ShareClass::CarromLimitYMax - r + kSlack;
  }
  std::vector<GoalBall> goals_;
};

TEST_F(PhysicsTest, PieceRollingIntoAPocketIsReportedOnceAndStops) {
  // Each pocket, reached along the diagonal from the centre.
  for (int pocket = 0; pocket < 4; ++pocket) {
    SCOPED_TRACE(pocket);
    goals_.clear();
    const engine::Vector2 target = ShareClass::HolesPos[static_cast<std::size_t>(pocket)].XY();
    board().Init({{BallType::White, engine::Vector3(target * 0.5f, 0.0f)}}, GameConfig::CuePos);
    Ball* puck = GameLogic::balls.front();
    puck->SetVelocity(target.Normalized() * 10.0f);
    RunToRest();
    ASSERT_EQ(goals_.size(), 1u);
    EXPECT_EQ(goals_[0].ball, puck);
    EXPECT_EQ(goals_[0].hole->index, pocket);
    EXPECT_EQ(goals_[0].hole, GameLogic::holes[static_cast<std::size_t>(pocket)]);
    EXPECT_FALSE(puck->ColliderEnabled()) << "a pocketed piece leaves play at once";
  }
}

TEST_F(PhysicsTest, StraightShotAlongTheCushionStopsShortOrDrops) {
  // A slow piece dies before the pocket; nothing is reported.
  board().Init({{BallType::Black, {0.0f, 4.7f, 0.0f}}}, GameConfig::CuePos);
  GameLogic::balls.front()->SetVelocity({2.0f, 0.0f});
  RunToRest();
  EXPECT_TRUE(goals_.empty());
  EXPECT_LT(GameLogic::balls.front()->LocalPosition().x, 2.0f);
}

TEST_F(PhysicsTest, TheFrameTakesMoreOutOfAPieceThanTheLivelierPieceValue) {
  // Square at the right cushion: the rebound keeps the frame's share of the
  // speed, not the pieces' (Box2D alone would take the larger of the two).
  board().Init({{BallType::Black, {3.8f, 0.0f, 0.0f}}}, GameConfig::CuePos);
  Ball& puck = *GameLogic::balls.front();
  puck.SetVelocity({6.0f, 0.0f});
  float before = 0.0f;
  for (int step = 0; step < 50 && puck.Velocity().x > 0.0f; ++step) {
    before = puck.Velocity().x;
    world().Step();
  }
  ASSERT_LT(puck.Velocity().x, 0.0f) << "the piece never reached the cushion";
  // One friction step (0.2) comes off before the contact is solved.
  const float ratio = -puck.Velocity().x / (before - 0.2f);
  EXPECT_NEAR(ratio, table_physics::kCushionRestitution, 0.05f);
}

TEST_F(PhysicsTest, AFullPowerStrikerSkimmingAPieceMovesIt) {
  // Its line passes the piece 0.01 inside the two radii (0.65).
  for (float piecesX : {0.0f, 0.13f, 0.27f, 0.41f, 0.55f}) {
    SCOPED_TRACE(piecesX);
    board().Init({{BallType::Black, {piecesX, 0.64f - 3.5f, 0.0f}}}, GameConfig::CuePos);
    GameLogic::cue->SetLocalPosition({-3.0f, -3.5f, 0.0f});
    Strike({-3.0f, -3.5f}, {1.0f, 0.0f}, 1.1f);
    RunToRest();
    const engine::Vector3 p = GameLogic::balls.front()->LocalPosition();
    EXPECT_GT(std::hypot(p.x - piecesX, p.y - (0.64f - 3.5f)), 0.001f) << "the striker passed without a touch";
  }
}

TEST_F(PhysicsTest, FullPowerBreakScattersAndSettlesWithinEightSeconds) {
  for (Mode mode : {Mode::Carrom, Mode::DiscPool}) {
    SCOPED_TRACE(ModeName(mode));
    ShareClass::mode = mode;
    board().Init(GameConfig::CuePos);
    // How far each piece travels, bounces included: a straight break sends
    // the top of the formation into the cushion and back.
    std::map<const Ball*, float> travelled;
    std::map<const Ball*, engine::Vector3> last;
    for (const Ball* b : GameLogic::balls) last[b] = b->LocalPosition();
    Strike({0.0f, -3.5f}, {0.0f, 1.0f}, 1.0f);
    double rest = -1.0;
    for (int step = 0; step < 1500 && rest < 0.0; ++step) {
      world().Step();
      for (const Ball* b : GameLogic::balls) {
        travelled[b] += engine::Vector3::Distance(b->LocalPosition(), last[b]);
        last[b] = b->LocalPosition();
      }
      if (GameLogic::IsAllBallStatic()) rest = (step + 1) * 0.02;
    }
    EXPECT_GT(rest, 0.0);
    EXPECT_LE(rest, 8.0);
    int scattered = 0;
    float farthest = 0.0f;
    for (const Ball* b : GameLogic::balls) {
      if (travelled[b] > 0.1f) ++scattered;
      farthest = std::max(farthest, travelled[b]);
      if (b->ColliderEnabled()) {
        EXPECT_TRUE(InsideField(*b)) << b->index;
      }
    }
    EXPECT_GE(scattered, 15) << "the formation breaks up";
    EXPECT_GT(farthest, 4.0f) << "the far end of the formation flies to the cushion and back";
    EXPECT_TRUE(InsideField(*GameLogic::cue) || !GameLogic::cue->ColliderEnabled());
  }
}

TEST_F(PhysicsTest, StrikerNeverLeavesTheBoard) {
  // Hard shots straight into the cushions and the corners, at up to three
  // times full power, from both baselines.
  for (float y : {-3.5f, 3.5f})
    for (int deg = 0; deg < 360; deg += 15) {
      SCOPED_TRACE(std::to_string(y) + " at " + std::to_string(deg));
      board().Init({}, GameConfig::CuePos);
      const float rad = static_cast<float>(deg) * 0.017453292f;
      Striker& cue = Strike({0.0f, y}, {std::cos(rad), std::sin(rad)}, 3.0f);
      for (int step = 0; step < 150 && !GameLogic::IsAllBallStatic(); ++step) {
        world().Step();
        if (cue.ColliderEnabled()) {
          ASSERT_TRUE(InsideField(cue)) << "step " << step;
        }
      }
    }
}

TEST_F(PhysicsTest, ContactsSoundByTagAndImpactSpeed) {
  std::vector<std::pair<std::string, float>> played;
  TableSound::SetPlayer([&](const std::string& name, float volume) { played.emplace_back(name, volume); });
  board().Init({{BallType::White, {0.0f, 0.0f, 0.0f}}}, GameConfig::CuePos);
  Strike({0.0f, -3.5f}, {0.0f, 1.0f}, 0.6f);
  RunToRest();
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[0].first, "striker2puck");
  EXPECT_GT(played[0].second, 0.5f) << "a firm hit is loud";
  // The puck then flies into the top cushion.
  bool knocked = false;
  for (const auto& [name, volume] : played) {
    knocked = knocked || name == "puck2board";
    EXPECT_GE(volume, 0.12f);
    EXPECT_LE(volume, 1.0f);
    EXPECT_NE(name, "puck2puck") << "the striker is no puck";
  }
  EXPECT_TRUE(knocked);
  EXPECT_EQ(TableSound::ContactVolume(0.2f), 0.0f);
  EXPECT_FLOAT_EQ(TableSound::ContactVolume(30.0f), 1.0f);
}

}  // namespace
