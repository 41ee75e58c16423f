/*
 * Maps a chest type to its picture path, name key and promised contents through stateless lookups,
 * where a type without its own case counts as a wooden match chest.
 */
#include "ui/chests/ChestLook.h"

#include <algorithm>

namespace chest_look {

std::string Picture(ChestType type, bool open) {
  static const char* const names[] = {"Free0", "Free1", "Free2", "Tree", "Silver", "Gold"};
  // The type's number is the index, so the names must follow the order of ChestType. Numbers
  // outside 0 to 5 are clamped: 7 would show "Gold".
  const int index = std::clamp(static_cast<int>(type), 0, 5);
  return std::string("Sprites/Chest/") + names[index] + (open ? " Open" : "");
}

const char* NameKey(ChestType type) {
  switch (type) {
    case ChestType::Tree: return "Profession Chest";
    case ChestType::Silver: return "Grandmaster Chest";
    case ChestType::Gold: return "Legendary Chest";
    default: return "Wooden Chest";
  }
}

Contents ContentsOf(ChestType type) {
  switch (type) {
    case ChestType::Tree: return {"x6000-8000", "x12-15", 30, 36};
    case ChestType::Silver: return {"x12000-16000", "x28-35", 56, 68};
    case ChestType::Gold: return {"x38000-45000", "x76-90", 114, 122};
    default: return {"x55-70", nullptr, 4, 6};
  }
}

bool IsStoreChest(ChestType type) {
  return type == ChestType::Tree || type == ChestType::Silver || type == ChestType::Gold;
}

}  // namespace chest_look
