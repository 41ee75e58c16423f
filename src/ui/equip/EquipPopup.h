#pragma once
// The details of one item (popup kind Equip), opened by tapping an item the
// player does not own: the collection's title, the item's name, quality and
// picture (a Legend striker's animated display; a halo turns slowly), its
// cards toward the next step with a bar, a striker's three properties, and
// the three store chests that can hold it, each bought here for gems (or the
// gem shortage) with an information button showing the chest's offer. When
// a popup above it closes (an opened chest, the shortage), it redraws.

#include <array>

#include "core/GameTypes.h"
#include "engine/tween/Tween.h"
#include "ui/equip/EquipLook.h"
#include "ui/popup/Popup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class EquipPopup : public Popup {
 public:
  // The item shown, set by the caller before the popup is shown.
  static int type;
  static int index;

  static Popup& Build(engine::Node& parent);

  void Show() override;
  void Hide() override;
  void Recover() override { UpdateView(); }
  void UpdateView();
  void OnChestClick(ChestType chest);
  void OnExclamationClick(ChestType chest);

  // The legend display shown now, or null.
  engine::Node* Legend() const { return legend_; }
  bool HaloTurning() const;

 protected:
  void OnDestroy() override;

 private:
  void StopTurning();

  engine::Text* title_ = nullptr;
  engine::Text* name_ = nullptr;
  engine::Text* quality_ = nullptr;
  engine::Node* stage_ = nullptr;
  engine::Image* icon_ = nullptr;
  engine::Node* legend_ = nullptr;
  engine::Node* properties_ = nullptr;
  engine::Text* cards_ = nullptr;
  engine::Image* cardsFill_ = nullptr;
  std::array<equip_look::PropertyBar, 3> bars_{};
  engine::TweenPtr turn_;
};
