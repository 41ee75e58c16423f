#pragma once
// How a shot is made on a table: the two striker handles, the aiming
// display, the placement slider's mapping onto the baseline, the strike,
// and the handles' turn animations. A table panel (practice, the match)
// adds one to the board's piece root — the node whose frame is board units,
// under which the pieces lie — and wires it:
//
//   auto& shot = piecesRoot.AddComponent<ShotInput>();
//   shot.InitCues(playerStriker, playerHalo, aiStriker, aiHalo);
//   shot.BindSlider(bottomSlider, -3.5f, /*requireCanCtrl=*/false);  // press/drag/release → OnSlider*
//   shot.SetSlider(&bottomSlider);           // the slider of the side to move
//   shot.SetController(&controller);         // a GameManagerBase: aiming and "OverControl"
//   shot.Openning(RoleType::Player, [&] { ...turn start... });
//
// The controller's turn change calls ChangeTurn (the turn passed) or
// ComboTurn (the same side again), then SliderMidAnimated(y) for the
// player's slider. Strikes use GameLogic::cue and GameData::StrikerForce().
//
// Slider values map linearly onto the baseline: 0 → x = -2.8, 1 → x = 2.8.

#include <functional>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"
#include "engine/node/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Slider;
}  // namespace engine

class Aim;
class GameManagerBase;
class VirtualCue;

class ShotInput : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr float kClearance = 0.65f;  // a piece centre this close to the handle overlaps it
  static constexpr float kSliderSeconds = 0.5f;

  // --- parts (made in Awake)
  VirtualCue* playerVCue = nullptr;  // bottom baseline
  VirtualCue* aiVCue = nullptr;      // top baseline
  VirtualCue* virtualCue = nullptr;  // the handle of the side to move
  ::Aim* aim = nullptr;

  // --- the side to move
  engine::Vector3 SwingLeftPos{-2.8f, -3.5f, 0.0f};
  engine::Vector3 SwingRightPos{2.8f, -3.5f, 0.0f};
  bool sliderAnim = false;  // the slider is being animated by code
  // The opponent's striker (catalogue index) for its aim line; the match sets it.
  int aiStrikerIndex = 0;
  // The opponent's shot playback, when one runs; KillAiSwing stops it.
  engine::TweenPtr aiSwingSequence;

  // --- set-up
  void InitCues(int playerStriker, int playerHalo, int aiStriker, int aiHalo);
  void SetController(GameManagerBase* controller);
  // The slider of the side to move (not owned; may be null).
  void SetSlider(engine::Slider* slider);
  engine::Slider* Slider() const;
  // Routes a slider's value changes to OnSliderValueChange and its press
  // and release to OnSliderDown(baselineY) / OnSliderUp(); with
  // requireCanCtrl the press and release count only while
  // GameManagerBase::canCtrl is set (the match; practice passes false).
  void BindSlider(engine::Slider& slider, float baselineY, bool requireCanCtrl);

  // --- aiming and the strike
  void OnAimBegin();
  void Aim(engine::Vector2 dir, float distance);
  // Strikes when the power is above 0.3; always hides the arrow.
  bool Shoot();
  // Red tint while a piece centre is within 0.65 of the handle.
  void Check();

  // --- slider
  void ShowSlider();
  void HideSlider();
  void UpdateSlider(float x);
  void SliderMid(float y);
  void SliderMidAnimated(float y);
  void OnSliderDown(float y);
  void OnSliderValueChange(float value);
  void OnSliderUp();

  // The turn ran out: the arrow goes, and a slider still held belongs to a
  // turn that is over, so its release changes nothing.
  void OnOverTime();

  // The nearest free baseline point for a wanted handle position.
  engine::Vector3 SwingRevise(engine::Vector3 cuePos) const;

  // --- turn animations
  void Openning(RoleType type, Callback callback);
  void ChangeTurn(RoleType type, Callback callback);
  void ComboTurn(RoleType type, Callback callback);
  void SetBaseline(RoleType type);

  // --- the current handle
  engine::Vector3 GetVirtualCueLocalPos() const;
  void ShowVirtualCue();
  void HideVirtualCue();
  void ShowRedLight();
  void HideRedLight();
  // Stops the opponent's shot playback without striking; hides the arrow.
  void KillAiSwing();

  // A canvas point (top-left origin, y down) in board units.
  engine::Vector2 CanvasToBoard(engine::Vector2 canvas) const;
  VirtualCue* Handle(RoleType type) const { return type == RoleType::AI ? aiVCue : playerVCue; }

  // --- reported by the handles' colliders
  void OnHandlePress(VirtualCue& cue, engine::Vector2 canvas);
  void OnHandleDrag(engine::Vector2 canvas);
  void OnHandleRelease(engine::Vector2 canvas);

 protected:
  void Awake() override;

 private:
  GameManagerBase* Controller() const;
  std::vector<engine::Vector3> PiecePositions() const;
  // A turn begins with its handle usable whatever the last turn left behind:
  // a slider press whose release never came, a drag cut off by a time-out.
  void ReadyHandle(VirtualCue& handle);

  GameManagerBase* controller_ = nullptr;
  std::weak_ptr<void> controllerLife_;
  engine::Slider* slider_ = nullptr;
  std::weak_ptr<void> sliderLife_;
  engine::TweenPtr sliderTween_;
  bool sliderPressed_ = false;  // between OnSliderDown and OnSliderUp
  bool sliderPressStale_ = false;  // ... and the press began in a turn that has ended
};
