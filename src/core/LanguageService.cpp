#include "core/LanguageService.h"

#include <map>
#include <optional>
#include <set>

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

std::map<std::string, std::string> LoadTable(const std::string& assetsDirectory) {
  std::map<std::string, std::string> table;
  const engine::AssetPaths paths(assetsDirectory);
  const auto document = engine::TextResources(paths).LoadJson("Localization/English");
  if (!document) return table;  // already logged by the loader
  if (!document->is_object()) {
    engine::LogWarning("Localization/English is not an object of key → text; showing keys");
    return table;
  }
  for (const auto& [key, value] : document->items()) {
    if (value.is_string()) {
      table[key] = value.get<std::string>();
    } else {
      engine::LogWarning("Localization/English: the text of \"" + key + "\" is not a string; ignored");
    }
  }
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
