/*
 * Builds the board node and keeps GameLogic's shared lists in step with the pieces on it. Awake
 * sets up the physics, the picture, four pockets and the piece root. From then on GetBall,
 * GetQueen and CreateStriker make a node, a component and a body together, and DestroyPiece takes
 * them apart again. Init clears the old pieces before it adds new ones and the strikers. The lists
 * hold plain pointers, so code that destroys a piece must also take it out of them.
 */
#include "game/table/TableBoard.h"

#include <algorithm>

#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/ChestReward.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "game/GameLogic.h"
#include "game/Hole.h"
#include "game/TableEvents.h"
#include "game/table/StandardLayout.h"
#include "game/table/TableWorld.h"

// TableWorld goes on first, so that Awake finds it on the node instead of adding one itself.
TableBoard& TableBoard::Create(engine::Node& parent) {
  engine::Node& node = parent.AddChild("Board");
  node.AddComponent<TableWorld>();
  return node.AddComponent<TableBoard>();
}

void TableBoard::Awake() {
  engine::Node& node = GetNode();
  world_ = node.GetComponent<TableWorld>();
  if (world_ == nullptr) world_ = &node.AddComponent<TableWorld>();
  node.SetSize({kPicturePixels, kPicturePixels});
  if (boardImage_ = node.GetComponent<engine::Image>(); boardImage_ == nullptr)
    boardImage_ = &node.AddComponent<engine::Image>();

  holesRoot_ = &node.AddChild("Holes");
  holesRoot_->SetLocalScale(kPixelsPerUnit);
  // The hole list is shared by the whole process; entries left by an earlier board would shift the
  // four added here.
  GameLogic::holes.clear();
  for (int i = 0; i < 4; ++i) {
    engine::Node& holeNode = holesRoot_->AddChild("Hole_" + std::to_string(i));
    holeNode.SetSize({0.9f, 0.9f});
    // Set before AddPocket, which takes the sensor's place from the node's local position.
    holeNode.SetLocalPosition(ShareClass::HolesPos[static_cast<std::size_t>(i)].XY());
    Hole& hole = holeNode.AddComponent<Hole>();
    hole.index = i;
    world_->AddPocket(hole);
    GameLogic::holes.push_back(&hole);
  }

  pieces_ = &node.AddChild("Pieces");
  pieces_->SetLocalScale(kPixelsPerUnit);
  // Needs the piece root with its scale already set, since the offset is divided by that scale.
  UpdateBoardOffset();
}

void TableBoard::OnEnable() {
  EventManager::StartListening(table_events::kClearBall, EventCallback<Ball*>(this, &TableBoard::Clear));
}

void TableBoard::OnDisable() {
  EventManager::StopListening(table_events::kClearBall, EventCallback<Ball*>(this, &TableBoard::Clear));
  Behaviour::OnDisable();
}

void TableBoard::OnDestroy() {
  // The pieces die with the board; the lists must not point at them.
  GameLogic::ClearLists();
}

void TableBoard::Update(float deltaTime) {
  (void)deltaTime;
  // Exe must not add to or erase from this list while the loop runs; Clear erases from the same
  // vector.
  for (Ball* ball : GameLogic::balls)
    if (ball != nullptr) ball->Exe();
  // Strikers are not in balls, so the one to move is run separately and the waiting one not at
  // all.
  if (GameLogic::cue != nullptr) GameLogic::cue->Exe();
}

// --- the board itself

std::string TableBoard::BoardPicture(const std::string& part) {
  std::string name = GameData::GetName(ItemKind::Board, GameData::BoardIndex());
  // An equipped board without a name falls back to board 0.
  if (name.empty()) name = GameData::GetName(ItemKind::Board, 0);
  return "Game/Board/" + name + " " + part;
}

void TableBoard::ShowEquippedBoard() { boardImage_->SetPath(BoardPicture("Board")); }

void TableBoard::UpdateBoardOffset() {
  // Only x is read, so the board must be scaled evenly. With the panel at half size the unit is
  // 0.5 × 100 = 50, and a centre at 300 layout units becomes 6 board units.
  const float unit = pieces_->LossyScale().x;
  const engine::Vector2 centre = pieces_->WorldPosition();
  ShareClass::SetBoardOffset(engine::Vector3(centre / unit, 0.0f));
}

engine::Vector3 TableBoard::WorldOf(const engine::Node& node) const {
  return engine::Vector3(node.WorldPosition() / pieces_->LossyScale().x, 0.0f);
}

// --- layouts

void TableBoard::ClearPieces() {
  // DestroyPiece leaves the lists alone, so looping over balls here is sound; they are emptied
  // further down.
  for (Ball* ball : GameLogic::balls) DestroyPiece(ball);
  DestroyPiece(GameLogic::playerCue);
  // A striker set-up may use one striker for both sides, which must then be destroyed just once.
  if (GameLogic::aiCue != GameLogic::playerCue) DestroyPiece(GameLogic::aiCue);
  GameLogic::playerCue = nullptr;
  GameLogic::aiCue = nullptr;
  GameLogic::cue = nullptr;
  GameLogic::queen = nullptr;
  GameLogic::balls.clear();
  GameLogic::blackBalls.clear();
  GameLogic::whiteBalls.clear();
  world_->Sounds().Clear();
}

void TableBoard::Init(engine::Vector3 cuePos) { Init(StandardLayout(ShareClass::mode, ShareClass::sixBall), cuePos); }

void TableBoard::Init(const std::vector<BallConfig>& configs, engine::Vector3 cuePos) {
  ClearPieces();
  for (const BallConfig& config : configs) {
    if (config.type == BallType::Cue) continue;  // strikers are made below, never from a list
    Ball* ball = config.type == BallType::Queen ? GetQueen() : GetBall();
    ball->Init(config);
    AddToLists(ball);
  }
  InitStriker(cuePos);
}

// The piece's type must be set before this, as it picks the lists and the cast; a piece of type
// Queen has to come from GetQueen. The queen counts for both colours: the full Carrom formation
// gives 19 balls, with 10 entries in each colour list.
void TableBoard::AddToLists(Ball* ball) {
  GameLogic::balls.push_back(ball);
  switch (ball->type) {
    case BallType::Queen:
      GameLogic::queen = static_cast<Queen*>(ball);
      GameLogic::blackBalls.push_back(ball);
      GameLogic::whiteBalls.push_back(ball);
      break;
    case BallType::White: GameLogic::whiteBalls.push_back(ball); break;
    default: GameLogic::blackBalls.push_back(ball); break;
  }
}

// --- pieces

Ball* TableBoard::GetBall() {
  // The body is made before the caller's Init, so type and place are still to be given.
  Ball& ball = pieces_->AddChild("Ball").AddComponent<Ball>();
  world_->AddBody(ball);
  return &ball;
}

Queen* TableBoard::GetQueen() {
  Queen& queen = pieces_->AddChild("Queen").AddComponent<Queen>();
  world_->AddBody(queen);
  return &queen;
}

Striker* TableBoard::CreateStriker(const std::string& name, engine::Vector3 pos) {
  engine::Node& node = pieces_->AddChild(name);
  // Placed before AddBody, which copies the node's position into the body.
  node.SetLocalPosition(pos.XY());
  Striker& striker = node.AddComponent<Striker>();
  world_->AddBody(striker);
  striker.Init(BallType::Cue);
  node.SetName(name);
  // Hidden until struck: the shot input shows its own handle meanwhile.
  node.SetActive(false);
  return &striker;
}

void TableBoard::InitStriker(engine::Vector3 cuePos) {
  // An installed set-up replaces all of the code below, so it has to fill playerCue, aiCue and cue
  // itself; ClearPieces has just set them to null.
  if (strikerSetup) {
    strikerSetup(*this, cuePos);
    return;
  }
  GameLogic::playerCue = CreateStriker("Striker", cuePos);
  GameLogic::playerCue->SetSkin(0);
  GameLogic::aiCue = CreateStriker("Striker", cuePos);
  GameLogic::aiCue->SetSkin(0);
  GameLogic::cue = GameLogic::playerCue;
}

// Leaves GameLogic's lists and pointers as they are; ClearPieces and Clear look after those.
// Pocketed runs while the body still exists, and the body goes before its node.
void TableBoard::DestroyPiece(Ball* ball) {
  if (ball == nullptr) return;
  ball->Pocketed();
  if (ball->rb.IsAlive()) ball->rb.Destroy();
  ball->GetNode().SetActive(false);
  ball->GetNode().Destroy();
}

void TableBoard::Clear(Ball* ball) {
  if (ball == nullptr) return;
  const auto drop = [ball](std::vector<Ball*>& list) { std::erase(list, ball); };
  drop(GameLogic::balls);
  drop(GameLogic::blackBalls);
  drop(GameLogic::whiteBalls);
  // A null queen is what makes ResetQueen build a new one.
  if (GameLogic::queen == ball) GameLogic::queen = nullptr;
  DestroyPiece(ball);
}

// --- returning pieces

void TableBoard::ResetNowBall(BallType type, engine::Vector3 startWorld) {
  if (type == BallType::Queen) {
    ResetQueen(startWorld);
    return;
  }
  Ball* ball = GetBall();
  // Searched before the new piece joins the lists, so it does not block
  // its own spot; pieces returned earlier already hold theirs.
  const engine::Vector3 spot = GameLogic::FindCloseCenterPos();
  // Whatever is not white comes back black, the same split AddToLists makes.
  ball->Init(spot, type == BallType::White ? BallType::White : BallType::Black);
  ball->ResetAnim(startWorld);
  AddToLists(ball);
}

void TableBoard::ResetPreviouslyBall(BallType type, engine::Vector3 startWorld) {
  if (type == BallType::Queen)
    ResetQueen(startWorld);
  else
    ResetNowBall(type, startWorld);
}

void TableBoard::ResetQueen(engine::Vector3 startWorld) {
  // A queen still in play is only moved: startWorld is not used and the lists stay as they are.
  if (GameLogic::queen != nullptr) {
    GameLogic::queen->SetLocalPosition(GameLogic::FindCloseCenterPos());
    return;
  }
  Queen* queen = GetQueen();
  const engine::Vector3 spot = GameLogic::FindCloseCenterPos();
  queen->Init(spot, BallType::Queen);
  queen->ResetAnim(startWorld);
  AddToLists(queen);
}
