#pragma once
// The chest opening (popup kind ChestOpen): the chest drops in, and every
// tap on it throws out the next card, from the last entry of its contents
// to the first. Each card is handed to the player as it shows; the last
// card of a match chest hides behind a question mark until a reward video
// has been watched. After the last card the chest moves up and the summary
// shows every card; store chests offer one more of their kind there.
//
// The caller records the opening before showing the popup
// (ChestOpening::BeginFromSlot / BeginStore): Init reads the recorded
// contents and which entries were handed already, so an opening cut short
// by a kill resumes where it stopped and never hands an entry twice.
// Hiding the popup finishes the opening.
//
// Taps during a reveal speed the whole screen up (game clock × 1.5) until
// that reveal ends. The entrance holds ShareClass::CloseIO.

#include <functional>
#include <string>
#include <vector>

#include "core/EventCallback.h"
#include "core/GameTypes.h"
#include "data/ChestReward.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/chestopen/ChestOpenEffects.h"
#include "services/ads/RewardType.h"
#include "ui/popup/Popup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class ChestOpenCount;
class ChestOpenInventory;
class RewardCard;

class ChestOpenPopup : public Popup {
 public:
  static constexpr float kSpeedUp = 1.5f;
  static constexpr int kFlyPictures = 10;
  static constexpr float kSurplusGemDelay = 0.5f;
  static constexpr engine::Vector2 kChestHome{0, -340};
  static constexpr engine::Vector2 kCardStart{0, -300};
  static constexpr float kCardTop = 275.0f;

  // The kind of chest being opened (from the recorded opening).
  static ChestType type;
  static Popup& Build(engine::Node& parent);
  // Shows the opening in progress (just begun, or left unfinished by a
  // kill) over the current scene; false when there is none to show.
  static bool ShowOpening();
  // Gems for one more chest of `chest`'s kind: the store's price, 10 otherwise.
  static int ChestPrice(ChestType chest);

  // --- the chest on screen
  std::vector<ChestReward> chestRewards;
  int chestPrice = 10;
  // False while this chest's question card is still hidden.
  bool reveal = true;

  // Prepares the recorded opening and starts the entrance.
  void Init();
  void OnChestClick();
  void OnESCBtnClick() override;
  void OnWatchClick();
  void OnInventoryWatchClick();
  void OnOneMoreBtnClick();
  void OnBackBtnClick();

  void Show() override;
  void Hide() override;

  // --- state for tests and scripts
  int Count() const;
  bool Entering() const { return entering_; }
  bool Revealing() const { return revealing_; }
  bool SummaryShown() const;
  RewardCard& Card() const { return *openCard_; }
  ChestOpenInventory& Inventory() const { return *inventory_; }
  const ChestOpenEffects& Effects() const { return effects_; }
  const std::string& SurplusText() const;
  bool SurplusShown() const;

 protected:
  void OnDestroy() override;
  void AfterPopupHide() override;

 private:
  engine::Routine Entrance();
  engine::Routine Reveal(int position);
  engine::Routine QuestionReveal(int position);
  engine::Routine Ending();
  // Hands entry `position` over and shows what it brought; `surplusKey`
  // words the duplicate message.
  void HandOut(int position, const std::string& surplusKey);
  void ShowSurplus(const std::string& key, int gems);
  void StartBobbing();
  void StopCardMotions();
  // The next entry still to reveal, below the last one revealed.
  int NextPosition() const;
  void SpeedUp();
  void NormalSpeed();
  void ChestPicture(bool open);
  void OnRewardFinish();
  // Flips the big card edge-on and back in `half` seconds each way,
  // calling `turn` at the edge.
  engine::TweenPtr Flip(float half, std::function<void()> turn);

  engine::Node* chest_ = nullptr;
  engine::Image* chestImage_ = nullptr;
  ChestOpenEffects effects_;
  engine::Node* cardHolder_ = nullptr;
  RewardCard* openCard_ = nullptr;
  ChestOpenCount* badge_ = nullptr;
  engine::Node* surplus_ = nullptr;
  engine::Text* surplusText_ = nullptr;
  engine::Text* tip_ = nullptr;
  ChestOpenInventory* inventory_ = nullptr;

  std::vector<engine::TweenPtr> cardMotions_;
  engine::TweenPtr chestMotion_;
  engine::TweenPtr surplusFade_;

  bool entering_ = false;
  bool revealing_ = false;
  bool ending_ = false;
  bool spedUp_ = false;
  float normalScale_ = 1.0f;
  // Entries below this were not revealed yet.
  int cursor_ = 0;
  // Where the question card sits in the list, or -1.
  int questionPosition_ = -1;
  int videoTicket_ = 0;
  RewardType videoPurpose_ = RewardType::ChestQuestion;
  bool listening_ = false;
  EventCallback<> rewardFinish_{this, "ChestOpenPopup.RewardFinish", [this] { OnRewardFinish(); }};
};
