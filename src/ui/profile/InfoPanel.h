#pragma once
// The profile's statistics view: the six figures of the player's record,
// and the striker, puck set, board and halo in use with their pictures,
// names and qualities, the striker's three property bars (its basic
// points, its maximum and the points it has now) and, for a Legend
// striker, its animated display in place of the picture. The striker, puck
// and board plates are buttons that lead to their collection.

#include <array>
#include <functional>

#include "engine/base/Vector.h"
#include "engine/node/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class InfoPanel : public engine::Component {
 public:
  static InfoPanel& Build(engine::Node& parent, engine::Vector2 position);

  // One property bar: three fills over one track.
  struct PropertyBar {
    engine::Image* basic = nullptr;   // "_Value1": the catalogue's basic points
    engine::Image* value = nullptr;   // "_Value2": the points the player's striker has
    engine::Image* max = nullptr;     // "_Value3": the catalogue's maximum
  };

  engine::Image* board = nullptr;
  engine::Image* striker = nullptr;
  engine::Image* halo = nullptr;
  engine::Image* puck = nullptr;
  engine::Text* totalWinnings = nullptr;
  engine::Text* totalGames = nullptr;
  engine::Text* gamesWon = nullptr;
  engine::Text* winRate = nullptr;
  engine::Text* winStreak = nullptr;
  engine::Text* bestWinStreak = nullptr;
  engine::Text* boardName = nullptr;
  engine::Text* boardQuality = nullptr;
  engine::Text* strikerName = nullptr;
  engine::Text* strikerQuality = nullptr;
  engine::Text* puckName = nullptr;
  engine::Text* puckQuality = nullptr;
  engine::Text* haloName = nullptr;
  PropertyBar force;
  PropertyBar aim;
  PropertyBar time;

  // Reads the statistics and the equipment in use.
  void SetData();

  // A plate was tapped: 2 strikers, 3 pucks, 4 boards.
  std::function<void(int)> onEquipClick;

 private:
  engine::Node* strikerHolder_ = nullptr;
  engine::Node* legend_ = nullptr;  // the Legend display while one is shown
  int legendFor_ = -1;              // the striker it shows
};
