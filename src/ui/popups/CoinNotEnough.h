#pragma once
// The coin shortage (popup kind CoinNotEnough): the stake's entry fee (or,
// shown by ShowFor, another price such as a striker's upgrade) is more
// than the player's coins. It says how many coins are needed and offers
// 500 coins for a reward video (RewardType CoinNotEnough) and, in the home
// scene, the way to the free-coin ladder ("CoinJump"). It takes nothing.
//
// The video's coins go only to the video it asked for (its ticket), once:
// a late or repeated "RewardFinish" pays nothing. They are handed over in
// one save with the record of the reward (GameData::GrantFreeReward).

#include "engine/tween/Tween.h"
#include "ui/popup/Popup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class CoinNotEnough : public Popup {
 public:
  static constexpr int kVideoCoins = 500;
  static constexpr int kFlyCoins = 20;
  static constexpr const char* kSource = "CoinNotEnough";

  static Popup& Build(engine::Node& parent);
  // Shows the popup for a price other than the stake's entry fee.
  static Popup* ShowFor(int coins);
  void Show() override;

  void OnWatchClick();
  void OnStoreClick();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnPopupHide() override;

 private:
  void OnRewardFinish();

  engine::Text* need_ = nullptr;
  engine::TweenPtr light_;
  int videoTicket_ = 0;
  // Set by ShowFor for the one Show it makes; 0: the stake's entry fee.
  static int priceShown_;
};
