// Arbitrary bytes as the free-coin ladder's preference entry
// ("FreeCoinConfigSaveKey"), of this version or an older one: reading never
// throws or crashes, keeps its lists within their bounds, and a state that
// reads writes back to one that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "chests/FreeCoinLadder.h"
#include "data/CalendarDay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();
  const std::string text(reinterpret_cast<const char*>(data), size);
  FreeCoinConfig read;
  if (!FreeCoinLadder::FromJson(text, read)) return 0;
  if (read.days.size() > calendar_day::kDaysKept || read.gifts.size() > FreeCoinLadder::kGiftsKept) std::abort();
  FreeCoinConfig again;
  if (!FreeCoinLadder::FromJson(FreeCoinLadder::ToJson(read), again) || !(again == read)) std::abort();
  return 0;
}
