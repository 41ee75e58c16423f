#pragma once
// A home page whose own screens come in a later version (the equipment
// collection, the store): its title, a panel saying what will be there,
// and the tiles of its sections, each leading to the "coming soon" notice.

#include <string>
#include <vector>

#include "ui/home/HomePage.h"

namespace engine {
class Node;
}

class UpcomingPage : public HomePage {
 public:
  struct Tile {
    std::string node;     // node name (scripts click it)
    std::string picture;  // icon
    std::string key;      // label
  };
  struct Definition {
    std::string node;      // "EquipPage", "StorePage"
    std::string titleKey;  // page title
    std::string bodyKey;   // what the page will hold
    std::string emblem;    // the big picture on the panel
    std::vector<Tile> tiles;
  };

  static UpcomingPage& Build(engine::Node& pages, const Definition& definition);

  // Opens a section of the page (the equipment lists: 2 strikers, 3 pucks,
  // 4 boards); until they exist, the notice.
  void OpenSection(int kind);

 protected:
  void Awake() override;
};
