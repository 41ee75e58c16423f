#pragma once
// The board of a table and the operations on its pieces: layouts, strikers,
// pieces leaving and coming back. A behaviour on the board node, next to the
// table's physics (TableWorld); the match and practice panels use it.
//
//   Board                 the board picture, 1200 × 1200 px; the panel places and scales it
//     Holes/Hole_0..3     pockets, in board units (100 px a unit)
//     Pieces              the piece root, in board units: a piece's local position
//                         is its board-local position
//
// It fills GameLogic's piece lists and holes, keeps ShareClass::BoardOffset
// (the board centre in world board units: layout units ÷ the units per board
// unit) and destroys pieces on "ClearBall". The panels subscribe to
// "ResetBall", "ResetPreviouslyBall" and "ResetQueen" and call the reset
// operations with the world position their icon stands at (WorldOf).

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "game/Ball.h"
#include "game/BallConfig.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class TableWorld;

class TableBoard : public engine::Behaviour {
 public:
  static constexpr float kPicturePixels = 1200.0f;
  static constexpr float kPixelsPerUnit = 100.0f;

  // A node "Board" under parent with the physics and this component.
  static TableBoard& Create(engine::Node& parent);

  engine::Node& PieceRoot() const { return *pieces_; }
  TableWorld& World() const { return *world_; }
  engine::Image& BoardImage() const { return *boardImage_; }

  // "Game/Board/<name of the equipped board> <part>", part "Board", "BG" or "Slider".
  static std::string BoardPicture(const std::string& part);
  // Shows the equipped board (GameData::BoardIndex).
  void ShowEquippedBoard();
  // After the panel moved or scaled the board: BoardOffset and the striker
  // limits follow.
  void UpdateBoardOffset();
  // A node's position in world board units, for pieces flying in from it.
  engine::Vector3 WorldOf(const engine::Node& node) const;

  // --- layouts
  // The standard formation of ShareClass::mode and sixBall, then the strikers.
  void Init(engine::Vector3 cuePos);
  // The pieces of the list, then the strikers.
  void Init(const std::vector<BallConfig>& configs, engine::Vector3 cuePos);
  // Every piece and both strikers destroyed, the lists emptied.
  void ClearPieces();

  // --- pieces
  // A new puck under the piece root, not yet in any list.
  Ball* GetBall();
  Queen* GetQueen();
  // A hidden striker named `name` at local `pos`.
  Striker* CreateStriker(const std::string& name, engine::Vector3 pos);
  // Creates both strikers. The match installs its own set-up (equipped
  // strikers, first mover); without one this is practice's: both the
  // standard striker with skin 0, the bottom side to move.
  std::function<void(TableBoard& board, engine::Vector3 cuePos)> strikerSetup;
  void InitStriker(engine::Vector3 cuePos);

  // "ClearBall": the piece is gone for good. Safe to call twice.
  void Clear(Ball* ball);

  // --- returning pieces
  // A new piece of `type` at the free spot nearest the centre, flying in
  // from startWorld; the queen goes through ResetQueen.
  void ResetNowBall(BallType type, engine::Vector3 startWorld);
  void ResetPreviouslyBall(BallType type, engine::Vector3 startWorld);
  // A queen on the board jumps to the free spot; a pocketed one comes back
  // new, flying in from startWorld.
  void ResetQueen(engine::Vector3 startWorld);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update(float deltaTime) override;

 private:
  void DestroyPiece(Ball* ball);
  void AddToLists(Ball* ball);

  TableWorld* world_ = nullptr;
  engine::Image* boardImage_ = nullptr;
  engine::Node* pieces_ = nullptr;
  engine::Node* holesRoot_ = nullptr;
};
