#pragma once
// A piece on the table: a black or white puck, the queen, or a striker.
// Its node lies under the board's piece root, whose frame is board units
// (x right, y up, centre of the board at the origin), so the node's local
// position is the piece's board-local position. The physical body lives in
// the table's physics world (TableWorld); the piece owns its handle.
//
// The table steps FixedExe (friction) on every piece and the striker each
// physics step and Exe each frame.

#include <memory>
#include <string>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"
#include "engine/physics/BodyHandle.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Behaviour.h"
#include "game/BallConfig.h"

namespace engine {
class Image;
class Text;
class Tween;
}  // namespace engine

class ContactSounds;

class Ball : public engine::Behaviour, public engine::PhysicsListener {
 public:
  // Serial numbers: process-wide, from 1; the test tools reset it.
  static int indexStatic;
  // The opponent's puck design (catalogue index); the opponent's set-up
  // writes it before the layout is built. Process-wide, 1 at start.
  static int opponentPuck;

  // --- what the piece is
  BallType type = BallType::White;
  int index = 0;
  // A destination reserved while the piece slides there; x ≥ 10 means none.
  engine::Vector3 _targetPos{10.0f, 10.0f, 0.0f};

  // --- its parts (set when the piece is built)
  engine::BodyHandle rb;
  engine::Image* sr = nullptr;      // the picture
  engine::Image* shadow = nullptr;  // drawn under it, never rotated
  engine::Text* tm = nullptr;       // serial number, shown in test mode only
  engine::Image* flowLightRing = nullptr;  // the highlight of the side to move

  virtual float Radius() const;

  // The reserved destination if any, else the current board-local position.
  engine::Vector3 targetPos() const;
  engine::Vector3 LocalPosition() const;
  void SetLocalPosition(engine::Vector3 position);  // moves the body too

  // --- set-up
  void Init(engine::Vector3 pos, BallType ballType);
  void Init(const BallConfig& config) { Init(config.pos, config.type); }
  void Init(BallType ballType);
  void SetConstraints(int designIndex);  // design 0 never rotates
  void SetSkin(int strikerIndex);        // the striker picture of that catalogue entry

  // --- motion
  // Applied once: the velocity changes by force × physics step ÷ mass.
  void AddForce(engine::Vector2 force);
  engine::Vector2 Velocity() const;
  void SetVelocity(engine::Vector2 velocity);
  // The friction step, once per physics step.
  void FixedExe();
  // Once per frame: keeps the shadow and the highlight's direction fixed.
  void Exe();
  // Off during slides and fly-ins: the piece then touches nothing.
  void SetColliderEnabled(bool enabled);
  bool ColliderEnabled() const;
  // Dropped into a pocket: it stops and touches nothing any more (until
  // shown again, for a striker).
  void Pocketed();
  // The node follows the body after a physics step (not while animating).
  void SyncFromBody();
  bool Animating() const { return animating_; }
  // Where contact sounds go; without one they play at once.
  void SetSounds(ContactSounds* sounds) { sounds_ = sounds; }

  // --- physics callbacks
  void OnCollisionEnter(const engine::Contact& contact) override;
  // The clip for a touch with a body of that tag, or null for none.
  virtual const char* ContactSound(const std::string& otherTag) const;

  // --- looks
  void EnableFlowLight();
  void DisableFlowLight();
  bool FlowLightOn() const { return flowLight_; }

  // --- returning and moving pieces
  void ResetAnim(engine::Vector3 start);  // fly in from start to the current position
  void MediateAnim(engine::Vector3 end);  // slide to end

  virtual bool IsStriker() const { return false; }
  virtual bool IsQueen() const { return false; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Starts the tween of a fly-in, once the piece is shown.
  void BeginFlyIn();
  void EndAnimation();
  void RefreshPicture(const std::string& path);

  bool flowLight_ = false;
  bool animating_ = false;
  engine::Vector3 flyFrom_;
  ContactSounds* sounds_ = nullptr;
  std::shared_ptr<engine::Tween> flowTween_;
};

class Striker : public Ball {
 public:
  bool IsStriker() const override { return true; }
  float Radius() const override;
  const char* ContactSound(const std::string& otherTag) const override;
};

class Queen : public Ball {
 public:
  engine::Image* halo = nullptr;  // pulses forever once created
  void ShowHalo();
  void HideHalo();
  bool HaloShown() const;
  bool IsQueen() const override { return true; }

 protected:
  void Awake() override;
};
