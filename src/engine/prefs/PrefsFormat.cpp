/*
 * Converts between preference text and a JSON object of entries, and reports bad input through the
 * result instead of an exception.
 */
#include "engine/prefs/PrefsFormat.h"

namespace engine {

ParsedPrefs ParsePrefs(const std::string& text) {
  ParsedPrefs parsed;
  nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // A syntax error arrives here as a discarded value, so this test comes before the object check
  // to give the right reason.
  if (document.is_discarded()) {
    parsed.error = "not valid JSON";
    return parsed;
  }
  if (!document.is_object()) {
    parsed.error = std::string("expected an object of entries, found ") + document.type_name();
    return parsed;
  }
  parsed.ok = true;
  parsed.entries = std::move(document);
  return parsed;
}

std::string SerializePrefs(const nlohmann::json& entries) {
  return entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace engine
