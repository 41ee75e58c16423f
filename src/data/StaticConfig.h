#pragma once
// The equipment catalogue as shipped in the resource "EquipConfig": what
// exists, never what the player owns (that is DynamicConfig). Entry i of a
// list here and entry i of the save file's list of the same kind describe
// the same item.

#include <string>
#include <vector>

#include "core/GameTypes.h"

namespace StaticConfig {

struct Equip {
  std::string name;  // display name; also names the table and profile pictures
  Quality quality = Quality::Standard;
  std::string icon;  // file name of the card and list picture
};

// Points on a scale of 10.
struct Property {
  int max = 0;
  int basic = 0;
};

struct Striker : Equip {
  Property force;  // shot power
  Property aim;    // length of the aiming guide
  Property time;   // turn-time bonus

  // Upgrades the properties allow; computed, never read from the resource.
  int MaxLv() const { return (force.max - force.basic) + (aim.max - aim.basic) + (time.max - time.basic); }
};

struct Puck : Equip {};
struct Board : Equip {};
struct Halo : Equip {};

struct EquipData {
  std::vector<Striker> strikers;
  std::vector<Puck> pucks;
  std::vector<Board> boards;
  std::vector<Halo> halos;
};

}  // namespace StaticConfig
