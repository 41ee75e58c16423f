// Arbitrary bytes as the opponents' name list: every name is non-empty,
// holds no line break, and the names together are the text's own bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/NameList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t total = 0;
  for (const std::string& name : ParseNameList(text)) {
    if (name.empty() || name.find_first_of("\r\n") != std::string::npos) std::abort();
    if (text.find(name) == std::string_view::npos) std::abort();
    total += name.size();
  }
  if (total > size) std::abort();
  return 0;
}
