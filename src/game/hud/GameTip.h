#pragma once
// The toast for short tips ("No ads available", who goes first): it shows
// at once and fades out over 3 s. Its box follows the text: one line up to
// 800 units wide, wrapped in a 900-unit box beyond that.

#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class GameTip : public engine::Behaviour {
 public:
  static constexpr float kMaxLineWidth = 800.0f;
  static constexpr float kWrappedWidth = 900.0f;
  static constexpr float kPadding = 150.0f;
  static constexpr float kVerticalPadding = 40.0f;
  // Four lines at the tip's size; a longer text shrinks to fit, then ends in "…".
  static constexpr float kMaxTextHeight = 180.0f;
  static constexpr float kFade = 3.0f;

  // Triggers "GameTip" with the localised text of `key`.
  static void Send(const std::string& key);
  // The box for a text of this one-line width and the height it needs at
  // the width it is laid out at.
  static engine::Vector2 BoxSize(float lineWidth, float heightAtLayoutWidth);

  static GameTip& Build(engine::Node& parent);

  // --- parts
  engine::Node* rt = nullptr;
  engine::Text* text = nullptr;

  void ShowAuto(std::string msg);
  void ShowTip();
  void KeepTip();
  void HideTip();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::TweenPtr fade_;
};
