/*
 * Flips an on/off state on click, shows or hides the checkmark and keeps a group to one lit
 * toggle. Set stores the new state first, then turns the other members off, then invokes its own
 * signal, so listeners hear the offs before the on.
 */
#include "engine/node/Toggle.h"

#include <algorithm>

#include "engine/node/Node.h"

namespace engine {

void Toggle::SetCheckmark(Node* checkmark) {
  checkmark_ = checkmark;
  // The weak token lets ShowCheckmark notice a destroyed node without touching the raw pointer.
  checkmarkLife_ = checkmark != nullptr ? checkmark->LifeToken() : std::weak_ptr<void>();
  ShowCheckmark();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_ != nullptr) std::erase(group_->toggles_, this);
  group_ = group;
  if (group_ == nullptr) return;
  group_->toggles_.push_back(this);
  if (isOn_) group_->TurnOthersOff(*this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!interactable_ || !GetNode().InteractableInHierarchy()) return;
  if (isOn_ && group_ != nullptr && !group_->allowSwitchOff_) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  // Stops repeats and ends recursion when a listener sets the same value again.
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheckmark();
  if (on && group_ != nullptr) group_->TurnOthersOff(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckmark() {
  if (checkmark_ != nullptr && !checkmarkLife_.expired()) checkmark_->SetActive(isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn_; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_)
    if (t->isOn_) on.push_back(t);
  return on;
}

void ToggleGroup::TurnOthersOff(Toggle& on, bool notify) {
  auto members = toggles_;  // listeners may leave the group
  for (Toggle* t : members)
    if (t != &on && t->isOn_) t->Set(false, notify);
}

void ToggleGroup::OnDestroy() {
  // Clears group_ directly, since SetGroup would erase from the list being walked.
  for (Toggle* t : toggles_) t->group_ = nullptr;
  toggles_.clear();
}

}  // namespace engine
