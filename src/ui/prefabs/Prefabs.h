#pragma once
// Animated displays that screens place by resource path instead of a flat
// picture, such as a Legend striker's "Prefabs/Striker/{name}". The set of
// known paths comes from the equipment catalogue ("EquipConfig"), read on
// first use; engine::ResetProcessState() forgets it so the next use reads
// the catalogue again.

#include <string>
#include <vector>

namespace engine {
class Node;
}

// Creates the display's nodes as one new child of `parent` (named after the
// item, 256 × 256 layout units, centred). Its motion is tied to those nodes'
// life: destroying the child stops it. False, and nothing created, for a
// path no display is known for.
bool BuildPrefab(const std::string& resourcePath, engine::Node& parent);

// Every path BuildPrefab knows, in catalogue order.
std::vector<std::string> PrefabPaths();
