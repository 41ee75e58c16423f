// Arbitrary bytes as the daily reset's stored date: parsing never crashes,
// and an accepted date writes and reads back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/PrefsDate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::DateTime parsed;
  if (!ParsePrefsDate(text, parsed)) {
    if (!(parsed == engine::DateTime{})) std::abort();
    return 0;
  }
  engine::DateTime again;
  if (!ParsePrefsDate(FormatPrefsDate(parsed), again) || !(again == parsed)) std::abort();
  return 0;
}
