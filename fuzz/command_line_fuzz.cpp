// Arbitrary arguments for the game's command line, one a line: parsing
// never crashes, and what it accepts lies in each option's range.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::CommandLineResult result = engine::ParseCommandLine(fuzz_support::SplitLines(data, size));
  if (!result.Ok()) return 0;
  const engine::CommandLine& o = result.options;
  if (o.level && (*o.level < 1 || *o.level > 99)) std::abort();
  if (!(o.speed > 0.0f && o.speed <= 100.0f)) std::abort();
  if (o.windowWidth < 64 || o.windowWidth > 8192 || o.windowHeight < 64 || o.windowHeight > 8192) std::abort();
  if (!o.mode.empty() && o.mode != "carrom" && o.mode != "freestyle" && o.mode != "discpool") std::abort();
  if (o.now) {
    engine::DateTime again;
    if (!engine::DateTime::ParseIso(o.now->ToIso(), again) || !(again == *o.now)) std::abort();
  }
  return 0;
}
