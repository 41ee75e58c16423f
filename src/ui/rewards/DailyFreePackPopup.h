#pragma once
// The daily free pack (popup kind DailyFreePack), opened from the store
// while today's pack is not taken: a few gems or a hundred-odd coins (see
// chests/DailyFreePack), unfolded on a band that slides in, opens and
// lights up. The popup fades in and out instead of the common pop-in.
// Confirming (its button or the back key) hands the pack over in one save,
// marks it taken, lets it fly to the balance and triggers "FreePackUpdate".

#include <vector>

#include "chests/DailyFreePack.h"
#include "engine/tween/Tween.h"
#include "ui/popup/Popup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class DailyFreePackPopup : public Popup {
 public:
  static constexpr int kFlyCoins = 10;
  static constexpr float kBandWidth = 1080.0f;
  static constexpr float kBandThin = 18.0f;
  static constexpr float kBandOpen = 396.0f;
  static constexpr float kBandY = 150.0f;

  static Popup& Build(engine::Node& parent);

  void Show() override;
  void Hide() override;
  void OnESCBtnClick() override { OnConfirmClick(); }
  void OnConfirmClick();

  bool gemORcoin = false;  // the pack holds gems
  int rewrad = 0;          // its amount

 protected:
  void Awake() override;

 private:
  void Unfold();
  void KillMotions();

  engine::Text* coinText = nullptr;
  engine::Text* gemText = nullptr;
  engine::Node* coinRt = nullptr;
  engine::Node* gemRt = nullptr;
  engine::Node* midRt = nullptr;
  engine::Node* lightRt = nullptr;
  std::vector<engine::TweenPtr> motions_;
  bool confirmed_ = false;
};
