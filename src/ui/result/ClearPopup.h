#pragma once
// The result screen of a staked match (popup kind Clear), shown over the
// finished board.
//
// Open runs the moment the rules decide the match: the statistics, the pot
// for a winning player, his experience and the chest a win earns are all
// stored there, in one save of the save file, before anything is shown;
// the popup follows 2.5 s later and only animates what was paid. A game
// killed at any moment has lost nothing and pays nothing twice. A table
// without a stake in play (opened from the command line) records and pays
// nothing. Open counts once per table (BeginTable, called as the game
// scene is built, arms it again).
//
// On screen: the winner's pot flies to his portrait as coins, the chest to
// the player's, then Rematch and Home appear. The opponent answers a
// rematch after 4 to 7 s (more likely to decline with every answer) and
// may withdraw an acceptance the player leaves unanswered. A rematch holds
// ShareClass::CloseIO while the new fees fly into the pot, takes the fee
// and reloads the table with the same opponent and stake.

#include <string>

#include "chests/CChest.h"
#include "data/GameData.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/popup/Popup.h"
#include "ui/result/ClearPortrait.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class ClearPopup : public Popup {
 public:
  static constexpr float kShowDelay = 2.5f;
  static constexpr int kWinExp = 25;
  static constexpr int kCoinCount = 20;

  // --- the decided match, stored by Open
  static bool win;
  static CChest cChest;
  static bool chestFull;
  static GameData::Settlement settlement;

  // The match is decided (practice forwards to its own popup).
  static void Open(bool playerWon);
  // A table starts: the next Open settles again.
  static void BeginTable();
  static Popup& Build(engine::Node& parent);

  // The opponent's answer: -1 declined, 0 not yet, 1 wants to play again.
  int aiOneMore = 0;

  void OnRematchClick();
  void OnBackClick();
  void OnESCBtnClick() override { OnBackClick(); }
  void Show() override;

  // --- state for tests and scripts
  bool PlayerAsked() const { return playerAsked_; }
  bool Rematching() const { return rematching_; }
  bool RematchUsable() const;

 protected:
  void AfterPopupHide() override;
  void OnDestroy() override;

 private:
  // The buttons' handlers, once the nodes exist (Build).
  void Wire();
  void SetUp();
  engine::Routine RewardAnimation();
  engine::Routine RematchDecision();
  engine::Routine RematchSequence();
  void StartRematch();
  void OpponentSays(bool wants);
  void DisableRematch();
  // A coin from the pool flying from `start` to `target` (both nodes'
  // centres) in 1 s; `onArrive` runs when it lands.
  void FlyCoin(engine::Node& start, engine::Vector2 startOffset, engine::Node& target, engine::Vector2 offset,
               bool curved, engine::Ease ease, std::function<void()> onArrive);

  ClearPortrait player_;
  ClearPortrait opponent_;
  engine::Node* winTitle_ = nullptr;
  engine::Node* loseTitle_ = nullptr;
  engine::Node* rays_ = nullptr;
  engine::Text* modeText_ = nullptr;
  engine::Text* levelUpText_ = nullptr;
  engine::Node* opponentMask_ = nullptr;
  engine::Node* reward_ = nullptr;     // rewardCg
  engine::Node* coinRoot_ = nullptr;   // the coin pile
  engine::Text* coinText_ = nullptr;
  engine::Node* chestRoot_ = nullptr;  // the chest block
  engine::Node* noStake_ = nullptr;    // said instead of both when nothing was staked
  engine::Image* rewardChest_ = nullptr;
  engine::Node* flyChest_ = nullptr;
  engine::Text* chestCaption_ = nullptr;
  engine::Node* chestLostMark_ = nullptr;  // over the chest a win could not place
  engine::Node* fullTip_ = nullptr;
  engine::Node* pledge_ = nullptr;  // the pot of the rematch
  engine::Text* pledgeText_ = nullptr;
  engine::Button* rematchBtn_ = nullptr;
  engine::Text* rematchText_ = nullptr;
  engine::Button* backBtn_ = nullptr;
  engine::TweenPtr fade_;

  bool playerAsked_ = false;
  bool rematching_ = false;
};
