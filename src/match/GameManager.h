#pragma once
// The match against the computer opponent: the player at the bottom
// (White), the opponent at the top (Black). The first mover alternates from
// match to match (GameData::PlayerFirst). Each turn runs a countdown; the
// opponent's turn runs its planning routine (AIThinkRoutine), whose
// "AISwing" request the panel plays back into a strike. A shot, its
// evaluation by the rule set and the turn change follow; the turn change
// stops the opponent's playback and routine before anything else.
//
// Listens from Awake to destruction to "OverControl", "Goal", "TurnOver"
// and "Overtime"; triggers "GamePlay" when started. The end of the match
// goes to GameLogic::onMatchDecided (the scene installs the result).

#include <memory>

#include "core/GameTypes.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/shot/GameManagerBase.h"

namespace engine {
class Toggle;
}
class Ball;
class GameLogic;
class GamePanel;
class Hole;

class GameManager : public GameManagerBase {
 public:
  GamePanel* gp = nullptr;
  std::unique_ptr<GameLogic> gl;
  engine::RoutineHandle AIThinkRoutine;

  void GameInit();
  void OnTurnStart();
  // Event handlers.
  void OnOverControl();
  void OnGoal(Ball* ball, Hole* hole);
  void OnTurnOver();
  void OnOverTime();

  RoleType SideToMove() const;

  // --- Test mode (the scene's test bar). Load and reset act only while the
  // player may strike, so no shot or opponent turn is cut off half-way.
  engine::Toggle* autoSaveToggle = nullptr;
  void TestWin();
  void TestCopyLayout();
  void TestSaveLayout();
  void TestLoadLayout();
  void TestReset();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine TurnChange();
  void StopOpponent();
  void ClearBaseline(RoleType side);
  void StartOpponent(bool opening);
  bool TestToolsReady();
};
