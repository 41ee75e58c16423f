/*
 * Builds a slot as a picture button with tip, lock and mask children and switches them to match
 * two flags, open and masked. Init, SetMask and PlayUnlock change the flags, then go through
 * ShowState, which leaves the lock alone while its fall is running. Init clears the mask, so
 * SetMask has to come after it.
 */
#include "ui/chests/ChestSlotTile.h"

#include <string>

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"
#include "ui/common/ScriptExpand.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {
constexpr const char* kOpenBackground = "Sprites/ChestSlot/Empty";
constexpr const char* kLockedBackground = "Sprites/ChestSlot/Locked";
}  // namespace

// The pictures are added before the component, whose Awake looks them up by name.
ChestSlot& ChestSlot::Build(Node& row, int slotIndex, engine::Vector2 position, engine::Vector2 size) {
  engine::Button& button = ui_parts::AddPictureButton(row, "Slot" + std::to_string(slotIndex), kLockedBackground,
                                                      position, size);
  Node& slot = button.GetNode();
  ui_parts::AddPicture(slot, "Tip", "Sprites/ChestPopup/SlotTip", {0, 6}, {96, 96});
  ui_parts::AddPicture(slot, "Lock", "Sprites/ChestSlot/Lock", {0, 6}, {70, 70});
  ui_parts::AddPicture(slot, "Mask", "Sprites/ChestPopup/SlotMask", {0, 0}, size);
  ChestSlot& tile = slot.AddComponent<ChestSlot>();
  tile.index = slotIndex;
  return tile;
}

engine::AnimationCurve ChestSlot::FallCurve() {
  // A lift at first, then a fall that gathers speed: the lock is knocked
  // off its hasp and drops out of the row.
  return engine::AnimationCurve({{0.0f, 0.0f, -1.2f, -1.2f}, {0.25f, -0.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 3.0f, 3.0f}});
}

void ChestSlot::Awake() {
  Node& slot = GetNode();
  background_ = slot.GetComponent<engine::Image>();
  lock_ = slot.Find("Lock");
  mask_ = slot.Find("Mask");
  tip_ = slot.Find("Tip");
  lockHome_ = lock_->LocalPosition();
  slot.GetComponent<engine::Button>()->onClick.AddListener([this] {
    if (onClick) onClick(*this);
  });
}

void ChestSlot::Init(int slotIndex, bool unlocked) {
  index = slotIndex;
  unlock_ = unlocked;
  masked_ = false;
  ShowState();
}

void ChestSlot::SetMask(bool masked) {
  // An open slot refuses the mask, whatever the caller passes.
  masked_ = masked && !unlock_;
  ShowState();
}

void ChestSlot::ShowState() {
  background_->SetPath(unlock_ ? kOpenBackground : kLockedBackground);
  tip_->SetActive(unlock_);
  mask_->SetActive(masked_);
  // During the fall the tweens own the lock, so a refresh must not hide it or put it back.
  if (!UnlockPlaying()) {
    lock_->SetActive(!unlock_ && !masked_);
    lock_->SetLocalPosition(lockHome_);
  }
}

void ChestSlot::PlayUnlock() {
  unlock_ = true;
  masked_ = false;
  ShowState();
  // Unless a fall was already running, ShowState has just hidden the lock; it is brought back to
  // be seen falling.
  lock_->SetActive(true);
  lock_->SetLocalPosition(lockHome_);
  lock_->SetSortingOrder(kFallingLockOrder);
  if (fall_) fall_->Kill();
  if (drift_) drift_->Kill();
  // The target lies 1000 below home, so a negative curve value lifts: at a quarter of the time the
  // curve gives -0.1, which puts the lock 100 above home, while the even drift has taken it 75 to
  // the right.
  fall_ = engine::DOLocalMoveY(*lock_, lockHome_.y - kUnlockFall, kUnlockTime)
              ->SetEase(FallCurve())
              ->SetUpdate(true)
              ->OnComplete([this] {
                lock_->SetActive(false);
                lock_->ClearSortingOrder();
                lock_->SetLocalPosition(lockHome_);
              });
  drift_ = engine::DOLocalMoveX(*lock_, lockHome_.x + kUnlockDrift, kUnlockTime)->SetEase(engine::Ease::Linear)->SetUpdate(true);
}

bool ChestSlot::UnlockPlaying() const { return fall_ && fall_->IsActive(); }

void ChestSlot::Raise() { script_expand::Highlight(&GetNode(), kRaisedOrder); }
void ChestSlot::Lower() { script_expand::Recover(&GetNode()); }
bool ChestSlot::Raised() const { return GetNode().SortingOrder().has_value(); }
