#include "ui/coach/CoachHint.h"

#include <cmath>
#include <utility>

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/hud/HudBuild.h"
#include "game/table/TableBoard.h"
#include "ui/AppServices.h"
#include "ui/coach/CoachGhost.h"

using engine::Node;
using engine::Vector2;

namespace {

// A piece that moved less than this has not moved (rounding of the
// physics at rest).
constexpr float kStill = 1e-3f;
constexpr float kPulsePerSecond = 2.0f;
constexpr float kDimmed = 0.4f;

}  // namespace

CoachHint& CoachHint::Build(Node& canvas, TableBoard& board, const Places& places) {
  Node& node = canvas.AddChild("HintButton");
  node.SetLocalPosition(places.button);
  node.SetSize(kButtonSize);
  engine::Image& lamp = node.AddComponent<engine::Image>("Sprites/Table/HintButton");
  engine::Button& button = node.AddComponent<engine::Button>();

  // A pill of its own, so the line reads over the pieces and the aim line.
  Node& pill = canvas.AddChild("HintLine");
  pill.SetLocalPosition(places.line);
  pill.SetSize({640, 76});
  // Over the aim lines and the ghost it speaks of.
  pill.SetSortingOrder(4);
  pill.AddComponent<engine::Image>("Sprites/Table/Tip").SetRaycastTarget(false);
  engine::Text& line = hud_build::AddText(pill, "Text", "", {0, 0}, {590, 56}, 34, hud_build::kCream);
  line.SetFit(true);
  pill.SetActive(false);

  CoachHint& hint = canvas.AddChild("CoachHint").AddComponent<CoachHint>();
  hint.places_ = places;
  hint.button = &button;
  hint.lamp = &lamp;
  hint.line = &line;
  hint.ghost = &CoachGhost::Build(board.PieceRoot());
  button.onClick.AddListener([&hint] { hint.Toggle(); });
  return hint;
}

Node* CoachHint::linePill() const { return line != nullptr ? line->GetNode().Parent() : nullptr; }

bool CoachHint::Showing() const { return ghost != nullptr && ghost->Shown(); }

void CoachHint::Toggle() {
  if (searching_ || Showing()) {
    Dismiss();
    return;
  }
  if (!MayAsk()) return;
  asked_ = TakeSnapshot();
  const GameLogic* logic = rules ? rules() : nullptr;
  CoachBoard board = logic != nullptr ? CoachBoard::FromTable(*logic) : CoachBoard::FromTable();
  if (sideToMove) {
    // The table knows whose turn it serves; practice moves one striker
    // object between the baselines, so the striker alone cannot tell.
    const RoleType side = sideToMove();
    if (board.moverIsBottom != (side == RoleType::Player)) {
      board.moverIsBottom = side == RoleType::Player;
      board.moverColour = GameLogic::OwnType(side);
      std::swap(board.moverScore, board.otherScore);
    }
  }
  askedFromBottom_ = board.moverIsBottom;
  coach_->Start(board);
  searching_ = true;
  pulse_ = 0.0f;
  line->SetText(app_services::Text("The coach is thinking..."));
  linePill()->SetActive(true);
}

void CoachHint::Dismiss() {
  if (searching_) coach_->Cancel();
  searching_ = false;
  if (ghost != nullptr) ghost->Hide();
  if (Node* pill = linePill()) pill->SetActive(false);
  if (button != nullptr) button->GetNode().SetLocalScale(1.0f);
}

void CoachHint::Update(float deltaTime) {
  const bool mayAsk = MayAsk();
  RefreshButton(mayAsk);
  if (searching_ || Showing()) {
    // The turn went, the player struck, or the board is not the one asked about.
    if (!mayAsk || !Same(asked_, TakeSnapshot())) Dismiss();
  }
  if (mayAsk && engine::SceneTree::Instance().LetterPressedThisFrame(kKey)) Toggle();
  if (!searching_) return;

  if (std::optional<CoachShot> shot = coach_->TakeResult()) {
    searching_ = false;
    button->GetNode().SetLocalScale(1.0f);
    ShowShot(*shot);
    return;
  }
  if (!coach_->Running()) {
    // Finished without a shot to give (cancelled underneath us).
    Dismiss();
    return;
  }
  pulse_ += deltaTime * kPulsePerSecond;
  button->GetNode().SetLocalScale(1.0f + 0.08f * std::sin(pulse_ * 6.2831853f));
}

void CoachHint::ShowShot(const CoachShot& shot) {
  const std::string picture =
      GameLogic::cue != nullptr && GameLogic::cue->sr != nullptr ? GameLogic::cue->sr->Path() : std::string();
  ghost->Show(shot.strikerX, askedFromBottom_ ? -3.5f : 3.5f, shot.direction, shot.power, picture);
  if (shot.summaryKey.empty()) {
    linePill()->SetActive(false);
    return;
  }
  std::vector<std::string> args;
  args.reserve(shot.summaryArgs.size());
  for (const std::string& arg : shot.summaryArgs) args.push_back(app_services::Text(arg));
  line->SetText(app_services::Text(shot.summaryKey, args));
  linePill()->SetActive(true);
}

void CoachHint::Place() {
  const bool top = sideToMove && sideToMove() == RoleType::AI;
  button->GetNode().SetLocalPosition(top ? places_.topButton : places_.button);
  linePill()->SetLocalPosition(top ? places_.topLine : places_.line);
}

void CoachHint::RefreshButton(bool mayAsk) {
  Place();
  Node& node = button->GetNode();
  const bool offeredHere = Offered();
  if (node.ActiveSelf() != offeredHere) node.SetActive(offeredHere);
  // On the other side's turn, or while pieces roll, the lamp is dark and
  // does not take presses; a hint still shown can always be put away.
  const bool usable = mayAsk || searching_ || Showing();
  button->SetInteractable(usable);
  node.SetGroupAlpha(usable ? 1.0f : kDimmed);
}

CoachHint::Snapshot CoachHint::TakeSnapshot() const {
  Snapshot snapshot;
  snapshot.mover = GameLogic::cue;
  snapshot.top = sideToMove && sideToMove() == RoleType::AI;
  snapshot.pieces.reserve(GameLogic::balls.size());
  for (const Ball* ball : GameLogic::balls)
    snapshot.pieces.push_back({static_cast<int>(ball->type), ball->LocalPosition().XY()});
  return snapshot;
}

bool CoachHint::Same(const Snapshot& a, const Snapshot& b) {
  if (a.mover != b.mover || a.top != b.top || a.pieces.size() != b.pieces.size()) return false;
  for (std::size_t i = 0; i < a.pieces.size(); ++i) {
    if (a.pieces[i].type != b.pieces[i].type) return false;
    if (Vector2::Distance(a.pieces[i].at, b.pieces[i].at) > kStill) return false;
  }
  return true;
}

// The nodes may be going with the scene already: only the search is dropped.
void CoachHint::OnDestroy() {
  if (searching_) coach_->Cancel();
  searching_ = false;
}
