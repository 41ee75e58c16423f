#pragma once
// The one way text from outside (the save file, the preferences, packaged
// configuration, a stored record) becomes JSON. Two things nlohmann's own
// parse lets through are stopped here:
// - Depth. Its parser keeps its own stack, but dump, copy and comparison
//   recurse, so a file of 60,000 nested arrays parses and then overflows the
//   stack at the first save. A document nested deeper than kMaxJsonDepth is
//   refused as unreadable, like any other bad file.
// - Repeated keys. Its parser lets the last one win silently, so a line
//   appended by a damaged write replaces what the game wrote. Here the first
//   value is kept and every repeat is listed, so a reader can treat the file
//   as repaired and keep a copy of it.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Far beyond any file the game writes or ships (they nest five deep at
// most), far below what recursion over a value can stand.
inline constexpr int kMaxJsonDepth = 64;

struct JsonText {
  bool ok = false;
  nlohmann::json value;  // the document when ok, null otherwise
  // Why not ok: "not valid JSON (…)" or "nested deeper than 64 levels".
  std::string error;
  // Where a key appeared more than once, as "userData.coin" or
  // "list[2].name"; only the first of each was kept.
  std::vector<std::string> repeatedKeys;
};

// Parses one whole JSON document (nothing but white space may follow it).
// Never throws.
JsonText ParseJsonText(std::string_view text, int maxDepth = kMaxJsonDepth);

// "key "a.b" appears 2 times; the first value is kept", for log lines and
// repair notes; empty when nothing repeats.
std::string DescribeRepeatedKeys(const std::vector<std::string>& repeatedKeys);

}  // namespace engine
