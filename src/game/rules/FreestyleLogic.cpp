/*
 * Runs a race for points in which a puck of either colour counts for whoever pockets it, while the
 * queen pays only once covered. OnGoal notes the shot's pieces in `goals` and the pucks also in
 * the mover's goalList; OverLogic then settles fouls, queen, turn, points and winner. Punish works
 * from both records and takes its side from matchInfo.Current(), so it has to run before
 * ChangeTurn and ResetShot.
 */
#include "game/rules/FreestyleLogic.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "engine/node/Node.h"
#include "game/TableEvents.h"
#include "game/rules/RuleTexts.h"

namespace {

// The latest occurrence: the shot's own pieces were appended last, so taking
// them out from the back leaves the earlier record, and with it the piece
// the penalty takes back, as it was before the shot.
void RemoveLatest(std::vector<BallType>& list, BallType type) {
  const auto found = std::find(list.rbegin(), list.rend(), type);
  // A reverse iterator's base() lies one past its element, hence the step: for Black in {Black,
  // White, Black} this erases index 2. A type that is not in the list changes nothing.
  if (found != list.rend()) list.erase(std::next(found).base());
}

}  // namespace

int FreestyleLogic::GetBallScore(BallType type) {
  switch (type) {
    case BallType::Queen: return kQueenScore;
    case BallType::Black: return 10;
    case BallType::White: return 20;
    case BallType::Cue: return 0;
  }
  return 0;
}

int FreestyleLogic::TargetScore() { return ShareClass::sixBall ? 120 : 160; }

void FreestyleLogic::OnGoal(Ball* ball, Hole* hole) {
  Role& mover = matchInfo.Current();
  switch (ball->type) {
    case BallType::Queen:
      Clear(ball);
      queen = nullptr;
      SetGoal(GoalType::Queen);
      mover.QueenLock();
      AddGoal(ball, hole);
      break;
    case BallType::Cue:
      SetGoal(GoalType::Cue);
      ball->GetNode().SetActive(false);
      break;
    case BallType::Black:
    case BallType::White:
      Clear(ball);
      SetGoal(GoalType::Ball);
      // No points yet: OverLogic adds them at the end of the shot, so a foul can return the piece
      // before it has counted.
      mover.goalList.push_back(ball->type);
      AddGoal(ball, hole);
      break;
  }
}

void FreestyleLogic::OverLogic() {
  Role& shooter = matchInfo.Current();
  const int target = TargetScore();
  // Taken before any penalty brings pieces back, so it describes the table as the shot left it.
  const int pucksOnBoard = CountPucks(balls);

  switch (goal) {
    case GoalType::None:
      if (shooter.queenLock) EventManager::TriggerEvent(table_events::kResetQueen, shooter.type);
      shooter.QueenUnlock();
      matchInfo.ChangeTurn();
      break;

    case GoalType::Ball:
      if (pucksOnBoard == 0 && queen != nullptr) {
        // Clearing the pucks before the queen is allowed only as the winning shot.
        int shotScore = 0;
        for (std::size_t i = 0; i < goals.size(); ++i) shotScore += GetBallScore(GoalTypeAt(i));
        // With a target of 160, a last White worth 20 is a foul from 130 (150 in all) but stands
        // from 140.
        if (shotScore + shooter.score < target) {
          Foul(rule_texts::kFoulLastPuckBeforeRed);
          Punish();
          matchInfo.ChangeTurn();
        }
      } else if (shooter.queenLock) {
        shooter.GetQueen();
        shooter.AddScore(kQueenScore);
      }
      matchInfo.Current().QueenUnlock();
      break;

    case GoalType::Queen: {
      bool covered = false;
      // Any puck in the same shot covers the queen at once. Without one the lock stays set and the
      // turn does not pass, so the shooter goes on to try for the cover.
      for (std::size_t i = 0; i < goals.size() && !covered; ++i) covered = GoalTypeAt(i) != BallType::Queen;
      if (covered) {
        shooter.GetQueen();
        shooter.AddScore(kQueenScore);
      }
      break;
    }

    case GoalType::Cue:
      if (shooter.queenLock) EventManager::TriggerEvent(table_events::kResetQueen, shooter.type);
      Punish();
      Foul(rule_texts::kFoulStriker);
      shooter.QueenUnlock();
      matchInfo.ChangeTurn();
      break;
  }

  // The queen's points come with the cover, not with the pocketing.
  if (goal != GoalType::Cue) {
    for (std::size_t i = 0; i < goals.size(); ++i) {
      const BallType type = GoalTypeAt(i);
      if (type != BallType::Queen) shooter.AddScore(GetBallScore(type));
    }
  }
  ResetShot();
  CoverReminder();

  if (matchInfo.ai.score >= target) DecideMatch(false);
  if (matchInfo.player.score >= target) DecideMatch(true);
  AnnounceIfOver();
}

void FreestyleLogic::Punish() {
  Role& mover = matchInfo.Current();
  std::vector<std::pair<BallType, engine::Vector3>> returned;
  // Copied first, since ClearGoals comes before the events that need each piece and its pocket.
  for (std::size_t i = 0; i < goals.size(); ++i) returned.emplace_back(GoalTypeAt(i), PocketPosition(goals[i].hole));
  ClearGoals();
  for (const auto& [type, from] : returned) {
    // The shot's own pucks leave goalList without a deduction, as their points were never added.
    // From {White, Black} plus a Black in this shot, the new Black goes first; the earlier Black
    // is then taken back for 10 points, leaving {White}.
    RemoveLatest(mover.goalList, type);
    EventManager::TriggerEvent(table_events::kResetBall, type, from);
  }
  if (!mover.goalList.empty()) {
    const BallType latest = mover.goalList.back();
    RemoveLatest(mover.goalList, latest);
    mover.AddScore(PenaltyScore(latest));
    EventManager::TriggerEvent(table_events::kResetPreviouslyBall, latest, mover.type);
  }
}
