#pragma once
// The striker handle of one side: the striker's picture standing on that
// side's baseline before the shot, with its shadow, its turning halo, and
// the collider a press must hit to start aiming. The striker itself becomes
// a body only at the strike (ShotInput::Shoot); until then this is all the
// player sees and touches.
//
// Built by ShotInput as a child of the board's piece root, so its local
// position is board-local. Children: "Shadow", "Icon" (VirtualCueIcon),
// "Halo", "Collider" (front-most; VirtualCueCollider).
//
// Move animations last `duration` seconds and each starts by stopping the
// previous one, so a turn change may interrupt an entry safely.

#include <functional>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"
#include "engine/node/Component.h"
#include "engine/node/PointerEvents.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class ShotInput;
class VirtualCueIcon;

class VirtualCue : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr float kStrikerDiameter = 0.74f;
  static constexpr float kHaloDiameter = 1.04f;
  static constexpr float kColliderSize = 1.0f;  // a touch target a little larger than the striker
  static constexpr float kOffBoardY = 7.0f;     // where entries start and exits end
  static constexpr float kBaselineY = 3.5f;
  static constexpr float kHaloTurnSeconds = 10.0f;

  RoleType side = RoleType::Player;  // Player: bottom baseline, AI: top
  float duration = 0.5f;

  // --- its parts (made in Awake)
  VirtualCueIcon* virtualCue = nullptr;
  engine::Image* shadow = nullptr;
  engine::Image* halo = nullptr;
  engine::Node* collider2d = nullptr;

  // Pictures of a catalogue striker and halo.
  void Init(int striker, int haloIndex);
  int StrikerIndex() const { return striker_; }

  // --- placement
  void UpdateVirtualCue(float x);
  void UpdateVirtualCue(engine::Vector3 pos);
  engine::Vector3 LocalPosition() const;

  // --- looks
  void HaloReduction();
  void HaloAmplification();
  void ShowVirtualCue();
  void HideVirtualCue();
  bool Visible() const;
  void ShowHalo();
  void HideHalo();
  void ShowRedLight();
  void HideRedLight();
  bool RedLight() const { return redLight_; }
  void EnableCollider();
  void DisableCollider();
  bool ColliderEnabled() const;

  // --- move animations (sound "virtualCue")
  void EnterUp(float x, Callback callback) { Enter(x, std::move(callback)); }
  void EnterDown(float x, Callback callback) { Enter(x, std::move(callback)); }
  void ExitUp() { Exit(); }
  void ExitDown() { Exit(); }
  void RecoverUp(float x, Callback callback) { Recover(x, std::move(callback)); }
  void RecoverDown(float x, Callback callback) { Recover(x, std::move(callback)); }
  // An entry, exit or recovery is running.
  bool Animating() const;
  void KillAnimations();

  // Where a press on the collider is reported (not owned; set by ShotInput).
  void SetOwner(ShotInput* owner) { owner_ = owner; }
  ShotInput* Owner() const { return owner_; }

 protected:
  void Awake() override;

 private:
  // The baseline height of this side, and the off-board height it enters from.
  float BaselineY() const { return side == RoleType::AI ? kBaselineY : -kBaselineY; }
  float OffBoardY() const { return side == RoleType::AI ? kOffBoardY : -kOffBoardY; }
  // Shows a hidden handle where this side's striker lies now.
  void ShowAtStriker();
  void Enter(float x, Callback callback);
  void Exit();
  void Recover(float x, Callback callback);
  void Track(const engine::TweenPtr& tween) { tweens_.push_back(tween); }
  void SetPartsAlpha(float alpha);

  ShotInput* owner_ = nullptr;
  int striker_ = 0;
  bool redLight_ = false;
  std::vector<engine::TweenPtr> tweens_;
  engine::TweenPtr haloTurn_;
};

// The area a press must hit to start aiming; reports to the handle's owner.
class VirtualCueCollider : public engine::Component, public engine::PointerHandler {
 public:
  VirtualCue* cue = nullptr;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
};
