#pragma once
// The property help (popup kind PropertyExplain), opened from the strikers
// tab: what force, aim and time do, each with its icon, its name followed
// by ": " and a short explanation. The back key or its button closes it.

#include <array>

#include "ui/popup/Popup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class PropertyExplain : public Popup {
 public:
  static Popup& Build(engine::Node& parent);
  void Show() override;

  // "Force: ", "Aim: ", "Time: " in the current language.
  std::array<engine::Text*, 3> labels{};
};
