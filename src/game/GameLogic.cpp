/*
 * Runs the parts of a match that do not depend on the rule set. Pocketed pieces are recorded with
 * AddGoal, and OnOverControl waits for the table to rest before OverLogic judges that record;
 * Punish and OnOverTime turn the outcome into events that bring pieces back or pass the turn. A
 * result goes through DecideMatch first and AnnounceIfOver second, so it can still change until it
 * is announced. GameInit has to come before a new match, because it alone lowers the announced
 * flag.
 */
#include "game/GameLogic.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/LanguageService.h"
#include "core/ShareClass.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Node.h"
#include "game/TableEvents.h"
#include "game/rules/RuleTexts.h"

std::function<void(bool playerWon)> GameLogic::onMatchDecided;

namespace {
// Runs during static initialisation, so a process reset also drops a hook that an earlier scene
// installed.
const bool kResetRegistered = [] {
  engine::RegisterProcessReset("game.GameLogic.onMatchDecided", [] { GameLogic::onMatchDecided = nullptr; });
  return true;
}();
}  // namespace

int GameLogic::CountPucks(const std::vector<Ball*>& list) {
  // The queen sits in both colour lists, so it is skipped here: three black pucks and the queen
  // count as 3. Null entries count as nothing.
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const Ball* b) { return b != nullptr && b->type != BallType::Queen; }));
}

void GameLogic::GameInit(bool playerFirst) {
  (void)kResetRegistered;
  // Assigning a fresh record also zeroes scores and queen flags; its assignment operator re-aims
  // the turn order at this object's own roles.
  matchInfo = MatchInfo(playerFirst);
  gameOver = false;
  announced_ = false;
  playerWon = false;
  delay = 0.25f;
  ResetShot();
}

// The goal can only rise during a shot, so a lower-valued one pocketed later does not replace it;
// ResetShot brings it back down.
void GameLogic::SetGoal(GoalType type) { goal = std::max(goal, type); }

void GameLogic::ChangeCue() { cue = cue == aiCue ? playerCue : aiCue; }

int GameLogic::Gap() const { return matchInfo.ai.score - matchInfo.player.score; }

void GameLogic::Clear(Ball* ball) {
  // A piece may stand in several lists, as the queen does, so it is dropped from all three; a list
  // without it stays unchanged.
  const auto drop = [ball](std::vector<Ball*>& list) { std::erase(list, ball); };
  drop(balls);
  drop(blackBalls);
  drop(whiteBalls);
  EventManager::TriggerEvent(table_events::kClearBall, ball);
}

void GameLogic::Punish(BallType type) {
  // The index advances only past kept entries, because a removal moves the next entry into the
  // same place. With black, white, black and type Black, the first goes, white is kept at 0, and
  // the last goes from 1.
  for (std::size_t i = 0; i < goals.size();) {
    if (GoalTypeAt(i) != type) {
      ++i;
      continue;
    }
    // Read before RemoveGoalAt, which discards the pocket along with the entry.
    const engine::Vector3 from = PocketPosition(goals[i].hole);
    RemoveGoalAt(i);
    EventManager::TriggerEvent(table_events::kResetBall, type, from);
  }
  Role& mover = matchInfo.Current();
  // A side at zero pays nothing, so the penalty never makes a score negative.
  if (mover.score > 0) {
    mover.AddScore(-1);
    EventManager::TriggerEvent(table_events::kResetPreviouslyBall, type, mover.type);
  }
  // OnOverControl sets 0.25 before OverLogic and reads the value after it, so a penalty given
  // there stretches the pause before the turn ends.
  delay = 1.25f;
}

void GameLogic::Punish() {
  // The record is emptied before the first return: a listener that looks at
  // the shot sees it settled.
  std::vector<std::pair<BallType, engine::Vector3>> returned;
  for (std::size_t i = 0; i < goals.size(); ++i) returned.emplace_back(GoalTypeAt(i), PocketPosition(goals[i].hole));
  ClearGoals();
  for (const auto& [type, from] : returned) EventManager::TriggerEvent(table_events::kResetBall, type, from);
  Role& mover = matchInfo.Current();
  if (mover.score > 0) {
    mover.AddScore(-1);
    EventManager::TriggerEvent(table_events::kResetPreviouslyBall, OwnType(mover.type), mover.type);
  }
  delay = 1.25f;
}

void GameLogic::OnOverTime() {
  Role& mover = matchInfo.Current();
  if (mover.queenLock) EventManager::TriggerEvent(table_events::kResetQueen, mover.type);
  // Called even when no lock is held, so a time-out sends "LockQueen" (false) either way. The
  // reference still names the side that ran out of time after ChangeTurn.
  mover.QueenUnlock();
  matchInfo.ChangeTurn();
  ResetShot();
  EventManager::TriggerEvent(table_events::kTurnOver);
}

void GameLogic::Win() {
  DecideMatch(true);
  AnnounceIfOver();
}

void GameLogic::Teardown() { ClearLists(); }

engine::Routine GameLogic::OnOverControl() {
  co_await engine::Wait(1.25f);
  while (!AllAtRest()) co_await engine::Wait(0.25f);
  // Cleared before the evaluation, so a true value afterwards means that OverLogic passed the
  // turn.
  MatchInfo::exchange = false;
  delay = 0.25f;
  OverLogic();
  co_await engine::Wait(delay);
  EventManager::TriggerEvent(table_events::kTurnOver);
}

void GameLogic::AddGoal(Ball* ball, Hole* hole) {
  // The type is copied while the piece still exists, and both vectors grow together so that one
  // index serves both.
  goals.push_back(GoalBall{ball, hole});
  goalTypes_.push_back(ball->type);
}

BallType GameLogic::GoalTypeAt(std::size_t i) const {
  // An entry pushed straight onto `goals` has no recorded type; its piece is
  // then still the only witness.
  return i < goalTypes_.size() ? goalTypes_[i] : goals[i].ball->type;
}

bool GameLogic::GoalsContain(BallType type) const {
  for (std::size_t i = 0; i < goals.size(); ++i)
    if (GoalTypeAt(i) == type) return true;
  return false;
}

void GameLogic::ResetShot() {
  goal = GoalType::None;
  ClearGoals();
}

void GameLogic::ClearGoals() {
  goals.clear();
  goalTypes_.clear();
}

void GameLogic::Foul(const char* key) const { EventManager::TriggerEvent(table_events::kFoul, std::string(key)); }

void GameLogic::SendMsg(RoleType role, const char* key) const {
  EventManager::TriggerEvent(table_events::kSendMsg, role, LanguageService::GetStringByKey(key));
}

void GameLogic::CoverReminder() const {
  const Role& now = matchInfo.Current();
  if (now.queenLock && (ShareClass::isPractice || now.type == RoleType::Player))
    SendMsg(now.type, rule_texts::kCoverReminder);
}

void GameLogic::DecideMatch(bool won) {
  if (announced_) return;
  gameOver = true;
  playerWon = won;
}

void GameLogic::AnnounceIfOver() {
  if (!gameOver || announced_) return;
  // Raised before the hook and the event run, so a listener that calls back into here finds the
  // match already announced.
  announced_ = true;
  // Copied first: the hook may replace itself (a new scene installing its own).
  const auto hook = onMatchDecided;
  if (hook) hook(playerWon);
  EventManager::TriggerEvent(table_events::kGameOver, playerWon);
}

void GameLogic::RemoveGoalAt(std::size_t i) {
  goals.erase(goals.begin() + static_cast<std::ptrdiff_t>(i));
  if (i < goalTypes_.size()) goalTypes_.erase(goalTypes_.begin() + static_cast<std::ptrdiff_t>(i));
}

engine::Vector3 GameLogic::PocketPosition(const Hole* hole) {
  if (hole != nullptr) return hole->WorldPosition();
  engine::LogWarning("A pocketed piece has no pocket on record; it returns from the board centre");
  return {};
}
