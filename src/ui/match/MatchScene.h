#pragma once
// The matching screen (scene "Match"): the opponent is "found" with an
// avatar roll that spins and slows down, the entry fees fly into the pot,
// and the table, built in the background since the screen opened, is
// shown. Nothing is taken while the roll spins: for its first 2 s a cancel
// button leads home. The moment the roll starts to slow down the opponent's
// profile is drawn and the fee and the player's experience for the match
// are stored in one save. The back key does nothing here.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/scene/SceneCtrl.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class Match : public SceneCtrl {
 public:
  static constexpr const char* kSceneName = "Match";
  static constexpr float kRollStep = 0.1f;     // one picture passes in this time at full speed
  static constexpr float kRollHeight = 240.0f;  // one picture's travel
  static constexpr float kCancelTime = 2.0f;
  static constexpr int kEntryExp = 15;
  static constexpr int kCoinWaves = 20;
  static constexpr int kCounterSteps = 50;
  static constexpr float kCounterTime = 1.0f;

  static void BuildScene(engine::Node& root);
  const char* ControllerName() const override { return "Match"; }
  void OnESCBtnClick() override {}

  // The cancel button.
  void OnBackClick();

  // --- state, for tests and scripts
  bool matched = false;  // the roll has started to slow down
  bool Revealed() const { return revealed_; }
  int RevealedAvatar() const { return icon2Avatar_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Matching();
  engine::Routine Dots();
  engine::Routine PotAnimation();
  // The fees count down to 0 in kCounterTime, then the pot counts up to
  // the whole pot in as long.
  void StartCounters();
  void NextRollPicture();
  void SetAvatar(engine::Image& image, int index);
  void FlyFeeCoin(engine::Node& from);

  // --- layout
  engine::Text* modeText_ = nullptr;
  engine::Node* roll_ = nullptr;
  engine::Image* icon1_ = nullptr;
  engine::Image* icon2_ = nullptr;
  engine::Image* opponentFrame_ = nullptr;
  engine::Text* playerNameText_ = nullptr;
  engine::Text* opponentNameText_ = nullptr;
  engine::Text* matchingText_ = nullptr;
  engine::Node* opponentFrameCg_ = nullptr;
  engine::Text* playerLevelText_ = nullptr;
  engine::Text* opponentLevelText_ = nullptr;
  engine::Text* playerPledgeText_ = nullptr;
  engine::Text* opponentPledgeText_ = nullptr;
  engine::Node* playerPledgeBg_ = nullptr;
  engine::Node* opponentPledgeBg_ = nullptr;
  engine::Node* coin_ = nullptr;  // the pot picture
  engine::Text* coinText_ = nullptr;
  engine::Node* coinTextBg_ = nullptr;
  engine::Image* countdown_ = nullptr;
  engine::Button* backBtn_ = nullptr;
  engine::Node* coinRoot_ = nullptr;

  // --- running
  engine::TweenPtr roll1_;
  engine::TweenPtr roll2_;
  engine::RoutineHandle dots_;
  int icon2Avatar_ = 0;
  bool revealed_ = false;
  bool leaving_ = false;
};
