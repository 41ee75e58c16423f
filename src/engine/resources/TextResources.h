#pragma once
// Text resources ("english_name" → english_name.txt or .json): UTF-8 text
// and JSON documents shipped with the game. Reading never throws: a missing
// or malformed file gives a log line naming the file and nothing else.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/AssetPaths.h"

namespace engine {

class TextResources {
 public:
  explicit TextResources(const AssetPaths& paths) : paths_(paths) {}

  // The file's text without a leading byte-order mark.
  std::optional<std::string> LoadText(const std::string& path) const;
  std::optional<nlohmann::json> LoadJson(const std::string& path) const;

  // Parses a resource's text (a leading byte-order mark allowed); `name`
  // only names it in the log line when the text is not JSON.
  static std::optional<nlohmann::json> ParseJson(std::string_view text, const std::string& name);

 private:
  std::optional<std::string> Read(const std::string& path, std::initializer_list<const char*> extensions) const;
  const AssetPaths& paths_;
};

}  // namespace engine
