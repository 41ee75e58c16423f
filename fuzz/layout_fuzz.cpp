// The layout text parser never crashes, and what it accepts formats and
// parses back to the same pieces.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/table/LayoutText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LayoutParseResult first = ParseLayout(text);
  if (!first.Ok()) {
    if (!first.configs.empty() || first.error.empty()) std::abort();
    return 0;
  }
  const LayoutParseResult again = ParseLayout(FormatLayout(first.configs));
  if (!again.Ok() || again.configs.size() != first.configs.size()) std::abort();
  for (std::size_t i = 0; i < first.configs.size(); ++i)
    if (again.configs[i].type != first.configs[i].type || !(again.configs[i].pos == first.configs[i].pos)) std::abort();
  return 0;
}
