#pragma once
// The tile of one striker: the common tile plus its level, its three
// property bars, a lock and a hint to look for it in chests while it is not
// owned, and the upgrade group (a button with the price "200") once its
// cards reach the next level. The property the next upgrade raises blinks
// while the upgrade is offered. A Legend striker shows its animated display
// in place of the flat picture.

#include <array>

#include "engine/tween/Tween.h"
#include "ui/equip/EquipItem.h"
#include "ui/equip/EquipLook.h"

namespace DynamicConfig {
struct Striker;
}
namespace StaticConfig {
struct Striker;
}

class StrikerItem : public EquipItem {
 public:
  static StrikerItem& Build(engine::Node& parent, int index);

  // Redraws the tile for striker `index`.
  void Init(int index);
  void Init() override { Init(index_); }
  // Puts the legend display of striker `index` in the picture's place,
  // 70 units above the tile's centre; its "Icon" becomes the tile's icon.
  void LegendEffect(int index);
  // Folds the tile to its edge (0.3 s), redraws it, unfolds it (0.3 s).
  void Unlock() override;
  bool Folding() const { return folding_ != nullptr && folding_->IsActive(); }
  // Under a popup's mask the tile rests: a Legend display gives way to its
  // flat picture and the blinking stops, so what lies beneath the mask stays
  // as the renderer kept it.
  void SetCovered(bool covered);
  bool Covered() const { return covered_; }

  // Which property blinks: 0 force, 1 aim, 2 time; -1 none.
  int BlinkingProperty() const { return blinking_; }

  engine::Node* upgrade = nullptr;
  engine::Node* lock = nullptr;
  engine::Node* hint = nullptr;
  engine::Node* properties = nullptr;
  engine::Text* levelText = nullptr;
  engine::Text* priceText = nullptr;
  std::array<equip_look::PropertyBar, 3> bars{};
  engine::Node* legend = nullptr;
  const StaticConfig::Striker* ssc = nullptr;
  const DynamicConfig::Striker* dsc = nullptr;

 protected:
  void OnDestroy() override;
  void PlaceIcon(bool raised) override;

 private:
  void StartBlink(int property);
  void StopBlink();

  void ApplyCovered();

  engine::TweenPtr blink_;
  engine::TweenPtr folding_;
  engine::Image* flatIcon_ = nullptr;
  int blinking_ = -1;
  bool covered_ = false;
};
