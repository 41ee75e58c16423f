#pragma once
// The preference file's text: one JSON object, key → number or text.
// Kept apart from the store so the fuzz target can drive it directly.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

struct ParsedPrefs {
  bool ok = false;           // false: the text is not a preference file at all
  nlohmann::json entries;    // an object when ok
  std::string error;         // why not ok
  // Keys written more than once (see ParseJsonText): the first value of
  // each is in entries, and the file needs a kept copy before it is rewritten.
  std::vector<std::string> repeatedKeys;
};

// Accepts only a JSON object, nested no deeper than kMaxJsonDepth. (The
// parser refuses numbers beyond a double's range, so nothing read can turn
// into an infinity that JSON cannot write.)
ParsedPrefs ParsePrefs(const std::string& text);

// Pretty-printed, keys sorted; text that is not valid UTF-8 is replaced
// with U+FFFD rather than failing the save.
std::string SerializePrefs(const nlohmann::json& entries);

}  // namespace engine
