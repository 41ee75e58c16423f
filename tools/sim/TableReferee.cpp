/*
 * Connects the table's events to the rules and the board for as long as the object lives. A goal
 * goes to the subclass hook and then to the rules, a foul to the hook alone, and the three reset
 * events to the board, which brings the pieces back. The board and the logic are held by
 * reference, so both must outlive the referee.
 */
#include "TableReferee.h"

#include <utility>

#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/table/TableBoard.h"

namespace {

// Returned pieces fly in from beyond that side's edge of the board.
engine::Vector3 SideStart(RoleType role) {
  // The player's pieces start from y = -6 and the opponent's from y = 6, both shifted by the
  // board's offset.
  return engine::Vector3{0.0f, role == RoleType::Player ? -6.0f : 6.0f, 0.0f} + ShareClass::BoardOffset;
}

}  // namespace

// No goal or foul may be raised while this runs: the hooks are pure virtual here and the subclass
// is not built yet.
TableReferee::TableReferee(TableBoard& board, GameLogic& logic) : board_(board), logic_(logic) {
  EventManager::StartListening(table_events::kGoal, EventCallback<Ball*, Hole*>(this, &TableReferee::OnGoal));
  EventManager::StartListening(table_events::kFoul, EventCallback<std::string>(this, &TableReferee::OnFoul));
  EventManager::StartListening(table_events::kResetBall,
                               EventCallback<BallType, engine::Vector3>(this, &TableReferee::OnResetBall));
  EventManager::StartListening(table_events::kResetPreviouslyBall,
                               EventCallback<BallType, RoleType>(this, &TableReferee::OnResetPreviouslyBall));
  EventManager::StartListening(table_events::kResetQueen, EventCallback<RoleType>(this, &TableReferee::OnResetQueen));
}

// Mirrors the constructor, with each callback rebuilt from the same object and method. A listener
// added there needs its line here, or the event manager would keep a callback into a destroyed
// object.
TableReferee::~TableReferee() {
  EventManager::StopListening(table_events::kGoal, EventCallback<Ball*, Hole*>(this, &TableReferee::OnGoal));
  EventManager::StopListening(table_events::kFoul, EventCallback<std::string>(this, &TableReferee::OnFoul));
  EventManager::StopListening(table_events::kResetBall,
                              EventCallback<BallType, engine::Vector3>(this, &TableReferee::OnResetBall));
  EventManager::StopListening(table_events::kResetPreviouslyBall,
                              EventCallback<BallType, RoleType>(this, &TableReferee::OnResetPreviouslyBall));
  EventManager::StopListening(table_events::kResetQueen, EventCallback<RoleType>(this, &TableReferee::OnResetQueen));
}

void TableReferee::OnGoal(Ball* ball, Hole* hole) {
  Pocketed(*ball, *hole);
  logic_.OnGoal(ball, hole);
}

void TableReferee::OnFoul(std::string key) { FoulCalled(std::move(key)); }

// This event brings its own starting point; the other two resets name only a side, and SideStart
// supplies the point.
void TableReferee::OnResetBall(BallType type, engine::Vector3 from) { board_.ResetNowBall(type, from); }

void TableReferee::OnResetPreviouslyBall(BallType type, RoleType role) {
  board_.ResetPreviouslyBall(type, SideStart(role));
}

void TableReferee::OnResetQueen(RoleType role) { board_.ResetQueen(SideStart(role)); }
