#pragma once
// Reading the equipment catalogue ("EquipConfig") from its JSON text.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "data/StaticConfig.h"

namespace EquipCatalogue {

// Builds the catalogue from the resource's document. A malformed entry
// keeps its place in its list (with empty values) so that the indices of
// the entries after it still match the save file; each problem is one line
// in `problems`.
StaticConfig::EquipData Parse(const nlohmann::json& document, std::vector<std::string>& problems);

// The catalogue's list lengths when the shipped resource cannot be read,
// so that a new save file still has one record per item.
inline constexpr int kStrikers = 36;
inline constexpr int kPucks = 23;
inline constexpr int kBoards = 6;
inline constexpr int kHalos = 15;

}  // namespace EquipCatalogue
