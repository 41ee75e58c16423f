#pragma once
// The central notice over the board: who opens the match, fouls, and the
// result. It fades in shortly after it is asked for and fades out again on
// its own; a new notice replaces the one showing.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class Notify : public engine::Behaviour {
 public:
  static constexpr float kHeight = 288.0f;
  static constexpr float kTallHeight = 388.0f;
  // Message keys longer than this need the tall notice.
  static constexpr std::size_t kShortKey = 50;
  static constexpr float kTextSize = 44.0f;
  static constexpr float kResultTextSize = 80.0f;

  // The notice's height for a foul message key.
  static float FoulHeight(const std::string& key) { return key.size() <= kShortKey ? kHeight : kTallHeight; }

  static Notify& Build(engine::Node& parent);

  // --- parts
  engine::Node* rt = nullptr;       // the notice (its height changes)
  engine::Text* content = nullptr;  // the text
  engine::Image* puck = nullptr;    // the opening's puck picture
  // The opponent's puck design, shown when it opens (the match sets it).
  int opponentPuck = 1;

  void Openning(bool playerFirst);
  void OnFoul(std::string msg);
  void WinOrLose(bool win);
  void Show();
  void Hide(float delya);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Prepare(float height, bool showPuck, float textSize);
  void KillMotions();

  engine::TweenPtr showFade_;
  engine::TweenPtr textFade_;
  engine::TweenPtr hideFade_;
};
