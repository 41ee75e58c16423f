#pragma once
// The tile of one item in an equipment list: its name, quality, picture on
// the quality's background, the selection mark, and for an item not owned
// the shade, the card progress ("{0}/{1}" with a bar) or, once the cards
// are complete, the unlock button. The list wires the tile's own button
// (select or details) and its "Unlock" child; the tile only draws.
//
// PuckItem and BoardItem are plain tiles; HaloItem stands the halo on a
// base (`bottomRt`) that moves with it.

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class EquipItem : public engine::Behaviour {
 public:
  static constexpr engine::Vector2 kSize{330, 440};

  // Builds a tile of item `index` of `kind` (3 puck sets, 4 boards, 5 halos)
  // under `parent`; the component type is chosen by kind.
  static EquipItem& Build(engine::Node& parent, int kind, int index);

  int Kind() const { return kind_; }
  int Index() const { return index_; }

  // Redraws the tile from the catalogue and the player's data.
  virtual void Init();
  // The selection mark on and off.
  void Select();
  void Cancel();
  bool Selected() const;
  // After a successful unlock: the owned look.
  virtual void Unlock();

  engine::Button& button() const { return *button_; }
  engine::Node* select = nullptr;
  engine::Node* mask = nullptr;
  engine::Node* progress = nullptr;
  engine::Node* unlock = nullptr;
  engine::Node* iconHolder = nullptr;
  engine::Image* icon = nullptr;
  engine::Image* background = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* qualityText = nullptr;
  engine::Image* progressFill = nullptr;
  engine::Text* progressText = nullptr;
  // "Owned" or "In use" at the foot of an owned puck set, board or halo.
  engine::Text* state = nullptr;

 protected:
  // The parts every tile has; a striker tile adds its own after them.
  static void BuildCommon(engine::Node& tile, EquipItem& item, int kind, int index);
  // Places the picture centred or raised to make room for the progress.
  virtual void PlaceIcon(bool raised);
  void DrawNameAndQuality();
  void DrawProgress(int have, int target);

  int kind_ = 0;
  int index_ = 0;
  engine::Button* button_ = nullptr;
};

class PuckItem : public EquipItem {};
class BoardItem : public EquipItem {};

class HaloItem : public EquipItem {
 public:
  engine::Node* bottomRt = nullptr;

 protected:
  void PlaceIcon(bool raised) override;
};
