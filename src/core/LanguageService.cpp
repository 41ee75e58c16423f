#include "core/LanguageService.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/LanguageTable.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextResources.h"

namespace {

struct LanguageState {
  std::string assetsDirectory;
  std::optional<std::map<std::string, std::string>> table;
  std::set<std::string> reportedMissing;
};

LanguageState& State() {
  static LanguageState state;
  static const bool registered = [] {
    engine::RegisterProcessReset("core.LanguageService", [] { State() = LanguageState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

void MergeTable(const engine::TextResources& texts, const std::string& resource,
                std::map<std::string, std::string>& table) {
  const auto document = texts.LoadJson(resource);
  if (document) MergeLanguageTable(*document, resource, table);  // a missing one is logged by the loader
}

// "Localization/English" and then every table of the folder
// "Localization/English/", in name order: each screen keeps its texts in a
// file of its own.
std::map<std::string, std::string> LoadTable(const std::string& assetsDirectory) {
  std::map<std::string, std::string> table;
  const engine::AssetPaths paths(assetsDirectory);
  const engine::TextResources texts(paths);
  MergeTable(texts, "Localization/English", table);
  std::error_code ec;
  std::vector<std::string> parts;
  // The error-code forms throughout: a listing that fails half-way (a file
  // system error) keeps what was read instead of ending the game.
  const std::string folder = paths.Root() + "/Localization/English";
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") parts.push_back(it->path().stem().string());
  // No folder of tables at all is fine: the main table may hold every text.
  if (ec && ec != std::errc::no_such_file_or_directory)
    engine::LogWarning("localisation: cannot list " + folder + " (" + ec.message() + ")");
  std::sort(parts.begin(), parts.end());
  for (const auto& part : parts) MergeTable(texts, "Localization/English/" + part, table);
  return table;
}

}  // namespace

std::string LanguageService::GetStringByKey(const std::string& key) {
  LanguageState& state = State();
  if (!state.table) state.table = LoadTable(state.assetsDirectory);
  const auto found = state.table->find(key);
  if (found != state.table->end()) return found->second;
  if (state.reportedMissing.insert(key).second)
    engine::LogWarning("No English text for the key \"" + key + "\"; showing the key");
  return key;
}

void LanguageService::SetAssetsDirectory(const std::string& folder) {
  LanguageState& state = State();
  state.assetsDirectory = folder;
  state.table.reset();
  state.reportedMissing.clear();
}
