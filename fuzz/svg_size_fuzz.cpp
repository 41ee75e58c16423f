// Arbitrary bytes as an SVG document: the size read from it, when there is
// one, is finite and above zero, so it can be turned into pixels.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/SvgSize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  const auto natural = engine::SvgNaturalSize(document);
  if (!natural) return 0;
  if (!std::isfinite(natural->x) || !std::isfinite(natural->y) || !(natural->x > 0.0f) || !(natural->y > 0.0f))
    std::abort();
  return 0;
}
