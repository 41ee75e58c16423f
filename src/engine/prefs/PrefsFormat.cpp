/*
 * Turns the file's text into entries and back; a failed parse is reported through ok and error,
 * with entries left null.
 */
#include "engine/prefs/PrefsFormat.h"

#include "engine/base/JsonText.h"

namespace engine {

ParsedPrefs ParsePrefs(const std::string& text) {
  ParsedPrefs parsed;
  JsonText read = ParseJsonText(text);
  if (!read.ok) {
    parsed.error = read.error;
    return parsed;
  }
  nlohmann::json& document = read.value;
  if (!document.is_object()) {
    parsed.error = std::string("expected an object of entries, found ") + document.type_name();
    return parsed;
  }
  parsed.ok = true;
  parsed.entries = std::move(document);
  parsed.repeatedKeys = std::move(read.repeatedKeys);
  return parsed;
}

std::string SerializePrefs(const nlohmann::json& entries) {
  return entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace engine
