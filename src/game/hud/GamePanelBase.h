#pragma once
// The table's screen shared by the match and practice panels: the two
// side panels, their countdowns, the score and queen displays, the
// Freestyle score-rule panel, the central notice and the tip toast.
// Everything here follows the table's events; none of it changes the rules.
//
// Listens from Awake to destruction to "ScoreChange", "LockQueen",
// "SendMsg", and to "ResetBall", "ResetPreviouslyBall" and "ResetQueen",
// whose pieces fly back onto the board from the pocket, the side's score
// badge or the queen's icon. The settings button asks `settingRequest` (installed by the
// screens, which own the popups) to open the table's settings.

#include <functional>
#include <string>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}
class GameTip;
class Notify;
class PlayerInfoView;
class Role;
class TableBoard;

class GamePanelBase : public engine::Behaviour {
 public:
  // Opens the table's settings; process-wide, set by the screens.
  static std::function<void()> settingRequest;

  // --- parts (set by the panel's builder or found in Awake)
  TableBoard* board = nullptr;
  PlayerInfoView* playerInfo = nullptr;  // the bottom side
  PlayerInfoView* aiInfo = nullptr;      // the top side
  engine::Node* scoreRule = nullptr;     // Freestyle's score table
  engine::Node* scoreRuleRedRt = nullptr;
  Notify* notify = nullptr;
  GameTip* gameTip = nullptr;

  // The side's panel.
  PlayerInfoView* View(RoleType role) const;
  // Where pieces taken back from a side fly in from: its score badge's puck;
  // the queen from Freestyle's legend, otherwise from the side's queen icon.
  engine::Node* ScoreIconOf(RoleType role) const;
  engine::Node* QueenReturnFrom(RoleType role) const;

  // --- event handlers
  void OnScoreChange(Role* role);
  void OnLockQueen(bool isLock, Role* role);
  // The match shows every message in the player's bubble; practice in the
  // bubble of the side it is for.
  virtual void OnSendMsg(RoleType role, std::string msg);
  void OnResetBall(BallType type, engine::Vector3 from);
  void OnResetPreviouslyBall(BallType type, RoleType role);
  void OnResetQueen(RoleType role);

  // --- countdowns, by the striker's time level
  // The player's equipped striker; the opponent's striker record (the
  // match sets `aiStrikerIndex`).
  void PlayerCountDown();
  void AICountDown();
  void PlayerStopCountDown();
  void AIStopCountDown();
  int aiStrikerIndex = 0;
  // Time level of a striker of the player's records (0 for an unknown index).
  static int StrikerTimeLevel(int strikerIndex);

  void OnSettingClick();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
