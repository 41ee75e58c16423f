// Arbitrary arguments for a carrom-sim command, one a line: reading them
// and every typed getter either succeed or throw a UsageError with a
// message, nothing else.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "SimArgs.h"

namespace {

const std::vector<std::string> kValued = {"mode", "layout", "striker-x", "dir", "power", "seed", "level", "levels"};
const std::vector<std::string> kFlags = {"six"};

// Runs one getter; a UsageError must carry a message.
template <class Get>
void Try(Get get) {
  try {
    get();
  } catch (const UsageError& error) {
    if (std::string(error.what()).empty()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> args = fuzz_support::SplitLines(data, size);
  try {
    const SimArgs a(args, kValued, kFlags);
    Try([&] { (void)a.GetMode(); });
    Try([&] { (void)a.String("layout"); });
    Try([&] {
      const engine::Vector2 dir = a.Pair("dir");
      if (!std::isfinite(dir.x) || !std::isfinite(dir.y)) std::abort();
    });
    Try([&] {
      if (!std::isfinite(a.Float("power", 0.5f))) std::abort();
    });
    Try([&] { (void)a.Float("striker-x"); });
    Try([&] { (void)a.Int("seed", 0); });
    Try([&] { (void)a.Int("level", 1); });
    (void)a.Has("six");
  } catch (const UsageError& error) {
    if (std::string(error.what()).empty()) std::abort();
  }
  return 0;
}
