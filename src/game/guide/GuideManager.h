#pragma once
// The tutorial's controller: one guided shot on an otherwise empty board.
// The player first moves the striker with the slider (a finger shows how,
// in a loop, until the player drags the handle past x = ±1.5 and lets go),
// then aims by dragging back from the handle (a finger and the arrow show
// how) at one black puck in front of the top-right pocket. A miss puts the
// puck and the handle back and the aim demonstration starts again; the
// pocketed puck, once everything rests, opens the end popup.
//
//   Entry      scene start → the start popup (showStartPopup)
//   Placement  "GuideStart" → slider released after the handle passed ±1.5
//   Aiming     → a shot with power above 0.3
//   Rolling    "OverControl" → rest: puck pocketed → Done (showOverPopup),
//                                    otherwise → Aiming (puck and handle reset)
//
// No rule set, no opponent and no scores. The scene build sets the parts
// below and the two popup hooks; the controller listens to "OverControl",
// "Goal" and "GuideStart" from Awake to destruction.

#include <functional>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/shot/GameManagerBase.h"

namespace engine {
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine

class Aim;
class Ball;
class Hole;
class Striker;
class TableBoard;
class VirtualCue;

enum class GuideState { Entry, Placement, Aiming, Rolling, Done };

class GuideManager : public GameManagerBase {
 public:
  // --- timings of the entry and of the reset after a miss
  static constexpr float kEntryDelay = 0.5f;
  static constexpr float kEntryMove = 0.75f;
  static constexpr float kEntryPause = 1.0f;
  static constexpr float kRestDelay = 1.25f;
  static constexpr float kRestPoll = 0.25f;
  static constexpr float kResetMove = 1.0f;
  // Step 1 is done once the held slider took the handle beyond this x.
  static constexpr float kPlacementReach = 1.5f;

  // --- scene-set parts
  engine::Node* sliderFinger = nullptr;  // the finger over the slider's grip
  engine::Node* aimFinger = nullptr;     // the finger of the aim demonstration, under the piece root
  ::Aim* aim = nullptr;                  // the arrow
  engine::Slider* slider = nullptr;      // the placement slider
  engine::Node* sliderBg = nullptr;      // its track picture
  engine::Image* left = nullptr;         // striker pictures at the slider's ends
  engine::Image* right = nullptr;
  engine::Node* guideStriker = nullptr;  // shown while the slider is held
  engine::Node* holeLight = nullptr;     // the glow over the target pocket
  engine::Text* topTipText = nullptr;
  engine::Text* midTipText = nullptr;
  VirtualCue* vCue = nullptr;            // the striker handle
  TableBoard* board = nullptr;
  // Open the two popups (the scene's popup manager).
  std::function<void()> showStartPopup;
  std::function<void()> showOverPopup;

  // --- run-time state
  Striker* cue = nullptr;
  Ball* black = nullptr;
  bool click = false;  // the slider is held
  bool step1 = false;  // placement learnt
  bool step2 = false;  // the target puck was pocketed
  bool aiming = false;
  engine::TweenPtr sliderFingerSeq;
  engine::TweenPtr aimFingerSeq;

  GuideState State() const { return state_; }

  // --- event handlers
  void OnGuideStart();
  void OnOverControl();
  void OnGoal(Ball* ball, Hole* hole);

  // --- the slider
  void OnSliderValueChange(float value);
  void OnSliderDown();
  void OnSliderUp();

  // --- the player's aim (through the handle's pointer routing)
  void OnAimBegin() override;
  void OnAim() override;
  void OnAimEnd() override;

  // The unsigned angle (degrees) between straight up and the way from the
  // handle to the target puck.
  static float AngleToTarget(engine::Vector2 handle, engine::Vector2 target);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Entry();
  engine::Routine ShotEnd();
  void StartSliderDemonstration();
  void StopSliderDemonstration();
  void StartStep2();
  void StartAimDemonstration();
  void StopAimDemonstration();
  void ResetAfterMiss();
  void ShowAimHelp();
  void StartPulses();

  GuideState state_ = GuideState::Entry;
  engine::TweenPtr holeLightPulse_;
  engine::TweenPtr midTipPulse_;
  std::vector<engine::TweenPtr> resetMoves_;
};
