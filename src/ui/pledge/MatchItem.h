#pragma once
// One stake card of the stake list: the tier's prize, entry fee, players
// online and rules on the front, a summary of the rule set on the back.
// The card turns over with its info button and back again with its return
// button (or a tap beside it); every frame it shrinks with its distance
// from the centre of the screen.

#include <functional>
#include <string>

#include "core/GameTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class MatchItem : public engine::Behaviour {
 public:
  static constexpr float kWidth = 600.0f;
  static constexpr float kHeight = 880.0f;
  static constexpr float kTurnTime = 0.3f;
  // Layout units in one unit of the scaling rule (1 at the centre, 0.8 at
  // four units out): the neighbouring cards sit at 0.8.
  static constexpr float kLayoutPerUnit = 190.0f;

  // Builds card `tier` under `parent` at x.
  static MatchItem& Build(engine::Node& parent, int tier, float x);

  engine::Button* btn = nullptr;
  engine::Text* prizeText = nullptr;
  engine::Text* feeText = nullptr;
  engine::Text* playerNumText = nullptr;
  engine::Text* ruleText = nullptr;
  engine::Node* frontRt = nullptr;
  engine::Node* backRt = nullptr;
  engine::Node* recommended = nullptr;
  engine::Image* emblem = nullptr;
  engine::Text* summaryText = nullptr;
  int tier = 0;

  std::function<void(int tier)> onPlay;

  void SetPrize(const std::string& label);
  void SetPrize(int prize);
  void SetFee(int fee);
  void SetPlayer(int count);
  void SetRule(bool sixBall);
  // The rule set's emblem and its rules summary on the back.
  void SetMode(Mode mode);
  void SetRecommended(bool on);
  // A stake the coins do not reach shows a grey Play button and its fee in
  // red before it is pressed; pressing it still opens the coin shortage.
  void SetAffordable(bool affordable);
  bool Affordable() const { return affordable_; }
  int Players() const { return players_; }
  // Writes the card's lines again in the current language.
  void RefreshTexts();

  void OnFlagClick();
  void OnBackClick();
  // The front is showing (not turned, not turning).
  bool ShowsFront() const;
  void OnUpdate();

 private:
  // Wires the buttons once Build has set the fields (Awake runs before that).
  void Connect();
  void ShowFrontAtOnce();

  int players_ = 0;
  std::string prizeLabel_;
  int fee_ = 0;
  bool sixBall_ = false;
  bool affordable_ = true;
  Mode mode_ = Mode::Carrom;
  engine::TweenPtr turn_;
  bool turningBack_ = false;
};
