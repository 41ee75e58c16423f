/*
 * Maps resource paths to functions that build animated displays. The first lookup reads the
 * equipment catalogue, makes one entry for each distinct Legend striker and keeps the result;
 * later calls to BuildPrefab and PrefabPaths share it until a process reset drops it.
 */
#include "ui/prefabs/Prefabs.h"

#include <functional>
#include <map>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Node.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextResources.h"
#include "ui/prefabs/LegendStrikerDisplay.h"

namespace {

constexpr int kLegendQuality = 3;

// The map sorts by path, so the catalogue order is kept in a list beside it.
struct Registry {
  std::vector<std::string> order;
  std::map<std::string, std::function<void(engine::Node&)>> builders;
};

std::optional<Registry>& Loaded() {
  static std::optional<Registry> registry;
  // A static initialiser runs once, so the reset is registered a single time however often Loaded
  // is called.
  static const bool resetRegistered = [] {
    engine::RegisterProcessReset("ui.Prefabs", [] { registry.reset(); });
    return true;
  }();
  (void)resetRegistered;
  return registry;
}

void Add(Registry& registry, std::string path, std::function<void(engine::Node&)> builder) {
  // The first entry for a path wins. A duplicate changes neither the builder nor the list, which
  // keeps both in step.
  if (registry.builders.emplace(path, std::move(builder)).second) registry.order.push_back(std::move(path));
}

// One display per Legend striker of the catalogue. A catalogue that cannot
// be read leaves no displays; screens then fall back to the flat pictures.
Registry ReadCatalogue() {
  Registry registry;
  engine::AssetPaths paths;
  auto catalogue = engine::TextResources(paths).LoadJson("EquipConfig");
  // The empty registry is kept like a full one, so a failed read is not tried again until the
  // reset.
  if (!catalogue) return registry;
  const auto strikers = catalogue->find("strikers");
  if (strikers == catalogue->end() || !strikers->is_array()) {
    engine::LogError("EquipConfig: no \"strikers\" list, so no Legend striker displays");
    return registry;
  }
  int legendPosition = 0;
  for (const auto& entry : *strikers) {
    const auto name = entry.find("name");
    const auto quality = entry.find("quality");
    if (name == entry.end() || !name->is_string() || quality == entry.end() || !quality->is_number_integer()) {
      engine::LogError("EquipConfig: a striker without a name or quality: " + entry.dump());
      // One bad entry is left out; the rest of the list is still read.
      continue;
    }
    if (quality->get<int>() != kLegendQuality) continue;
    std::string strikerName = name->get<std::string>();
    // Only Legend strikers advance the position: for qualities 3, 1, 3 the two Legends get 0 and
    // 1, so their calm motions alternate.
    LegendMotion motion = LegendMotionFor(strikerName, legendPosition++);
    // The builder outlives this loop, so it holds its own copies of the name and motion.
    Add(registry, "Prefabs/Striker/" + strikerName,
        [strikerName, motion](engine::Node& parent) { BuildLegendStrikerDisplay(parent, strikerName, motion); });
  }
  return registry;
}

Registry& Current() {
  auto& registry = Loaded();
  if (!registry) registry = ReadCatalogue();
  return *registry;
}

}  // namespace

bool BuildPrefab(const std::string& resourcePath, engine::Node& parent) {
  Registry& registry = Current();
  auto it = registry.builders.find(resourcePath);
  if (it == registry.builders.end()) return false;
  it->second(parent);
  return true;
}

std::vector<std::string> PrefabPaths() { return Current().order; }
