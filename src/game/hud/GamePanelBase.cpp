/*
 * Turns table events into updates of the two side panels and into pieces flying back onto the
 * board. Handlers that concern one side pick its panel through View; the ones that return a piece
 * first find a node to start from, then hand its world position to the board. Parts may be unset,
 * so the handlers test their pointers and skip the update when one is null.
 */
#include "game/hud/GamePanelBase.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "game/Role.h"
#include "game/TableEvents.h"
#include "game/hud/HudText.h"
#include "game/hud/PlayerInfoView.h"
#include "game/table/TableBoard.h"

// Static, so it outlives any single panel; the reset hook below empties it.
std::function<void()> GamePanelBase::settingRequest;

namespace {
// Initialising this constant is what registers the hook, before any panel exists; the value itself
// carries no information.
const bool kResetRegistered = [] {
  engine::RegisterProcessReset("game.GamePanelBase", [] { GamePanelBase::settingRequest = nullptr; });
  return true;
}();
}  // namespace

// Any role other than AI gets the player's panel. The result can be null, so callers test it.
PlayerInfoView* GamePanelBase::View(RoleType role) const { return role == RoleType::AI ? aiInfo : playerInfo; }

// Falls back to the panel's own node when it has no puck picture, so null comes back only when the
// side has no panel.
engine::Node* GamePanelBase::ScoreIconOf(RoleType role) const {
  PlayerInfoView* view = View(role);
  if (view == nullptr) return nullptr;
  return view->puckImg != nullptr ? &view->puckImg->GetNode() : &view->GetNode();
}

// The Freestyle legend wins over the side's icon, but only if it was set; otherwise the queen
// leaves from the side's own icon.
engine::Node* GamePanelBase::QueenReturnFrom(RoleType role) const {
  if (ShareClass::IsFreestyle() && scoreRuleRedRt != nullptr) return scoreRuleRedRt;
  PlayerInfoView* view = View(role);
  return view != nullptr ? view->queen : nullptr;
}

void GamePanelBase::Awake() {
  EventManager::StartListening(table_events::kScoreChange, EventCallback<Role*>(this, &GamePanelBase::OnScoreChange));
  EventManager::StartListening(table_events::kLockQueen,
                               EventCallback<bool, Role*>(this, &GamePanelBase::OnLockQueen));
  EventManager::StartListening(table_events::kSendMsg,
                               EventCallback<RoleType, std::string>(this, &GamePanelBase::OnSendMsg));
  EventManager::StartListening(table_events::kResetBall,
                               EventCallback<BallType, engine::Vector3>(this, &GamePanelBase::OnResetBall));
  EventManager::StartListening(table_events::kResetPreviouslyBall,
                               EventCallback<BallType, RoleType>(this, &GamePanelBase::OnResetPreviouslyBall));
  EventManager::StartListening(table_events::kResetQueen, EventCallback<RoleType>(this, &GamePanelBase::OnResetQueen));
}

// Mirrors Awake pair by pair. A listener added there needs its counterpart here, or a later event
// could call into a destroyed panel.
void GamePanelBase::OnDestroy() {
  EventManager::StopListening(table_events::kScoreChange, EventCallback<Role*>(this, &GamePanelBase::OnScoreChange));
  EventManager::StopListening(table_events::kLockQueen,
                              EventCallback<bool, Role*>(this, &GamePanelBase::OnLockQueen));
  EventManager::StopListening(table_events::kSendMsg,
                              EventCallback<RoleType, std::string>(this, &GamePanelBase::OnSendMsg));
  EventManager::StopListening(table_events::kResetBall,
                              EventCallback<BallType, engine::Vector3>(this, &GamePanelBase::OnResetBall));
  EventManager::StopListening(table_events::kResetPreviouslyBall,
                              EventCallback<BallType, RoleType>(this, &GamePanelBase::OnResetPreviouslyBall));
  EventManager::StopListening(table_events::kResetQueen, EventCallback<RoleType>(this, &GamePanelBase::OnResetQueen));
}

// The start position comes with the event, so no node has to be looked up as in the two handlers
// below.
void GamePanelBase::OnResetBall(BallType type, engine::Vector3 from) {
  if (board != nullptr) board->ResetNowBall(type, from);
}

void GamePanelBase::OnResetPreviouslyBall(BallType type, RoleType role) {
  // The queen has its own starting node, so it takes the other handler instead of leaving from the
  // score badge.
  if (type == BallType::Queen) {
    OnResetQueen(role);
    return;
  }
  if (board == nullptr) return;
  engine::Node* from = ScoreIconOf(role);
  // Without a starting node the piece sets off from a default Vector3 rather than not returning at
  // all.
  board->ResetPreviouslyBall(type, from != nullptr ? board->WorldOf(*from) : engine::Vector3{});
}

void GamePanelBase::OnResetQueen(RoleType role) {
  if (board == nullptr) return;
  engine::Node* from = QueenReturnFrom(role);
  board->ResetQueen(from != nullptr ? board->WorldOf(*from) : engine::Vector3{});
}

// The score is read from the role when the event arrives, so the role must already hold its new
// score.
void GamePanelBase::OnScoreChange(Role* role) {
  if (role == nullptr) return;
  if (PlayerInfoView* view = View(role->type)) view->SetScore(role->score);
}

// For an unlock, the role's flags must still describe the state before the lock is dropped: with
// queen false and queenLock true the lock is removed, while a queenLock cleared beforehand makes
// the handler return early.
void GamePanelBase::OnLockQueen(bool isLock, Role* role) {
  if (role == nullptr) return;
  PlayerInfoView* view = View(role->type);
  if (view == nullptr) return;
  if (isLock) {
    view->QueenLock();
    return;
  }
  // A covered queen stays shown; a side without a lock has nothing to lose.
  if (role->queen || !role->queenLock) return;
  view->QueenUnlock();
  if (role->type == RoleType::Player && playerInfo != nullptr)
    playerInfo->SendMsg(hud_text::Localize("You were unable to cover Red"));
}

void GamePanelBase::OnSendMsg(RoleType role, std::string msg) {
  (void)role;
  // The message is shown as received; unlike the text in OnLockQueen, it is not localised here.
  if (playerInfo != nullptr) playerInfo->SendMsg(msg);
}

int GamePanelBase::StrikerTimeLevel(int strikerIndex) {
  const auto& strikers = GameData::equipData().strikers;
  // With five records, index 4 is the last one accepted; an empty list rejects every index and
  // gives level 0.
  if (strikerIndex < 0 || static_cast<std::size_t>(strikerIndex) >= strikers.size()) {
    engine::LogWarning("GamePanelBase: no striker record " + std::to_string(strikerIndex) + "; the turn runs 30 s");
    return 0;
  }
  return strikers[static_cast<std::size_t>(strikerIndex)].time;
}

// The equipped striker is looked up at each call, so a change of striker counts from the next
// countdown.
void GamePanelBase::PlayerCountDown() {
  if (playerInfo != nullptr)
    playerInfo->CountDown(PlayerInfoView::CountDownSeconds(StrikerTimeLevel(GameData::StrikerIndex())));
}

// The index points into the same record list as the player's striker.
void GamePanelBase::AICountDown() {
  if (aiInfo != nullptr) aiInfo->CountDown(PlayerInfoView::CountDownSeconds(StrikerTimeLevel(aiStrikerIndex)));
}

void GamePanelBase::PlayerStopCountDown() {
  if (playerInfo != nullptr) playerInfo->StopCountDown();
}

void GamePanelBase::AIStopCountDown() {
  if (aiInfo != nullptr) aiInfo->StopCountDown();
}

void GamePanelBase::OnSettingClick() {
  // Calling an empty std::function would throw, so a missing popup hook is only logged.
  if (settingRequest) {
    settingRequest();
  } else {
    engine::LogWarning("GamePanelBase: the settings button has no popup to open");
  }
}
