// Arbitrary bytes as a "--now" date: parsing never crashes, and an
// accepted date writes, reads and counts its seconds back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/time/DeviceClock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::DateTime parsed;
  if (!engine::DateTime::ParseIso(text, parsed)) {
    if (!(parsed == engine::DateTime{})) std::abort();
    return 0;
  }
  engine::DateTime again;
  if (!engine::DateTime::ParseIso(parsed.ToIso(), again) || !(again == parsed)) std::abort();
  if (!(engine::DateTime::FromSeconds(parsed.ToSeconds()) == parsed)) std::abort();
  if (!(parsed.AddSeconds(86400).AddSeconds(-86400) == parsed)) std::abort();
  return 0;
}
