/*
 * Runs a practice match by passing events between the rule set in gl and the panel in pp. Start
 * sets up the match and its opening, whose callback enables control and starts the clock. A shot
 * or a time-out then goes to gl, and the turn-over event starts TurnChange, which places the
 * striker for the mover and ends in the same two steps. canCtrl is off from a time-out or turn
 * change until OnTurnStart. pp has to be set before Start.
 */
#include "game/practice/PracticeManager.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/AnalyticsManager.h"
#include "engine/base/Log.h"
#include "engine/routine/Routine.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/MatchInfo.h"
#include "game/TableEvents.h"
#include "game/hud/HudText.h"
#include "game/practice/PracticePanel.h"
#include "game/shot/ShotInput.h"

using engine::Vector3;

void PracticeManager::Awake() {
  ShareClass::isPractice = true;
  EventManager::StartListening(table_events::kOverControl, EventCallback<>(this, &PracticeManager::OnOverControl));
  EventManager::StartListening(table_events::kGoal, EventCallback<Ball*, Hole*>(this, &PracticeManager::OnGoal));
  EventManager::StartListening(table_events::kTurnOver, EventCallback<>(this, &PracticeManager::OnTurnOver));
  EventManager::StartListening(table_events::kOvertime, EventCallback<>(this, &PracticeManager::OnOverTime));
}

// Mirrors the list in Awake. The callbacks are bound to this object, so an event added there must
// be removed here too, or it would call a destroyed manager.
void PracticeManager::OnDestroy() {
  EventManager::StopListening(table_events::kOverControl, EventCallback<>(this, &PracticeManager::OnOverControl));
  EventManager::StopListening(table_events::kGoal, EventCallback<Ball*, Hole*>(this, &PracticeManager::OnGoal));
  EventManager::StopListening(table_events::kTurnOver, EventCallback<>(this, &PracticeManager::OnTurnOver));
  EventManager::StopListening(table_events::kOvertime, EventCallback<>(this, &PracticeManager::OnOverTime));
  if (gl) gl->Teardown();
  canCtrl = false;
}

void PracticeManager::Start() {
  if (pp == nullptr) {
    engine::LogError("PracticeManager: no practice panel; set `pp` when building the scene");
    return;
  }
  GameInit();
}

void PracticeManager::GameInit() {
  gl = GameLogic::Create(ShareClass::mode);
  // The bottom side always opens a practice match.
  playerFirst = true;
  gl->GameInit(true);
  pp->Init(GameConfig::CuePos);
  pp->shot->SetController(this);
  pp->ChangeTurn(RoleType::Player);
  pp->shot->SliderMid(-3.5f);
  // Control and the countdown wait for this callback, so the opening takes nothing from the first
  // turn's time.
  pp->shot->Openning(RoleType::Player, [this] {
    OnTurnStart();
    StartCountDown(RoleType::Player);
  });
  AnalyticsManager::GameModeBetSelectPractice();
}

RoleType PracticeManager::SideToMove() const { return gl ? gl->matchInfo.CurrentTurn() : RoleType::Player; }

// Runs at the start of each turn, also when the same side moves again. Freestyle leaves early
// because the hint and the lighting below depend on each side owning a colour.
void PracticeManager::OnTurnStart() {
  ShareClass::Gap = gl->Gap();
  canCtrl = true;  // both sides are people
  if (ShareClass::IsFreestyle()) return;
  const RoleType mover = SideToMove();
  if (GameLogic::queen != nullptr) {
    const auto& own = mover == RoleType::Player ? GameLogic::whiteBalls : GameLogic::blackBalls;
    // Two entries: the queen and one last puck.
    if (own.size() == 2) {
      EventManager::TriggerEvent(table_events::kSendMsg, mover,
                                 hud_text::Localize("Pot the Red then cover it with another puck"));
      GameLogic::queen->ShowHalo();
    } else {
      GameLogic::queen->HideHalo();
    }
  }
  // The mover's colour lit; the queen is in both lists and ends up lit.
  const auto& dark = mover == RoleType::Player ? GameLogic::blackBalls : GameLogic::whiteBalls;
  const auto& lit = mover == RoleType::Player ? GameLogic::whiteBalls : GameLogic::blackBalls;
  // Swapping these two loops would leave the queen unlit.
  for (Ball* ball : dark) ball->DisableFlowLight();
  for (Ball* ball : lit) ball->EnableFlowLight();
}

void PracticeManager::StartCountDown(RoleType side) {
  if (side == RoleType::AI) {
    pp->AICountDown();
  } else {
    pp->PlayerCountDown();
  }
}

void PracticeManager::OnOverControl() {
  // The listeners exist from Awake, but gl only from GameInit, and it stays empty when Start finds
  // no panel; the handlers therefore check it.
  if (!gl) return;
  StartRoutine(gl->OnOverControl(), "PracticeManager.OverControl");
  // Stopping both clocks saves asking who shot; stopping an idle one does no harm.
  pp->PlayerStopCountDown();
  pp->AIStopCountDown();
}

void PracticeManager::OnGoal(Ball* ball, Hole* hole) {
  if (gl) gl->OnGoal(ball, hole);
}

void PracticeManager::OnOverTime() {
  if (!gl || gl->gameOver) return;
  canCtrl = false;
  // A drag or slide cut off by the time-out must not reach the next turn.
  pp->shot->OnOverTime();
  // Comes before the tip, which reads SideToMove afterwards and so names the side that holds the
  // turn once the rule set has dealt with the time-out.
  gl->OnOverTime();
  // The bottom side is player 1, the top side player 2.
  EventManager::TriggerEvent(table_events::kGameTip,
                             hud_text::Localize("Time's up! Player {0}'s turn",
                                                {SideToMove() == RoleType::Player ? "1" : "2"}));
}

void PracticeManager::OnTurnOver() {
  if (!gl || gl->gameOver) return;
  StartRoutine(TurnChange(), "PracticeManager.TurnChange");
}

engine::Routine PracticeManager::TurnChange() {
  canCtrl = false;
  // Kept in a local before the wait below, so the choice at the end rests on the value the turn
  // change began with.
  const bool passed = MatchInfo::exchange;
  const RoleType mover = SideToMove();
  pp->ChangeTurn(mover);
  pp->shot->ShowSlider();

  // Pieces left on the mover's baseline slide to free spots near the centre.
  const float y = mover == RoleType::AI ? 3.5f : -3.5f;
  // The search strip reaches 5 units beyond the striker's swing on both sides, so it also takes in
  // pieces near the baseline's ends.
  const float left = pp->shot->SwingLeftPos.x - 5.0f;
  const float right = pp->shot->SwingRightPos.x + 5.0f;
  std::vector<Ball*> moved = InitTempSwing(Vector3{left, y, 0.0f}, Vector3{right, y, 0.0f}, {});
  for (Ball* ball : moved) {
    const Vector3 p = GameLogic::FindCloseCenterPos();
    ball->_targetPos = Vector3{p.x, p.y, 0.0f};
    ball->MediateAnim(Vector3{p.x, p.y, 0.0f});
  }
  // Reset only after the whole batch is placed: during the loop above, a piece already sent off
  // still carries its new spot in _targetPos while the next one searches. (10, 10) lies off the
  // board, which is 12 units wide.
  for (Ball* ball : moved) ball->_targetPos = Vector3{10.0f, 10.0f, 0.0f};

  co_await engine::Wait(0.1f);

  auto arrived = [this, mover] {
    OnTurnStart();
    StartCountDown(mover);
  };
  // A turn that passed goes through ChangeTurn, a repeated one through ComboTurn; either way the
  // mover gets control and a fresh countdown only when arrived is called.
  if (passed) {
    pp->shot->ChangeTurn(mover, arrived);
  } else {
    pp->shot->ComboTurn(mover, arrived);
  }
  pp->shot->SliderMidAnimated(y);
}
