#pragma once
// An on/off control flipped by a click; its checkmark node is shown while
// it is on. Toggles in one ToggleGroup behave as radio buttons.

#include <memory>
#include <vector>

#include "engine/node/Component.h"
#include "engine/node/PointerEvents.h"
#include "engine/node/Signal.h"

namespace engine {

class ToggleGroup;

class Toggle : public Component, public PointerClickHandler {
 public:
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void SetCheckmark(Node* checkmark);
  // nullptr leaves the current group. Joining while on turns the group's other toggles off.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_; }

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnDestroy() override { SetGroup(nullptr); }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckmark();

  bool isOn_ = false;
  bool interactable_ = true;
  Node* checkmark_ = nullptr;
  std::weak_ptr<void> checkmarkLife_;
  ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
 public:
  // When false (the default) a click on the toggle that is on keeps it on.
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  const std::vector<Toggle*>& Toggles() const { return toggles_; }

 protected:
  void OnDestroy() override;

 private:
  friend class Toggle;
  // Turns every other member off, with notification.
  void TurnOthersOff(Toggle& on, bool notify);

  std::vector<Toggle*> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine
