#pragma once
// The chest popup (kind Chest): what a chest of the slot row holds and the
// ways to open it, pointing at its tile.
//
// Its buttons follow the chest's state: unlock (start the wait; shows the
// wait's length) or, while another chest's wait runs, parallel (start this
// one too, for a reward video); skip (1.5 h off for a video; "Open Now"
// once less than that is left) while it runs; open once it is ready. The
// gem button opens it at once for a price fixed when the popup appears.
// Too few gems bring up the gem shortage over it.
//
// A video's reward goes to the chest it was asked for and only for the
// video it was asked for (its ticket): a video the popup did not ask for,
// or asked for an earlier chest, changes nothing here.

#include <memory>
#include <string>

#include "chests/CChest.h"
#include "services/ads/RewardType.h"
#include "ui/popup/Popup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class Chest;

class ChestPopup : public Popup {
 public:
  static constexpr float kPanelWidth = 640.0f;
  static constexpr float kPanelHeight = 600.0f;
  static constexpr float kGap = 6.0f;
  // 1.5 hours: what a skip takes off, and below which the skip opens the chest.
  static constexpr std::int64_t kSkipSeconds = 5400;

  static Popup& Build(engine::Node& parent);
  // The tile the next Show is for (the chest tile's click sets it).
  static void SetTarget(Chest* tile);

  void Show() override;
  void Recover() override;

  Chest* Tile() const;
  int Price() const { return price_; }

  void OnUnlockClick();
  void OnParallelClick();
  void OnSkipClick();
  void OnOpenClick();
  void OnGemClick();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnPopupHide() override;

 private:
  void Fill();
  void ShowButtons();
  void Place();
  void OnTiktok();
  void OnRewardFinish();
  // Closes the popup and starts the chest's opening, paying `gems`.
  void BeginOpening(int gems);

  Chest* tile_ = nullptr;
  std::weak_ptr<void> tileLife_;
  CChest chest_;  // what the tile showed when the popup last looked
  int price_ = 1;
  RewardType videoPurpose_ = RewardType::ChestSkipTime;
  int videoTicket_ = 0;
  CChest videoChest_;

  engine::Node* panel_ = nullptr;
};
