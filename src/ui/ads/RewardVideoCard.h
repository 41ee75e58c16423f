#pragma once
// The full-screen reward video of the desktop's video service: our own
// promo (a carrom board whose pucks glide about), a countdown "Reward in
// {0}" of kCountdown seconds of unscaled game time and a close button.
//
// The service asks for it from its own thread; VideoScreen hands the
// request to the game thread, where Install()'s presenter builds the card
// as "RewardVideo" directly under the scene's "Canvas", drawn above every
// popup and the flying coins and gems, taking every touch and the back key
// while it is up. When the countdown ends the reward is earned, the card
// says "Reward earned" and closes itself kEarnedLinger later (at once on
// Close). Closing before that, by Close or by the back key, earns nothing.
// The outcome goes back through the VideoShowing; a card destroyed with
// its scene reports a close that earned nothing.

#include <array>
#include <memory>

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class VideoShowing;
namespace engine {
class Node;
class Text;
}  // namespace engine

class RewardVideoCard : public engine::Behaviour {
 public:
  static constexpr float kCountdown = 5.0f;
  static constexpr float kEarnedLinger = 1.0f;
  // Above the popups (100) and the flying coins and gems (105).
  static constexpr int kSortingOrder = 110;
  static constexpr const char* kNodeName = "RewardVideo";

  // Makes the card the way videos are shown (VideoScreen's presenter).
  static void Install();
  // Builds the card over the current scene; without a scene the showing is
  // closed unearned and nullptr returned.
  static RewardVideoCard* Show(std::shared_ptr<VideoShowing> showing);
  static RewardVideoCard& Build(engine::Node& canvas, std::shared_ptr<VideoShowing> showing);

  void OnCloseClick();
  bool Earned() const { return earned_; }
  float Remaining() const { return remaining_; }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void ShowRemaining();
  void Earn();
  void Close();
  void MovePucks();

  std::shared_ptr<VideoShowing> showing_;
  engine::Text* countdown_ = nullptr;
  engine::Node* pucks_ = nullptr;
  float remaining_ = kCountdown;
  float linger_ = kEarnedLinger;
  float time_ = 0.0f;
  int shownSeconds_ = -1;
  bool earned_ = false;
  bool closed_ = false;
  int backKeyTaker_ = 0;
};
