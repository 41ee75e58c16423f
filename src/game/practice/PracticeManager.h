#pragma once
// The practice table's controller: two people share the device, the bottom
// side (Player, White, player 1) always opens and the top side (AI, Black,
// player 2) is a person too. Each side's turn runs a countdown; a shot, its
// evaluation by the rule set and the turn change follow as in a match,
// without an opponent to plan or animate.
//
// Listens from Awake to destruction to "OverControl", "Goal", "TurnOver"
// and "Overtime". The end of the match goes to GameLogic::onMatchDecided,
// which the practice scene points at its result popup.

#include <memory>

#include "core/GameTypes.h"
#include "engine/routine/Routine.h"
#include "game/shot/GameManagerBase.h"

class Ball;
class GameLogic;
class Hole;
class PracticePanel;

class PracticeManager : public GameManagerBase {
 public:
  PracticePanel* pp = nullptr;
  std::unique_ptr<GameLogic> gl;

  void GameInit();
  void OnTurnStart();
  // Event handlers.
  void OnOverControl();
  void OnGoal(Ball* ball, Hole* hole);
  void OnTurnOver();
  void OnOverTime();

  // The side to move, or Player before the match starts.
  RoleType SideToMove() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine TurnChange();
  void StartCountDown(RoleType side);
};
