#pragma once
// The striker upgrade (popup kind Upgrade), opened from a striker tile's
// upgrade button: the striker's name, quality and picture (a Legend
// striker's animated display), its three properties as bars with marks for
// the basic, current and maximum points and "+{0}%" texts, the property the
// next upgrade raises blinking with its preview. The upgrade button pays
// 200 coins and the cards for one level (one save) or, short of coins,
// shows the coin shortage and changes nothing. While its animation runs the
// button takes no presses; then it grows back when the striker can go on,
// or the back button appears. The popup fades in and out.

#include <array>

#include "engine/tween/Tween.h"
#include "ui/equip/EquipLook.h"
#include "ui/popup/Popup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class UpgradePopup : public Popup {
 public:
  static Popup& Build(engine::Node& parent);

  // Fills the popup for striker `index`.
  void Init(int index);
  void Show() override;
  void Hide() override;
  void OnUpgradeClick();
  void OnBackClick() { Hide(); }

  int Index() const { return index_; }
  // The property the next upgrade raises: 0 force, 1 aim, 2 time; -1 before Init.
  int Property() const { return property_; }
  bool Busy() const { return busy_; }
  engine::Node* Legend() const { return legend_; }
  // The row that blinks, or -1.
  int BlinkingProperty() const { return blink_ != nullptr ? blinking_ : -1; }

 protected:
  void OnDestroy() override;

 private:
  struct Row {
    equip_look::PropertyBar bar;
    engine::Image* highlight = nullptr;
    engine::Text* value = nullptr;
    engine::Text* preview = nullptr;
  };
  void DrawRow(std::size_t property, int basic, int now, int max);
  void StopBlink();
  void StopMotions();

  int index_ = 0;
  int property_ = -1;
  int blinking_ = -1;
  bool busy_ = false;
  engine::Text* name_ = nullptr;
  engine::Text* quality_ = nullptr;
  engine::Node* picture_ = nullptr;
  engine::Image* icon_ = nullptr;
  engine::Node* legend_ = nullptr;
  std::array<Row, 3> rows_{};
  engine::Node* upgrade_ = nullptr;
  engine::Node* back_ = nullptr;
  engine::TweenPtr blink_;
  engine::TweenPtr buttonMotion_;
  engine::TweenPtr fade_;
};
