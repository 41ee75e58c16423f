#pragma once
// The events of the table and their argument types. Senders and listeners
// use exactly these types (the bus rejects any other signature):
//
//   "Goal"                Ball*, Hole*        a piece entered a pocket
//   "OverControl"         (none)              a shot was struck
//   "TurnOver"            (none)              the shot (or time-out) is settled
//   "Overtime"            (none)              the mover's countdown ran out
//   "ScoreChange"         Role*               a side's score changed
//   "LockQueen"           bool, Role*         a side holds (true) / lost (false) an uncovered queen
//   "ResetBall"           BallType, Vector3   a piece returns, flying in from a world position
//   "ResetPreviouslyBall" BallType, RoleType  an earlier scored piece returns from that side's score
//   "ResetQueen"          RoleType            the queen returns from that side's queen icon
//   "ClearBall"           Ball*               a pocketed piece leaves the lists; destroy it
//   "Foul"                std::string         a message key for the central notice
//   "SendMsg"             RoleType, std::string   a localised text for a side's bubble
//   "GameTip"             std::string         a localised toast text
//   "GamePlay"            (none)              a match starts
//   "GameOver"            bool                the match is decided; true: the player (bottom side) won

namespace table_events {
inline constexpr const char* kGoal = "Goal";
inline constexpr const char* kOverControl = "OverControl";
inline constexpr const char* kTurnOver = "TurnOver";
inline constexpr const char* kOvertime = "Overtime";
inline constexpr const char* kScoreChange = "ScoreChange";
inline constexpr const char* kLockQueen = "LockQueen";
inline constexpr const char* kResetBall = "ResetBall";
inline constexpr const char* kResetPreviouslyBall = "ResetPreviouslyBall";
inline constexpr const char* kResetQueen = "ResetQueen";
inline constexpr const char* kClearBall = "ClearBall";
inline constexpr const char* kFoul = "Foul";
inline constexpr const char* kSendMsg = "SendMsg";
inline constexpr const char* kGameTip = "GameTip";
inline constexpr const char* kGamePlay = "GamePlay";
inline constexpr const char* kGameOver = "GameOver";
}  // namespace table_events
