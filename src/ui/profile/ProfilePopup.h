#pragma once
// The profile (popup kind Profile, opened from the home screen's avatar
// without the dimming mask): the player's avatar in its frame, the name and
// three tabs: the statistics with the equipment in use, the 21 avatars and
// the 14 frames. An owned avatar or frame is put in use with the action
// button ("Use"); a locked one opens the unlock panel, which buys it for 30
// gems. The name opens the rename panel: the first rename is free, every
// later one costs 15 gems. A shortage opens the gem shortage popup and
// changes nothing; each purchase is one save (GameData).
//
// It has no entrance motion: shown, it is set up and visible at once;
// hidden, it leaves the stack and is gone at once. The back key closes the
// unlock panel, else the rename panel, else the profile.

#include <vector>

#include "engine/base/Vector.h"
#include "engine/tween/Tween.h"
#include "ui/popup/Popup.h"

namespace engine {
class Button;
class Image;
class InputField;
class Node;
class ScrollView;
class Slider;
class Text;
}  // namespace engine

class InfoPanel;
class ProfileItem;

class ProfilePopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);

  // The list offsets: a list row is this tall, and the list moves at most
  // this far (the content is exactly this much taller than its view).
  static constexpr float kAvatarRow = 200.0f;
  static constexpr float kAvatarTravel = 732.0f;
  static constexpr float kFrameRow = 215.0f;
  static constexpr float kFrameTravel = 612.0f;
  static constexpr int kColumns = 4;
  static constexpr float kShadeAlpha = 0.7f;
  static constexpr float kPanelMotion = 0.3f;

  enum class Tab { Info = 0, Avatar = 1, Frame = 2 };

  // --- layout
  engine::Image* avatar = nullptr;  // the big preview
  engine::Image* frame = nullptr;
  engine::Text* username = nullptr;
  InfoPanel* infoPanel = nullptr;
  engine::Image* force = nullptr;  // the striker's bars: its basic points
  engine::Image* aim = nullptr;
  engine::Image* time = nullptr;
  engine::Text* gotBtnText = nullptr;
  engine::Node* gotBtn = nullptr;
  engine::Node* avatarList = nullptr;
  engine::Node* frameList = nullptr;
  engine::Node* statsView = nullptr;
  engine::Slider* avatarScrollbar = nullptr;
  engine::Slider* frameScrollbar = nullptr;
  engine::ScrollView* avatarScrollrect = nullptr;
  engine::ScrollView* frameScrollrect = nullptr;
  engine::Node* avatarContent = nullptr;
  engine::Node* frameContent = nullptr;
  engine::Node* btnsMask[3] = {nullptr, nullptr, nullptr};
  engine::Node* mask = nullptr;  // the shade behind the two small panels
  engine::Node* buyPanelRt = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* text = nullptr;
  engine::Node* changeNamePanelRt = nullptr;
  engine::InputField* inputField = nullptr;
  engine::Node* freeBtn = nullptr;
  engine::Node* normalBtn = nullptr;

  // --- runtime
  std::vector<ProfileItem*> avatars;
  std::vector<ProfileItem*> frames;
  ProfileItem* selectAvatar = nullptr;
  ProfileItem* selectFrame = nullptr;

  void Show() override;
  void Hide() override;
  void OnESCBtnClick() override;

  // Tabs
  void OnInfoBtnClick();
  void OnAvatarBtnClick();
  void OnFrameBtnClick();
  Tab CurrentTab() const { return tab_; }
  // Items
  void OnAvatarClick(int index);
  void OnFrameClick(int index);
  // The action button: "Use" an owned item, "Unlock" opens the unlock panel.
  void OnGetBtnClick();
  // The unlock panel's buy button.
  void OnBuyClick();
  void CloseBuyPanel();
  bool BuyPanelOpen() const;
  // Renaming
  void OnNameClick();
  void OnChangeClick();
  void OnFreeChangeClick();
  void OnCleanClick();
  void CloseChangeNamePanel();
  bool ChangeNamePanelOpen() const;
  // Equipment shortcuts: 2 strikers, 3 pucks, 4 boards.
  void OnEquipClick(int type);
  // Scroll synchronisation between each list and its bar.
  void OnAvatarViewChange(engine::Vector2 position);
  void OnAvatarScrollChange(float value);
  void OnFrameViewChange(engine::Vector2 position);
  void OnFrameScrollChange(float value);

  // The list offset (0 at the top) for the current avatar or frame.
  static float AvatarOffset(int index);
  static float FrameOffset(int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Wire();
  void SetUp();
  void ShowTab(Tab tab);
  void RefreshIdentity();
  void RefreshOwned();
  void RefreshGotButton();
  void ScrollToCurrent();
  void ApplyName();
  void OpenSmallPanel(engine::Node& panel);
  void CloseSmallPanel(engine::Node& panel);
  bool NameAcceptable() const;
  void StopPanelMotions();

  Tab tab_ = Tab::Info;
  std::vector<engine::TweenPtr> panelMotions_;
};
