// A striker's force and aim as the table uses them: the same shot struck
// through the shot input with two catalogue strikers, and the aim line each
// draws. (The turn each is given runs on the scene tables:
// tests/ui/practice/EquipmentTableTest.cpp, tests/match/MatchEquipmentTest.cpp.)

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "data/GameData.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/shot/VirtualCue.h"
#include "core/ShareClass.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Catalogue strikers: Pewter Breeze (force 1, aim 1, time 1) and Sunforged
// Tempest (force 5, aim 5, time 4).
constexpr int kPlain = 0;
constexpr int kStrong = 5;

class EquipmentAtTable : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    // An empty board: nothing but the striker, nothing in its way.
    board().Init({}, GameConfig::CuePos);
    shot_ = &board().PieceRoot().AddComponent<ShotInput>();
    shot_->InitCues(GameData::StrikerIndex(), GameData::HaloIndex(), 0, 0);
  }

  void Select(int striker) {
    GameData::equipData().strikers[static_cast<std::size_t>(striker)].unlock = true;
    GameData::SetStrikerIndex(striker);
  }
  // The player's handle enters the bottom baseline, at its centre.
  void Open() {
    bool arrived = false;
    shot_->Openning(RoleType::Player, [&] { arrived = true; });
    RunFrames(0.6);
    ASSERT_TRUE(arrived);
  }

  struct Travel {
    float speed = 0.0f;     // just after the strike
    float distance = 0.0f;  // from the baseline to where it rests
  };
  // A drag of `drag` board units straight down: a shot straight up the board.
  Travel ShootUp(float drag) {
    Open();
    const Vector3 from = shot_->GetVirtualCueLocalPos();
    shot_->OnAimBegin();
    shot_->Aim({0.0f, -1.0f}, drag);
    EXPECT_TRUE(shot_->Shoot());
    Travel travel;
    world().Step();
    travel.speed = GameLogic::cue->Velocity().Magnitude();
    EXPECT_GE(RunToRest(), 0.0);
    travel.distance = Vector2::Distance(GameLogic::cue->LocalPosition().XY(), from.XY());
    return travel;
  }
  // The aim line drawn while aiming straight up.
  float GuideDrawn() {
    Open();
    shot_->OnAimBegin();
    shot_->Aim({0.0f, -1.0f}, 1.0f);
    return shot_->aim->AimLineLength() * shot_->aim->GuideShown();
  }

  ShotInput* shot_ = nullptr;
};

TEST_F(EquipmentAtTable, MoreForceSendsTheSameShotFarther) {
  // Power 0.35 (a drag of 0.7): neither striker reaches the top cushion
  // 8.2 units up the board, so the distance is the shot's own.
  Select(kPlain);
  const Travel plain = ShootUp(0.7f);
  SetUp();  // the same empty table again
  Select(kStrong);
  const Travel strong = ShootUp(0.7f);

  // The impulse is 29 × power × (force / 10 + 1): 1.1 against 1.5.
  EXPECT_NEAR(strong.speed / plain.speed, 1.5f / 1.1f, 0.03f);
  EXPECT_GT(strong.distance, plain.distance * 1.5f);
  EXPECT_NEAR(plain.distance, 4.0f, 0.5f);
  EXPECT_NEAR(strong.distance, 7.3f, 0.5f);
  EXPECT_LT(strong.distance, 8.0f) << "the strong shot touched the cushion";
}

TEST_F(EquipmentAtTable, MoreAimDrawsALongerGuide) {
  Select(kPlain);
  const float plain = GuideDrawn();
  Select(kStrong);
  const float strong = GuideDrawn();
  // 1.98 + 0.26 × aim, the whole of it on an empty board.
  EXPECT_NEAR(plain, 2.24f, 1e-4f);
  EXPECT_NEAR(strong, 3.28f, 1e-4f);
}

}  // namespace
