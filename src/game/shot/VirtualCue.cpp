/*
 * Builds the striker handle from child nodes, then places, tints and animates it and passes
 * pointer events on to its owner. Awake makes the parts, and the look and animation methods use
 * them unchecked, so it has to run before Init. Enter, Exit and Recover follow one pattern: kill
 * the tracked tweens, hide the halo, set a start state, track new tweens and finish in a
 * completion handler. Those tweens live in tweens_, which Animating and KillAnimations read, while
 * the halo's endless turn is kept apart in haloTurn_.
 */
#include "game/shot/VirtualCue.h"

#include "core/GameTypes.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/TableSound.h"
#include "game/shot/ShotInput.h"
#include "game/shot/VirtualCueIcon.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kStrikerKind = 2;
const Color kTransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
const Color kRed{1.0f, 0.25f, 0.25f, 1.0f};
const Color kShadowTint{0.0f, 0.0f, 0.0f, 0.35f};

Image& AddPicture(Node& parent, const char* name, float diameter) {
  Node& node = parent.AddChild(name);
  node.SetSize({diameter, diameter});
  Image& image = node.AddComponent<Image>();
  image.SetPreserveAspect(true);
  // Pictures must not take the pointer, so that a press reaches the collider child.
  image.SetRaycastTarget(false);
  return image;
}

// Keeps the colour's rgb and changes only its alpha.
Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace

void VirtualCue::Awake() {
  Node& root = GetNode();
  root.SetSize({kColliderSize, kColliderSize});

  // The shadow is added first and the collider last, because the collider has to be the front-most
  // child.
  shadow = &AddPicture(root, "Shadow", kStrikerDiameter);
  shadow->GetNode().SetLocalPosition({0.04f, -0.06f});
  shadow->SetColor(kShadowTint);

  Node& iconNode = root.AddChild("Icon");
  iconNode.SetSize({kStrikerDiameter, kStrikerDiameter});
  virtualCue = &iconNode.AddComponent<VirtualCueIcon>();
  Image& picture = iconNode.AddComponent<Image>();
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  virtualCue->icon = &picture;
  // SetColor and DOFade reach only the pictures in srs; setting icon alone would leave this one
  // untinted, and DOFade would return null.
  virtualCue->srs.push_back(&picture);

  halo = &AddPicture(root, "Halo", kHaloDiameter);
  halo->GetNode().SetLocalScale(1.1f);

  collider2d = &root.AddChild("Collider");
  collider2d->SetSize({kColliderSize, kColliderSize});
  // Invisible, but it catches the pointer.
  collider2d->AddComponent<Image>().SetColor(Color::Clear());
  collider2d->AddComponent<VirtualCueCollider>().cue = this;

  // The halo turns for the handle's whole life; it is cheap and keeps the
  // halo moving through every animation without restarting.
  haloTurn_ = engine::DOLocalRotate(halo->GetNode(), -360.0f, kHaloTurnSeconds);
  // Relative and incremental, each loop adds another -360 degrees to where the last one ended, and
  // the linear ease avoids a slowdown at the seam: a steady 36 degrees per second.
  haloTurn_->SetRelative()->SetLoops(-1, engine::LoopType::Incremental)->SetEase(engine::Ease::Linear);
}

void VirtualCue::Init(int striker, int haloIndex) {
  striker_ = striker;
  // Legend strikers have animated displays in the screens; on the board the
  // handle shows the same striker picture as every other striker, so the
  // piece under the player's finger always looks like the one that is struck.
  const std::string name = GameData::GetName(kStrikerKind, striker);
  // A striker without a name gets an empty path instead of the bare folder "Game/Striker/".
  const std::string picture = name.empty() ? std::string{} : "Game/Striker/" + name;
  virtualCue->icon->SetPath(picture);
  shadow->SetPath(picture);
  halo->SetPath(GameData::GetHaloSprite(haloIndex));
}

// Slides the handle along its baseline: only x changes, y stays as the last placement left it.
void VirtualCue::UpdateVirtualCue(float x) {
  Node& node = GetNode();
  node.SetLocalPosition({x, node.LocalPosition().y});
}

void VirtualCue::UpdateVirtualCue(Vector3 pos) { GetNode().SetLocalPosition(pos.XY()); }

Vector3 VirtualCue::LocalPosition() const { return Vector3{GetNode().LocalPosition()}; }

// The halo starts at scale 1.1 in Awake, so amplification returns it to its starting size, 1.04 ×
// 1.1 = 1.144 across, and reduction brings it to 1.04.
void VirtualCue::HaloReduction() { halo->GetNode().SetLocalScale(1.0f); }
void VirtualCue::HaloAmplification() { halo->GetNode().SetLocalScale(1.1f); }

void VirtualCue::ShowVirtualCue() { GetNode().SetActive(true); }
void VirtualCue::HideVirtualCue() { GetNode().SetActive(false); }
bool VirtualCue::Visible() const { return GetNode().ActiveSelf(); }

void VirtualCue::ShowHalo() {
  if (!halo->GetNode().ActiveSelf()) halo->GetNode().SetActive(true);
}

void VirtualCue::HideHalo() {
  if (halo->GetNode().ActiveSelf()) halo->GetNode().SetActive(false);
}

// Replaces only the rgb, so a handle tinted halfway through a fade keeps the alpha it has reached.
// The shadow is left alone.
void VirtualCue::ShowRedLight() {
  redLight_ = true;
  virtualCue->SetColor(WithAlpha(kRed, virtualCue->GetColor().a));
  halo->SetColor(WithAlpha(kRed, halo->GetColor().a));
}

void VirtualCue::HideRedLight() {
  redLight_ = false;
  virtualCue->SetColor(WithAlpha(Color::White(), virtualCue->GetColor().a));
  halo->SetColor(WithAlpha(Color::White(), halo->GetColor().a));
}

// Switches the pointer component and not its node, so the collider's image stays active.
void VirtualCue::EnableCollider() { collider2d->GetComponent<VirtualCueCollider>()->SetEnabled(true); }
void VirtualCue::DisableCollider() { collider2d->GetComponent<VirtualCueCollider>()->SetEnabled(false); }
bool VirtualCue::ColliderEnabled() const { return collider2d->GetComponent<VirtualCueCollider>()->Enabled(); }

// Finished tweens stay in tweens_ until the next KillAnimations, so the list being non-empty
// proves nothing and each tween is asked. The halo's turn is not in the list and never counts as
// an animation.
bool VirtualCue::Animating() const {
  for (const auto& tween : tweens_)
    if (tween->IsActive()) return true;
  return false;
}

void VirtualCue::KillAnimations() {
  // The list is emptied before the first Kill, so whatever a kill may set off works on tweens_ and
  // not on the vector being walked.
  auto running = std::move(tweens_);
  tweens_.clear();
  for (const auto& tween : running) tween->Kill();
}

void VirtualCue::SetPartsAlpha(float alpha) {
  virtualCue->SetColor(WithAlpha(virtualCue->GetColor(), alpha));
  halo->SetColor(WithAlpha(halo->GetColor(), alpha));
  shadow->SetColor(WithAlpha(kShadowTint, kShadowTint.a * alpha));
}

// A handle already in view keeps its place, so an interrupted move goes on from where it stands.
// With no striker, a hidden handle appears at its last position.
void VirtualCue::ShowAtStriker() {
  if (Visible()) return;
  Striker* striker = side == RoleType::AI ? GameLogic::aiCue : GameLogic::playerCue;
  if (striker != nullptr) UpdateVirtualCue(striker->LocalPosition());
  ShowVirtualCue();
}

void VirtualCue::Enter(float x, Callback callback) {
  // Has to come first: an exit still running would otherwise reach its completion handler and hide
  // the handle that is entering.
  KillAnimations();
  TableSound::Play("virtualCue");
  HideHalo();
  // Entries start from the middle, beyond the board: for the player, x = 1.2 means a move from (0,
  // -7) to (1.2, -3.5).
  UpdateVirtualCue(Vector3{0.0f, OffBoardY(), 0.0f});
  ShowVirtualCue();
  Track(engine::DOLocalMove(GetNode(), {x, BaselineY()}, duration));
  virtualCue->SetColor(kTransparentWhite);
  halo->SetColor(kTransparentWhite);
  shadow->SetColor(WithAlpha(kShadowTint, 0.0f));
  Track(engine::DOFade(*halo, 1.0f, duration));
  Track(engine::DOFade(*shadow, kShadowTint.a, duration));
  engine::TweenPtr fade = virtualCue->DOFade(1.0f, duration);
  // The fade is null when the icon has no pictures. There is then no tween to carry the
  // completion, so the callback runs at once instead of being lost.
  if (!fade) {
    ShowHalo();
    if (callback) callback();
    return;
  }
  Track(fade);
  // The callback is moved only here, after the branch above that may still need it. The halo is
  // shown first, so the callback finds the handle complete.
  fade->OnComplete([this, callback = std::move(callback)] {
    ShowHalo();
    if (callback) callback();
  });
}

void VirtualCue::Exit() {
  KillAnimations();
  TableSound::Play("virtualCue");
  HideHalo();
  ShowAtStriker();
  // Restores full opacity, the shadow's included, in case a killed fade stopped partway; the two
  // white tints that follow also remove the red.
  SetPartsAlpha(1.0f);
  virtualCue->SetColor(Color::White());
  halo->SetColor(Color::White());
  redLight_ = false;
  engine::TweenPtr move = engine::DOLocalMove(GetNode(), {0.0f, OffBoardY()}, duration);
  Track(move);
  Track(engine::DOFade(*halo, 0.0f, duration));
  Track(engine::DOFade(*shadow, 0.0f, duration));
  if (engine::TweenPtr fade = virtualCue->DOFade(0.0f, duration)) Track(fade);
  // Hiding hangs on the move and not on the icon's fade, because that fade may be null.
  move->OnComplete([this] { HideVirtualCue(); });
}

// Unlike Enter, starts from where the handle is and shows it opaque at once, since a killed fade
// may have left it half transparent. The rgb is untouched, so a red light survives a recovery.
void VirtualCue::Recover(float x, Callback callback) {
  KillAnimations();
  TableSound::Play("virtualCue");
  HideHalo();
  ShowAtStriker();
  SetPartsAlpha(1.0f);
  engine::TweenPtr move = engine::DOLocalMove(GetNode(), {x, BaselineY()}, duration);
  Track(move);
  move->OnComplete([this, callback = std::move(callback)] {
    ShowHalo();
    if (callback) callback();
  });
}

// Only the press names the handle; drag and release pass just the canvas position. Without a cue
// or an owner the event is dropped.
void VirtualCueCollider::OnPointerDown(const engine::PointerEvent& event) {
  if (cue != nullptr && cue->Owner() != nullptr) cue->Owner()->OnHandlePress(*cue, event.canvasPosition);
}

void VirtualCueCollider::OnDrag(const engine::PointerEvent& event) {
  if (cue != nullptr && cue->Owner() != nullptr) cue->Owner()->OnHandleDrag(event.canvasPosition);
}

void VirtualCueCollider::OnPointerUp(const engine::PointerEvent& event) {
  if (cue != nullptr && cue->Owner() != nullptr) cue->Owner()->OnHandleRelease(event.canvasPosition);
}
