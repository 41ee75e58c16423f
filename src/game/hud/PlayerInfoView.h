#pragma once
// One side's panel at the table: name, score, queen icon, the side's puck
// picture, the turn countdown ring with its last-seconds ticking, and the
// message bubble. The match and practice panels own one per side.
//
// The countdown's end triggers "Overtime"; stopping it (the shot was struck)
// cancels the ring's animation so no "Overtime" follows.

#include <string>

#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class PlayerInfoView : public engine::Behaviour {
 public:
  // Seconds left when the ticking starts.
  static constexpr int kTickSeconds = 8;
  static constexpr float kBubbleFadeIn = 0.2f;
  static constexpr float kBubbleShown = 5.0f;
  static constexpr float kBubbleFadeOut = 0.5f;
  // Freestyle's winning score.
  static int FreestyleTarget();
  // A turn's length for a striker's time level: (level × 0.05 + 1) × 30 s.
  static float CountDownSeconds(int timeLevel);

  // Builds a side's panel under `parent`; `bubbleBelow` puts the message
  // bubble under the panel (the top side) instead of above it.
  static PlayerInfoView& Build(engine::Node& parent, const std::string& name, bool bubbleBelow);

  // --- parts (found in Awake; the bubble text may be absent)
  engine::Text* nameText = nullptr;
  engine::Text* score = nullptr;
  engine::Node* queen = nullptr;
  engine::Node* ballIcon = nullptr;
  engine::Image* countDown = nullptr;
  engine::Node* msgCg = nullptr;
  engine::Text* msgText = nullptr;
  engine::Image* puckImg = nullptr;

  void Init(int puckIndex);
  void SetName(const std::string& name);
  // Picture paths of the portrait and its frame.
  void SetPortrait(const std::string& avatar, const std::string& frame);
  void SetScore(int value);
  void QueenLock();
  void QueenUnlock();
  void CountDown(float time);
  void StopCountDown();
  bool CountingDown() const;
  void SendMsg(const std::string& msg);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Tick(float time);

  engine::TweenPtr countDownTween_;
  engine::RoutineHandle soundRoutine_;
  engine::TweenPtr msgFade_;
  engine::TweenPtr msgSequence_;
};
