/*
 * Merges one JSON object into a caller's map entry by entry, so a bad entry costs only itself and
 * the order of calls decides which resource wins a shared key.
 */
#include "core/LanguageTable.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

void MergeLanguageTable(const nlohmann::json& document, const std::string& resource,
                        std::map<std::string, std::string>& table) {
  if (!document.is_object()) {
    engine::LogWarning(resource + " is not an object of key → text; ignored");
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      engine::LogWarning(resource + ": the text of \"" + key + "\" is not a string; ignored");
    } else if (!table.emplace(key, value.get<std::string>()).second) {
      // The first text is kept.
      engine::LogWarning("Duplicate string : " + key + " " + value.get<std::string>() + " (" + resource + ")");
    }
  }
}
