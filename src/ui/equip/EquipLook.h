#pragma once
// What the equipment page, its item popup and the upgrade popup share: the
// quality's name and colour, the tile background of a quality, the record
// name of a kind, the cards an item needs next and the three property bars
// of a striker.

#include <array>
#include <string>

#include "core/GameTypes.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace StaticConfig {
struct Striker;
}
namespace DynamicConfig {
struct Striker;
}

namespace equip_look {

// The price of one striker upgrade in coins.
inline constexpr int kUpgradePrice = 200;

// "Sprites/Equip/Tile<Quality>".
std::string TileBackground(Quality quality);

// The cards an item needs for its next step: 25 to unlock a puck set, board
// or halo; a striker's table entry at its level.
int Requirement(int kind, int index);
// "{0}/{1}" filled, and the bar's share (0..1).
std::string ProgressText(int have, int target);
float ProgressShare(int have, int target);

// A text that is not a localised key (a name, a number): the label stops
// following the language so a language change cannot put a key back.
void ShowPlain(engine::Text& text, const std::string& value);

// One striker property bar: a track with fills for the maximum's reach, the
// points now and the basic points (each on a scale of 10), and the preview
// of the next point, which blinks.
struct PropertyBar {
  engine::Node* node = nullptr;
  engine::Image* max = nullptr;
  engine::Image* value = nullptr;
  engine::Image* basic = nullptr;
  engine::Image* next = nullptr;
  engine::Text* name = nullptr;

  // Draws the marks; `next` is hidden.
  void Draw(int basicPoints, int now, int maxPoints) const;
};

// Builds bar `property` (0 force, 1 aim, 2 time) under `parent`: its icon
// and name on the left, the bar of `barSize` at `barAt`.
PropertyBar BuildPropertyBar(engine::Node& parent, int property, engine::Vector2 position, engine::Vector2 rowSize,
                             engine::Vector2 barAt, engine::Vector2 barSize, float fontSize, bool withName);

// The property values of a striker: {force, aim, time}.
std::array<int, 3> Points(const DynamicConfig::Striker& striker);
std::array<int, 3> Basics(const StaticConfig::Striker& config);
std::array<int, 3> Maxima(const StaticConfig::Striker& config);

}  // namespace equip_look
