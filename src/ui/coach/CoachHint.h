#pragma once
// The coach at the table: a hint button on the table's screen (and the H
// key on the desktop) asks the shot coach for a shot while it is the
// player's turn and nothing moves. While the coach searches the button
// pulses and the hint line says so; its shot then shows as a ghost on the
// board (CoachGhost) with one line saying what it does. The ghost goes when
// the player strikes, when the turn passes, when any piece moves or the
// pieces change, and when the button is pressed again; a search still
// running then is cancelled. Nothing here waits for the coach: each frame
// only takes a finished result.
//
//   CoachHint& hint = CoachHint::Build(canvas, board);
//   hint.offered = [] { return true; };           // shown on this table at all
//   hint.playerMayAsk = [] { return canCtrl; };   // the player's turn, the board at rest
//   hint.sideToMove = [] { return RoleType::Player; };

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coach/Coach.h"
#include "core/GameTypes.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class CoachGhost;
class TableBoard;

class GameLogic;

class CoachHint : public engine::Behaviour {
 public:
  static constexpr char kKey = 'h';
  static constexpr engine::Vector2 kButtonSize{92.0f, 92.0f};

  // Where the button and the line sit for the bottom side to move and for
  // the top side (practice: beside that side's slider and baseline).
  struct Places {
    engine::Vector2 button;
    engine::Vector2 line;
    engine::Vector2 topButton;
    engine::Vector2 topLine;
  };

  // The button "HintButton" and the line "HintLine" on the canvas, the
  // ghost on the board.
  static CoachHint& Build(engine::Node& canvas, TableBoard& board, const Places& places);

  // Whether this table offers the hint at all (absent otherwise).
  std::function<bool()> offered;
  // The player may ask now: their turn, the pieces at rest. Besides this,
  // the striker of the side to move and the pieces must stand as they were
  // when the hint was asked for.
  std::function<bool()> playerMayAsk;
  // The side the hint is for (the bottom side when unset).
  std::function<RoleType()> sideToMove;
  // The table's rule set, so the coach knows the scores and the queen.
  std::function<const GameLogic*()> rules;

  // --- parts
  engine::Button* button = nullptr;
  engine::Image* lamp = nullptr;
  engine::Text* line = nullptr;  // on its pill "HintLine"
  engine::Node* linePill() const;
  CoachGhost* ghost = nullptr;

  // The button or the key: asks, or takes the hint away.
  void Toggle();
  bool Searching() const { return searching_; }
  bool Showing() const;
  // Drops the hint and any search (the board changed, the turn went).
  void Dismiss();

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  struct Piece {
    int type;
    engine::Vector2 at;
  };
  struct Snapshot {
    const void* mover = nullptr;
    bool top = false;
    std::vector<Piece> pieces;
  };
  Snapshot TakeSnapshot() const;
  static bool Same(const Snapshot& a, const Snapshot& b);
  bool Offered() const { return !offered || offered(); }
  bool MayAsk() const { return Offered() && (!playerMayAsk || playerMayAsk()); }
  void ShowShot(const CoachShot& shot);
  void RefreshButton(bool mayAsk);
  void Place();

  std::unique_ptr<Coach> coach_ = std::make_unique<Coach>();
  bool searching_ = false;
  Snapshot asked_;
  bool askedFromBottom_ = true;
  float pulse_ = 0.0f;
  Places places_;
};
