#include "game/Ball.h"

#include <cmath>
#include <string>

#include "core/EventCallback.h"
#include "core/InvokeManager.h"
#include "core/ShareClass.h"
#include "data/ChestReward.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "game/TableSound.h"
#include "game/table/ContactSounds.h"
#include "game/table/TablePhysics.h"

int Ball::indexStatic = 1;
int Ball::opponentPuck = 1;

namespace {

const bool kResetRegistered = [] {
  engine::RegisterProcessReset("game.Ball", [] {
    Ball::indexStatic = 1;
    Ball::opponentPuck = 1;
  });
  return true;
}();

constexpr float kRadToDeg = 57.29578f;
// The label is laid out in screen-like units and scaled into board units.
constexpr float kLabelScale = 0.01f;
// The shadow falls down and to the right by about 6 % of the piece's size.
constexpr float kShadowOffset = 0.06f;
constexpr const char* kFlowLightPicture = "Game/Halo/Starlight Ring";
constexpr const char* kQueenHaloPicture = "Game/Halo/Ruby Nova";
constexpr float kFlyInDelay = 0.05f;
constexpr float kFlyInSeconds = 0.75f;
constexpr float kSlideSeconds = 0.5f;
constexpr int kFlyInSortingOrder = 3;

engine::Image& AddPicture(engine::Node& parent, const char* name, engine::Vector2 size, float scale = 1.0f) {
  engine::Node& node = parent.AddChild(name);
  node.SetSize(size * scale);
  auto& image = node.AddComponent<engine::Image>();
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

// --- set-up

float Ball::Radius() const { return table_physics::kPieceRadius; }
float Striker::Radius() const { return table_physics::kStrikerRadius; }

void Ball::Awake() {
  (void)kResetRegistered;
  engine::Node& node = GetNode();
  const float d = 2.0f * Radius();
  node.SetSize({d, d});
  shadow = &AddPicture(node, "Shadow", {d, d});
  shadow->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.3f));
  flowLightRing = &AddPicture(node, "FlowLight", {d, d}, 1.45f);
  flowLightRing->SetPath(kFlowLightPicture);
  flowLightRing->GetNode().SetActive(false);
  sr = &AddPicture(node, "Picture", {d, d});
  engine::Node& label = node.AddChild("Label");
  label.SetSize(engine::Vector2{d, d} / kLabelScale);
  label.SetLocalScale(kLabelScale);
  tm = &label.AddComponent<engine::Text>();
  tm->SetFontSize(24.0f);
  tm->SetOutline(engine::Color::Black());
  tm->SetRaycastTarget(false);
  label.SetActive(ShareClass::isTest);
}

void Queen::Awake() {
  Ball::Awake();
  const float d = 2.0f * Radius();
  halo = &AddPicture(GetNode(), "Halo", {d, d}, 1.6f);
  halo->SetPath(kQueenHaloPicture);
  halo->GetNode().SetAsFirstSibling();
  // The queen's ring breathes for as long as the queen exists.
  engine::DOScale(halo->GetNode(), 0.85f, 1.0f)->SetEase(engine::Ease::InCubic)->SetLoops(-1, engine::LoopType::Yoyo);
}

void Ball::Init(engine::Vector3 pos, BallType ballType) {
  SetLocalPosition(pos);
  Init(ballType);
}

void Ball::Init(BallType ballType) {
  type = ballType;
  index = indexStatic++;
  if (type != BallType::Cue) GetNode().SetName(std::to_string(index));
  if (tm != nullptr) tm->SetText(std::to_string(index));
  if (type == BallType::Black || type == BallType::White) {
    // Freestyle scores both colours for both sides: the classic pair of
    // designs keeps them apart. Elsewhere White is the player's (in
    // practice the bottom side's) set and Black the other side's design.
    const bool classic = ShareClass::IsFreestyle();
    int design = 0;
    if (type == BallType::White)
      design = classic ? 0 : GameData::PuckIndex();
    else
      design = classic ? 1 : opponentPuck;
    SetConstraints(design);
    RefreshPicture(GameData::GetPuckSprite(design));
  } else if (type == BallType::Queen) {
    RefreshPicture("Game/Puck/Red");
  }
}

void Ball::SetConstraints(int designIndex) {
  // The classic design has a printed direction that would visibly spin.
  if (rb.IsAlive()) rb.SetFixedRotation(designIndex == 0);
}

void Ball::SetSkin(int strikerIndex) {
  const std::string name = GameData::GetName(ItemKind::Striker, strikerIndex);
  if (name.empty()) {
    engine::LogWarning("No striker " + std::to_string(strikerIndex) + " in the catalogue; the striker keeps its picture");
    return;
  }
  RefreshPicture("Game/Striker/" + name);
}

void Ball::RefreshPicture(const std::string& path) {
  if (sr != nullptr) sr->SetPath(path);
  if (shadow != nullptr) shadow->SetPath(path);
}

// --- position and motion

engine::Vector3 Ball::targetPos() const { return _targetPos.x < 10.0f ? _targetPos : LocalPosition(); }

engine::Vector3 Ball::LocalPosition() const {
  // The body is where the piece really is; during a fly-in or a slide it
  // already rests at the destination while the picture travels.
  if (rb.IsAlive()) return engine::Vector3(rb.Position(), 0.0f);
  return engine::Vector3(GetNode().LocalPosition(), 0.0f);
}

void Ball::SetLocalPosition(engine::Vector3 position) {
  if (rb.IsAlive()) {
    rb.SetPosition(position.XY());
    rb.SetAwake(true);
  }
  if (!animating_) GetNode().SetLocalPosition(position.XY());
}

void Ball::SyncFromBody() {
  if (animating_ || !rb.IsAlive()) return;
  GetNode().SetLocalPosition(rb.Position());
  GetNode().SetLocalRotation(rb.Angle() * kRadToDeg);
}

engine::Vector2 Ball::Velocity() const { return rb.IsAlive() ? rb.Velocity() : engine::Vector2{}; }

void Ball::SetVelocity(engine::Vector2 velocity) {
  if (rb.IsAlive()) rb.SetVelocity(velocity);
}

void Ball::AddForce(engine::Vector2 force) {
  if (!rb.IsAlive()) return;
  rb.SetAwake(true);
  rb.AddForceOneStep(force, table_physics::kStep);
}

void Ball::FixedExe() {
  if (!rb.IsAlive()) return;
  const engine::Vector2 v = rb.Velocity();
  const float s = v.Magnitude();
  if (s == 0.0f) return;
  if (s < 0.1f) {
    rb.SetVelocity({});
    return;
  }
  const engine::Vector2 unit = v / s;
  // Full braking from 2 units/s up; below that it fades linearly to 15 % at
  // 0.1 so slow pieces creep to a stop instead of halting abruptly.
  const float factor = s >= 2.0f ? 1.0f : 1.0f + 0.85f * (s - 2.0f) / 1.9f;
  rb.SetVelocity(v - unit * (0.2f * factor));
}

void Ball::Exe() {
  // The shadow falls the same way however the piece turns; so do the
  // highlight and the number.
  const float rotation = GetNode().LocalRotation();
  const float radians = -rotation / kRadToDeg;
  const float d = 2.0f * Radius() * kShadowOffset;
  const engine::Vector2 offset{d * std::cos(radians) + d * std::sin(radians), d * std::sin(radians) - d * std::cos(radians)};
  if (shadow != nullptr) {
    shadow->GetNode().SetLocalRotation(-rotation);
    shadow->GetNode().SetLocalPosition(offset);
  }
  if (flowLightRing != nullptr) flowLightRing->GetNode().SetLocalRotation(-rotation);
  if (tm != nullptr) {
    tm->GetNode().SetLocalRotation(-rotation);
    if (tm->GetNode().ActiveSelf() != ShareClass::isTest) tm->GetNode().SetActive(ShareClass::isTest);
  }
}

// --- collider

void Ball::SetColliderEnabled(bool enabled) {
  if (!rb.IsAlive()) return;
  if (!enabled) rb.SetVelocity({});
  rb.SetEnabled(enabled);
}

bool Ball::ColliderEnabled() const { return rb.IsAlive() && rb.IsEnabled(); }

void Ball::Pocketed() {
  if (!rb.IsAlive()) return;
  rb.SetVelocity({});
  rb.SetAngularVelocity(0.0f);
  rb.SetEnabled(false);
}

void Ball::OnEnable() {
  // A striker shown again for the next shot takes part in play again.
  if (!animating_ && rb.IsAlive()) rb.SetEnabled(true);
}

void Ball::OnDisable() {
  if (rb.IsAlive()) {
    rb.SetVelocity({});
    rb.SetEnabled(false);
  }
  Behaviour::OnDisable();
}

void Ball::OnDestroy() {
  InvokeManager::Remove(EventCallback<>(this, "Ball.FlyIn", {}));
  if (flowTween_) flowTween_->Kill();
  if (rb.IsAlive()) rb.Destroy();
}

// --- highlight

void Ball::EnableFlowLight() {
  flowLight_ = true;
  if (flowLightRing == nullptr) return;
  flowLightRing->GetNode().SetActive(true);
  if (flowTween_ && flowTween_->IsActive()) return;
  flowLightRing->SetAlpha(0.35f);
  flowTween_ = engine::DOFade(*flowLightRing, 0.9f, 0.8f)
                   ->SetEase(engine::Ease::InOutSine)
                   ->SetLoops(-1, engine::LoopType::Yoyo);
}

void Ball::DisableFlowLight() {
  flowLight_ = false;
  if (flowTween_) flowTween_->Kill();
  flowTween_.reset();
  if (flowLightRing != nullptr) flowLightRing->GetNode().SetActive(false);
}

// --- returning and moving pieces

void Ball::ResetAnim(engine::Vector3 start) {
  // The body already rests at the destination, switched off, so the next
  // free-spot search sees the spot taken while the picture is still away.
  SetColliderEnabled(false);
  animating_ = true;
  flyFrom_ = start - ShareClass::BoardOffset;
  if (sr != nullptr) sr->GetNode().SetActive(false);
  if (shadow != nullptr) shadow->GetNode().SetActive(false);
  InvokeManager::Add(EventCallback<>(this, "Ball.FlyIn", [this] { BeginFlyIn(); }), kFlyInDelay);
}

void Ball::BeginFlyIn() {
  engine::Node& node = GetNode();
  if (sr != nullptr) sr->GetNode().SetActive(true);
  if (shadow != nullptr) shadow->GetNode().SetActive(true);
  node.SetSortingOrder(kFlyInSortingOrder);
  node.SetLocalPosition(flyFrom_.XY());
  engine::DOLocalMove(node, LocalPosition().XY(), kFlyInSeconds)->OnComplete([this] {
    GetNode().ClearSortingOrder();
    EndAnimation();
  });
}

void Ball::MediateAnim(engine::Vector3 end) {
  SetColliderEnabled(false);
  const engine::Vector2 from = GetNode().LocalPosition();
  SetLocalPosition(end);
  animating_ = true;
  GetNode().SetLocalPosition(from);
  engine::DOLocalMove(GetNode(), end.XY(), kSlideSeconds)->OnComplete([this] { EndAnimation(); });
}

void Ball::EndAnimation() {
  animating_ = false;
  if (rb.IsAlive()) GetNode().SetLocalPosition(rb.Position());
  if (GetNode().ActiveInHierarchy()) SetColliderEnabled(true);
}

// --- sounds

const char* Ball::ContactSound(const std::string& otherTag) const {
  if (otherTag == "Board") return "puck2board";
  if (otherTag == "Puck") return "puck2puck";
  return nullptr;
}

const char* Striker::ContactSound(const std::string& otherTag) const {
  if (otherTag == "Board") return "striker2board";
  if (otherTag == "Puck") return "striker2puck";
  return nullptr;
}

void Ball::OnCollisionEnter(const engine::Contact& contact) {
  const char* clip = ContactSound(contact.otherTag);
  if (clip == nullptr) return;
  const float volume = TableSound::ContactVolume(contact.normalSpeed);
  if (volume <= 0.0f) return;
  if (sounds_ != nullptr)
    sounds_->Request(clip, volume, this, contact.otherOwner);
  else
    TableSound::Play(clip, volume);
}

// --- queen

void Queen::ShowHalo() {
  if (halo != nullptr && !halo->GetNode().ActiveSelf()) halo->GetNode().SetActive(true);
}

void Queen::HideHalo() {
  if (halo != nullptr && halo->GetNode().ActiveSelf()) halo->GetNode().SetActive(false);
}

bool Queen::HaloShown() const { return halo != nullptr && halo->GetNode().ActiveSelf(); }
