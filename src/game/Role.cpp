#include "game/Role.h"

#include "core/EventManager.h"
#include "game/TableEvents.h"

void Role::AddScore(int value) {
  score += value;
  EventManager::TriggerEvent(table_events::kScoreChange, this);
}

void Role::QueenLock() {
  queenLock = true;
  EventManager::TriggerEvent(table_events::kLockQueen, true, this);
}

void Role::QueenUnlock() {
  // Sent while the lock is still set: the panels tell a failed cover (lock
  // held, queen not covered) from a plain turn end by reading this role.
  EventManager::TriggerEvent(table_events::kLockQueen, false, this);
  queenLock = false;
}

void Role::GetQueen() {
  if (!queenLock) return;
  queen = true;
  queenLock = false;
  goalList.insert(goalList.begin(), BallType::Queen);
}
