#include "SimTable.h"

#include "TableReferee.h"

#include <utility>

#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/SceneTree.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/Hole.h"
#include "game/MatchInfo.h"
#include "game/TableEvents.h"
#include "game/shot/BaselineGeometry.h"
#include "game/shot/GameManagerBase.h"
#include "game/table/StandardLayout.h"
#include "game/table/TableBoard.h"
#include "game/table/TableWorld.h"

namespace {

// Pieces always come to rest through the friction step; this only keeps a
// fault from turning into an endless run.
constexpr double kMaxShotSeconds = 120.0;
// A returned piece lands within about a second; this bounds the wait.
constexpr int kMaxLandingFrames = 600;

bool AnyPieceReturning() {
  for (Ball* ball : GameLogic::balls)
    if (ball->Animating()) return true;
  return false;
}

}  // namespace

// Counts what one strike did, for the whole match.
class SimTable::Referee final : public TableReferee {
 public:
  using TableReferee::TableReferee;
  StrikeOutcome shot;

 private:
  void Pocketed(Ball& ball, Hole& hole) override {
    (void)hole;
    if (ball.IsStriker())
      shot.strikerPocketed = true;
    else
      ++shot.pocketed;
  }
  void FoulCalled(std::string key) override {
    shot.foul = true;
    shot.foulKeys.push_back(std::move(key));
  }
};

SimTable::SimTable(Mode mode, bool sixBall, std::uint64_t seed, bool playerFirst,
                   const std::vector<BallConfig>* configs) {
  engine::ResetProcessState();
  engine::GameRandom().Seed(seed);
  ShareClass::mode = mode;
  ShareClass::sixBall = sixBall;
  // Both sides play the same puck set. A set's design decides whether its
  // pucks may spin (the classic design's are held still), and pucks that
  // spin come off glancing hits differently: with the player's set on one
  // side and the opponent's on the other, the side with spinning pucks won
  // about four matches in a hundred more at equal levels.
  Ball::opponentPuck = GameData::PuckIndex();
  board_ = &TableBoard::Create(engine::SceneTree::Instance().PersistentRoot());
  const float y = playerFirst ? -kBaselineY : kBaselineY;
  board_->Init(configs == nullptr ? StandardLayout(mode, sixBall) : *configs, engine::Vector3{0.0f, y, 0.0f});
  logic_ = GameLogic::Create(mode);
  logic_->GameInit(playerFirst);
  referee_ = std::make_unique<Referee>(*board_, *logic_);
}

SimTable::~SimTable() {
  referee_.reset();
  logic_->Teardown();
  logic_.reset();
  engine::ResetProcessState();
}

RoleType SimTable::Mover() const { return logic_->matchInfo.CurrentTurn(); }

void SimTable::PrepareTurn() {
  const RoleType mover = Mover();
  const float y = mover == RoleType::AI ? kBaselineY : -kBaselineY;
  // The baseline's ends, reached past by the stretch the clearing rule looks at.
  const float half = ShareClass::pRightUp.x + BaselineGeometry::kExtension;
  const std::vector<Ball*> moved =
      GameManagerBase::InitTempSwing(engine::Vector3{-half, y, 0.0f}, engine::Vector3{half, y, 0.0f}, {});
  for (Ball* ball : moved) {
    // Each piece takes the spot free after the ones before it have moved.
    ball->SetLocalPosition(engine::Vector3{100.0f, 100.0f, 0.0f});
    const engine::Vector3 p = GameLogic::FindCloseCenterPos();
    ball->SetLocalPosition(engine::Vector3{p.x, p.y, 0.0f});
  }
  Striker* active = mover == RoleType::AI ? GameLogic::aiCue : GameLogic::playerCue;
  Striker* idle = mover == RoleType::AI ? GameLogic::playerCue : GameLogic::aiCue;
  idle->GetNode().SetActive(false);
  GameLogic::cue = active;
  ShareClass::Gap = logic_->Gap();
  active->GetNode().SetActive(true);
  active->SetColliderEnabled(true);
}

StrikeOutcome SimTable::Strike(float strikerX, engine::Vector2 impulse) {
  const RoleType mover = Mover();
  Striker& cue = *GameLogic::cue;
  cue.SetLocalPosition(engine::Vector3{strikerX, mover == RoleType::AI ? kBaselineY : -kBaselineY, 0.0f});
  cue.SetVelocity({});
  referee_->shot = StrikeOutcome{};
  cue.AddForce(impulse);
  TableWorld& world = board_->World();
  const double start = world.Time();
  bool rest = false;
  while (world.Time() - start < kMaxShotSeconds) {
    world.Step();
    if (GameLogic::IsAllBallStatic()) {
      rest = true;
      break;
    }
  }
  MatchInfo::exchange = false;
  logic_->OverLogic();
  LandReturnedPieces();
  StrikeOutcome outcome = referee_->shot;
  outcome.cameToRest = rest;
  outcome.turnPassed = MatchInfo::exchange;
  return outcome;
}

void SimTable::LandReturnedPieces() {
  // Pieces a penalty returns fly in on timed calls and tweens, with their
  // bodies off until they land; the table's frames must run for them to
  // become solid before the next strike, as they do between turns in a
  // match.
  engine::FrameLoop frames(engine::SceneTree::Instance(), engine::GameTime());
  for (int i = 0; i < kMaxLandingFrames && AnyPieceReturning(); ++i) frames.Step(1.0f / 60.0f);
}
