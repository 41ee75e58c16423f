#pragma once
// The free-coin ladder (popup kind FreeCoin), opened by the home page's
// free-coin button and the store's shortcut: the timed gift every 5 hours
// and the day's four reward videos, taken in order (see FreeCoinLadder).
//
// While it is shown, every "Tiktok" lays all five slots out afresh from the
// ladder (its daily reset first), so a midnight or a moved clock shows at
// once; "RewardFinish" pays a video's reward to the slot it was asked for,
// only for the video it was asked for (its ticket), so a late or repeated
// "RewardFinish" pays nothing. After every reward it triggers
// "FreeCoinUpdate" (the badge counts again).

#include <array>

#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class FreeCoinItem;

class FreeCoinPopup : public Popup {
 public:
  static constexpr int kFlyCoins = 20;     // the gift's flying coins
  static constexpr int kFlyVideoCoins = 10;
  static constexpr int kFlyGems = 20;

  static Popup& Build(engine::Node& parent);

  void Show() override;
  // Slot 0 takes the gift; slots 1 to 4 ask for a reward video.
  void OnCollectClick(int index);
  FreeCoinItem& Item(int index) const { return *items_[static_cast<std::size_t>(index)]; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void OnTiktok();
  void OnRewardFinish();
  // Hands slot `index`'s reward over and lets it fly from the slot's icon.
  void Take(int index);

  std::array<FreeCoinItem*, 5> items_{};
  int videoSlot_ = 0;
  int videoTicket_ = 0;
};
