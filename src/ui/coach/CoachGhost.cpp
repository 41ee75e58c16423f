#include "ui/coach/CoachGhost.h"

#include <algorithm>

#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "game/shot/AimPart.h"
#include "game/shot/ShotMath.h"
#include "game/table/TablePhysics.h"

using engine::Color;
using engine::Image;
using engine::Node;

namespace {

// See-through enough that the pieces under it stay readable, and never
// mistaken for the real striker.
constexpr float kStrikerAlpha = 0.45f;
constexpr Color kHintGold{1.0f, 0.78f, 0.25f, 1.0f};

}  // namespace

CoachGhost& CoachGhost::Build(Node& pieceRoot) {
  Node& root = pieceRoot.AddChild("CoachGhost");
  // Over the pieces like the player's own aim, under pieces flying back in.
  root.SetSortingOrder(2);
  auto& ghost = root.AddComponent<CoachGhost>();
  const float diameter = 2.0f * table_physics::kStrikerRadius;
  Node& aim = root.AddChild("Aim");
  // The line starts at the striker's rim; up is the shot direction.
  ghost.track = &AddAimPart(aim, "Track", "Game/Aim/Line", {0.16f, kFullPowerLength}, {0.5f, 0.0f},
                         Color{0.25f, 0.15f, 0.08f, 0.3f});
  ghost.track->GetNode().SetLocalPosition({0.0f, table_physics::kStrikerRadius});
  ghost.power = &AddAimPart(aim, "Power", "Game/Aim/Line", {0.26f, kFullPowerLength}, {0.5f, 0.0f}, kHintGold);
  ghost.power->GetNode().SetLocalPosition({0.0f, table_physics::kStrikerRadius});
  ghost.power->SetFill(engine::FillMethod::Vertical);
  ghost.striker = &AddAimPart(root, "Striker", "Game/Aim/Ghost", {diameter, diameter}, {0.5f, 0.5f},
                           Color{1.0f, 1.0f, 1.0f, kStrikerAlpha});
  AddAimPart(root, "Ring", "Game/Aim/Ghost", {diameter, diameter}, {0.5f, 0.5f}, kHintGold);
  root.SetActive(false);
  return ghost;
}

void CoachGhost::Show(float strikerX, float baselineY, engine::Vector2 direction, float shotPower,
                      const std::string& strikerPicture) {
  Node& root = GetNode();
  root.SetLocalPosition({strikerX, baselineY});
  if (!strikerPicture.empty()) striker->SetPath(strikerPicture);
  // The arrow's rotation turns "up" into the shot direction when given the
  // drag direction, which is the shot's reverse.
  if (direction.Magnitude() > 0.0f)
    root.Find("Aim")->SetLocalRotation(ShotMath::ArrowRotation(direction * -1.0f));
  power->SetFillAmount(std::clamp(shotPower, 0.0f, 1.0f));
  root.SetActive(true);
}

void CoachGhost::Hide() { GetNode().SetActive(false); }

bool CoachGhost::Shown() const { return GetNode().ActiveSelf(); }
