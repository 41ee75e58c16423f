// Arbitrary bytes as the slot row's preference entry ("ChestDataSaveKey"):
// reading never throws or crashes, and a row that reads writes back to one
// that reads the same, with nothing left out.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "chests/ChestJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();
  const std::string text(reinterpret_cast<const char*>(data), size);
  int dropped = 0;
  const auto read = chest_json::Read(text, dropped);
  if (!read) return 0;
  int droppedAgain = 0;
  const auto again = chest_json::Read(chest_json::Write(*read), droppedAgain);
  if (!again || droppedAgain != 0) std::abort();
  if (again->chests.size() != read->chests.size() || again->slots != read->slots) std::abort();
  if (again->openedSerial != read->openedSerial || again->awardedSerial != read->awardedSerial) std::abort();
  for (std::size_t i = 0; i < read->chests.size(); ++i)
    if (!(again->chests[i] == read->chests[i])) std::abort();
  return 0;
}
