#include "game/shot/Aim.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "game/shot/AimPart.h"
#include "game/shot/GuideGeometry.h"
#include "game/shot/ShotMath.h"
#include "game/table/TablePhysics.h"

using engine::Color;
using engine::Image;
using engine::Node;

void Aim::Awake() {
  Node& root = GetNode();
  node = &root.AddChild("Display");
  // Over the pieces: the guide line runs into the formation it aims at.
  // Pieces flying back in after a foul (order 3) still pass over it.
  node->SetSortingOrder(2);
  // The arrow's frame: up is the shot direction, the origin the handle's centre.
  bg = &AddAimPart(*node, "Bg", "Game/Aim/Ring", {2.4f, 2.4f}, {0.5f, 0.5f}, Color{1.0f, 1.0f, 1.0f, 0.9f});
  black = &AddAimPart(*node, "Black", "Game/Aim/Bar", {0.25f, 0.12f}, {0.5f, 0.5f}, Color{0.1f, 0.08f, 0.06f, 0.8f});
  black->GetNode().SetLocalPosition({0.0f, -0.55f});
  arrow = &AddAimPart(*node, "Arrow", "Game/Aim/Arrow", {0.43f, 0.45f}, {0.5f, 0.0f}, Color::White());
  arrow->GetNode().SetLocalPosition({0.0f, 0.4f});
  white = &AddAimPart(*node, "White", "Game/Aim/Line", {0.2f, 1.98f}, {0.5f, 0.0f}, Color{1.0f, 1.0f, 1.0f, 0.85f});
  // Cropped, not squeezed, where something stops the striker: the dots keep their spacing.
  white->SetFill(engine::FillMethod::Vertical);
  const float striker = 2.0f * table_physics::kStrikerRadius;
  ghost = &AddAimPart(*node, "Ghost", "Game/Aim/Ghost", {striker, striker}, {0.5f, 0.5f}, Color{1.0f, 1.0f, 1.0f, 0.9f});
  ghost->GetNode().SetActive(false);
  SetLocalScale(0.0f);
}

float Aim::localScale() const { return power_; }

void Aim::SetLocalScale(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  power_ = value;
  node->SetActive(value >= kShowPower);
  auto r = [value](float a, float b) { return a + (b - a) * (value - kShowPower) / (1.0f - kShowPower); };
  white->GetNode().SetLocalPosition({0.0f, r(0.8f, 2.25f)});
  black->GetNode().SetSize({r(0.25f, 1.7f), 0.12f});
  arrow->GetNode().SetSize({0.43f, r(0.45f, 1.75f)});
  arrowWidth = r(0.15f, 0.35f);
  arrowColorRed = r(0.7f, 0.2f);
  // Without a shader the arrow's colour carries the same cue: whiter at
  // low power, redder as the power grows.
  const float fade = std::clamp(arrowColorRed + 0.3f, 0.0f, 1.0f);
  arrow->SetColor(Color{1.0f, fade, fade, 1.0f});
  bg->GetNode().SetLocalScale(value);
  RefreshGuide();
}

void Aim::RefreshGuide() {
  const float start = white->GetNode().LocalPosition().y;
  const float length = AimLineLength();
  if (!piecePositions || !node->ActiveSelf()) {
    white->SetFillAmount(1.0f);
    ghost->GetNode().SetActive(false);
    return;
  }
  const std::vector<engine::Vector2> pieces = piecePositions();
  // The arrow points the way of the shot, opposite to Dir().
  const engine::Vector2 shot = -Dir();
  const guide_geometry::GuideReach reach =
      guide_geometry::Trace(GetNode().LocalPosition(), shot, start + length, pieces);
  white->SetFillAmount(length > 0.0f ? std::clamp((reach.distance - start) / length, 0.0f, 1.0f) : 0.0f);
  ghost->GetNode().SetActive(reach.end != guide_geometry::GuideEnd::Length);
  ghost->GetNode().SetLocalPosition({0.0f, reach.distance});
}

float Aim::GuideShown() const { return white->FillAmount(); }

engine::Vector2 Aim::Dir() const { return ShotMath::DirFromRotation(GetNode().LocalRotation()); }

void Aim::Place(engine::Vector3 handle, float degrees) {
  GetNode().SetLocalPosition(handle.XY());
  GetNode().SetLocalRotation(degrees);
  RefreshGuide();
}

void Aim::SetProperty(int index) {
  const auto& strikers = GameData::equipData().strikers;
  const int level = index >= 0 && static_cast<std::size_t>(index) < strikers.size()
                        ? strikers[static_cast<std::size_t>(index)].aim
                        : 0;
  white->GetNode().SetSize({0.2f, static_cast<float>(level) * 0.26f + 1.98f});
  RefreshGuide();
}

float Aim::AimLineLength() const { return white->GetNode().Size().y; }

void Aim::Show() { node->SetActive(true); }

void Aim::Hide() {
  SetLocalScale(0.0f);
  node->SetActive(false);
}
