// The friction step and rest detection.

#include "TableFixture.h"

namespace {

using FrictionTest = TableFixture;

TEST_F(FrictionTest, SlowsBySpeedBand) {
  board().Init({{BallType::White, {0.0f, 0.0f, 0.0f}}}, GameConfig::CuePos);
  Ball& puck = *GameLogic::balls.front();
  struct Case {
    float speed;
    float expected;
  };
  const Case cases[] = {
      {3.0f, 2.8f},                                      // full braking
      {2.0f, 1.8f},                                      // still full at the top of the fading band
      {1.0f, 1.0f - 0.2f * (1.0f - 0.85f / 1.9f)},       // fading linearly
      {0.1f, 0.1f - 0.2f * 0.15f},                       // 15 % at the bottom of the band
      {0.09f, 0.0f},                                     // stops in one step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    // Any direction: the step acts along the motion.
    const engine::Vector2 dir = engine::Vector2{3.0f, -4.0f}.Normalized();
    puck.SetVelocity(dir * c.speed);
    puck.FixedExe();
    EXPECT_NEAR(puck.Velocity().Magnitude(), c.expected, 1e-5f);
    if (c.expected > 0.0f) {
      EXPECT_NEAR(engine::Vector2::Dot(puck.Velocity().Normalized(), dir), 1.0f, 1e-5f);
    }
  }
}

TEST_F(FrictionTest, RestNeedsEveryPieceAndTheStrikerStill) {
  board().Init(GameConfig::CuePos);
  EXPECT_TRUE(GameLogic::IsAllBallStatic());
  GameLogic::balls[5]->SetVelocity({0.0f, 0.05f});
  EXPECT_FALSE(GameLogic::IsAllBallStatic());
  world().Step();  // below 0.1 the friction step stops it
  EXPECT_TRUE(GameLogic::IsAllBallStatic());
  Strike({0.0f, -3.5f}, {1.0f, 0.0f}, 0.2f);
  EXPECT_FALSE(GameLogic::IsAllBallStatic());
  EXPECT_GT(RunToRest(), 0.0);
}

}  // namespace
