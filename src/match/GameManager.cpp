/*
 * Drives a match as a chain of events and routines: GameInit builds the rule set and the table,
 * and the opening callback starts the first turn. A strike's "OverControl" starts the rule set's
 * evaluation, and "TurnOver" starts TurnChange, which hands the table to the next mover. The rule
 * set in gl decides whose turn it is and whether the match is over; canCtrl tells whether the
 * player may strike. Until GameInit runs gl is null, so the event handlers check it first.
 */
#include "match/GameManager.h"

#include "ai/AI.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/node/Toggle.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/MatchInfo.h"
#include "game/TableEvents.h"
#include "game/hud/HudText.h"
#include "match/GamePanel.h"
#include "game/shot/ShotInput.h"
#include "game/table/LayoutTools.h"

using engine::Vector3;

void GameManager::Awake() {
  ShareClass::isPractice = false;
  EventManager::StartListening(table_events::kOverControl, EventCallback<>(this, &GameManager::OnOverControl));
  EventManager::StartListening(table_events::kGoal, EventCallback<Ball*, Hole*>(this, &GameManager::OnGoal));
  EventManager::StartListening(table_events::kTurnOver, EventCallback<>(this, &GameManager::OnTurnOver));
  EventManager::StartListening(table_events::kOvertime, EventCallback<>(this, &GameManager::OnOverTime));
}

// Each StopListening mirrors a StartListening in Awake, with the same event, argument types and
// method. Start returns early when there is no panel, so gl can still be null here; the opponent
// is stopped before the rule set is torn down.
void GameManager::OnDestroy() {
  EventManager::StopListening(table_events::kOverControl, EventCallback<>(this, &GameManager::OnOverControl));
  EventManager::StopListening(table_events::kGoal, EventCallback<Ball*, Hole*>(this, &GameManager::OnGoal));
  EventManager::StopListening(table_events::kTurnOver, EventCallback<>(this, &GameManager::OnTurnOver));
  EventManager::StopListening(table_events::kOvertime, EventCallback<>(this, &GameManager::OnOverTime));
  StopOpponent();
  if (gl) gl->Teardown();
  canCtrl = false;
}

void GameManager::Start() {
  if (gp == nullptr) {
    engine::LogError("GameManager: no match panel; set `gp` when building the scene");
    return;
  }
  if (autoSaveToggle != nullptr) {
    // The saved value is put in without notifying and before the listener is added, so showing the
    // setting does not write it back.
    autoSaveToggle->SetIsOnWithoutNotify(GameData::AutoSave());
    autoSaveToggle->onValueChanged.AddListener([](bool on) { GameData::SetAutoSave(on); });
  }
  EventManager::TriggerEvent(table_events::kGamePlay);
  GameInit();
}

// The rule set comes first because SideToMove and the opening callbacks rely on it, then the panel
// puts the pieces and strikers in place. canCtrl stays false through the handle's entrance, so the
// player cannot strike before the callback turns it on and starts the countdown.
void GameManager::GameInit() {
  gl = GameLogic::Create(ShareClass::mode);
  playerFirst = GameData::PlayerFirst();
  gl->GameInit(playerFirst);
  gp->Init(GameConfig::CuePos, playerFirst);
  gp->shot->SetController(this);
  gp->shot->SliderMid(-3.5f);
  canCtrl = false;
  if (playerFirst) {
    gp->Openning(RoleType::Player, [this] {
      canCtrl = true;
      OnTurnStart();
      gp->PlayerCountDown();
    });
  } else {
    gp->shot->HideSlider();
    gp->Openning(RoleType::AI, [this] {
      canCtrl = false;
      OnTurnStart();
      gp->shot->HideSlider();
      StartOpponent(true);
      gp->AICountDown();
    });
  }
}

RoleType GameManager::SideToMove() const { return gl ? gl->matchInfo.CurrentTurn() : RoleType::Player; }

void GameManager::OnTurnStart() {
  ShareClass::Gap = gl->Gap();
  const RoleType mover = SideToMove();
  // The cover hint is for the player alone. In Carrom, three entries in whiteBalls leave the halo
  // off; at two it lights and the message is sent. On the opponent's turn the halo is hidden
  // whatever the count.
  if (GameLogic::queen != nullptr) {
    // Two entries: the queen and one last puck.
    const bool lastPuck = (ShareClass::IsCarrom() && GameLogic::whiteBalls.size() == 2) ||
                          (ShareClass::IsFreestyle() && GameLogic::balls.size() == 2);
    if (mover == RoleType::Player && lastPuck) {
      EventManager::TriggerEvent(table_events::kSendMsg, mover,
                                 hud_text::Localize("Pot the Red then cover it with another puck"));
      GameLogic::queen->ShowHalo();
    } else {
      GameLogic::queen->HideHalo();
    }
  }
  if (ShareClass::IsFreestyle()) return;
  // The mover's colour lit; the queen is in both lists and ends up lit.
  const auto& dark = mover == RoleType::Player ? GameLogic::blackBalls : GameLogic::whiteBalls;
  const auto& lit = mover == RoleType::Player ? GameLogic::whiteBalls : GameLogic::blackBalls;
  for (Ball* ball : dark) ball->DisableFlowLight();
  for (Ball* ball : lit) ball->EnableFlowLight();
}

// Any earlier thinking routine is stopped before the handle is overwritten, so two plans never run
// side by side through AIThinkRoutine.
void GameManager::StartOpponent(bool opening) {
  StopRoutine(AIThinkRoutine);
  AIThinkRoutine = StartRoutine(opening ? AILogic::AI::Openning() : AILogic::AI::Thinking(),
                                opening ? "GameManager.AIOpenning" : "GameManager.AIThinking");
}

// Also runs from OnDestroy, where the panel or its shot input may be missing, hence the null
// checks.
void GameManager::StopOpponent() {
  if (gp != nullptr && gp->shot != nullptr) gp->shot->KillAiSwing();
  StopRoutine(AIThinkRoutine);
}

void GameManager::OnOverControl() {
  if (!gl) return;
  StartRoutine(gl->OnOverControl(), "GameManager.OverControl");
  gp->PlayerStopCountDown();
  gp->AIStopCountDown();
}

void GameManager::OnGoal(Ball* ball, Hole* hole) {
  if (gl) gl->OnGoal(ball, hole);
}

// Control is taken away before the rule set handles the timeout. The tip reads SideToMove after
// gl->OnOverTime, so it names the side the rule set reports once the timeout has been handled.
void GameManager::OnOverTime() {
  if (!gl || gl->gameOver) return;
  canCtrl = false;
  gp->shot->OnOverTime();
  gl->OnOverTime();
  // Without sound only the empty ring would tell; say it, and whose turn it is.
  EventManager::TriggerEvent(table_events::kGameTip,
                             hud_text::Localize(SideToMove() == RoleType::Player ? "Time's up! Your turn"
                                                                                 : "Time's up! Opponent's turn"));
}

void GameManager::OnTurnOver() {
  if (!gl || gl->gameOver) return;
  StartRoutine(TurnChange(), "GameManager.TurnChange");
}

void GameManager::ClearBaseline(RoleType side) {
  // Pieces left on the mover's baseline slide to free spots near the centre.
  const float y = side == RoleType::AI ? 3.5f : -3.5f;
  const Vector3 left{ShareClass::pLeftDown.x - 5.0f, y, 0.0f};
  const Vector3 right{ShareClass::pRightDown.x + 5.0f, y, 0.0f};
  std::vector<Ball*> moved = InitTempSwing(left, right, {});
  // Each piece keeps its chosen spot in _targetPos while the later ones look for theirs. Only when
  // all have a spot does the second loop set every _targetPos to (10, 10).
  for (Ball* ball : moved) {
    const Vector3 p = GameLogic::FindCloseCenterPos();
    ball->_targetPos = Vector3{p.x, p.y, 0.0f};
    ball->MediateAnim(Vector3{p.x, p.y, 0.0f});
  }
  for (Ball* ball : moved) ball->_targetPos = Vector3{10.0f, 10.0f, 0.0f};
}

// Whether the turn passed and who moves are read once, before the wait, and the callback copies
// the mover, so the whole change works with one answer.
engine::Routine GameManager::TurnChange() {
  StopOpponent();
  const bool passed = MatchInfo::exchange;
  const RoleType mover = SideToMove();
  canCtrl = false;
  if (mover == RoleType::AI) {
    gp->shot->HideSlider();
    // The layout is saved before ClearBaseline, so the save holds the pieces where the last shot
    // left them.
    if (GameData::AutoSave()) {
      TestCopyLayout();
      TestSaveLayout();
    }
  }
  ClearBaseline(mover);

  co_await engine::Wait(0.1f);

  // Thinking, countdown and control start from this callback, which is handed to the handle's turn
  // animation, not straight after the wait.
  auto arrived = [this, mover] {
    OnTurnStart();
    if (mover == RoleType::AI) {
      StartOpponent(false);
      gp->AICountDown();
    } else {
      canCtrl = true;
      gp->shot->ShowSlider();
      gp->PlayerCountDown();
    }
  };
  // When the turn passed, ChangeTurn brings in the other side and the striker is swapped below;
  // otherwise ComboTurn gives the same side another shot with the striker it has.
  if (passed) {
    gp->shot->ChangeTurn(mover, arrived);
  } else {
    gp->shot->ComboTurn(mover, arrived);
  }
  if (mover == RoleType::Player) gp->shot->SliderMidAnimated(-3.5f);
  // The striker swaps after the exit animation has started.
  if (passed) gl->ChangeCue();
}

// --- Test mode

bool GameManager::TestToolsReady() {
  if (gl && !gl->gameOver && canCtrl && SideToMove() == RoleType::Player) return true;
  EventManager::TriggerEvent(table_events::kGameTip, hud_text::Localize("Wait for your turn"));
  return false;
}

// Unlike load and reset this works in either side's turn, so it stops the opponent and both
// countdowns before declaring the win.
void GameManager::TestWin() {
  if (!gl || gl->gameOver) return;
  StopOpponent();
  canCtrl = false;
  gp->PlayerStopCountDown();
  gp->AIStopCountDown();
  gl->Win();
}

void GameManager::TestCopyLayout() { LayoutTools::Copy(); }

void GameManager::TestSaveLayout() { LayoutTools::Save(); }

void GameManager::TestLoadLayout() {
  if (!TestToolsReady()) return;
  // Load answers with an empty string on success; otherwise the text is shown as the tip and the
  // current striker and slider are left alone here.
  const std::string why = LayoutTools::Load(*gp->board, Vector3{0.0f, -3.5f, 0.0f});
  if (!why.empty()) {
    EventManager::TriggerEvent(table_events::kGameTip, why);
    return;
  }
  // The strikers were made anew at the bottom, where the player strikes from.
  GameLogic::cue = GameLogic::playerCue;
  gp->shot->SliderMid(-3.5f);
}

// Restarts with the player first, whoever opened the match, and reuses the existing rule set.
// There is no entrance animation to call back, so the turn and countdown are started directly;
// canCtrl is already true, as TestToolsReady requires it.
void GameManager::TestReset() {
  if (!TestToolsReady()) return;
  gp->PlayerStopCountDown();
  gl->GameInit(true);
  gp->Init(GameConfig::CuePos, true);
  gp->shot->SliderMid(-3.5f);
  OnTurnStart();
  gp->PlayerCountDown();
}
