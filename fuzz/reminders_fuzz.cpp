// Arbitrary bytes as the desktop's reminder record (reminders.json in the
// data folder): reading never throws or crashes, and a record that reads
// writes back to one that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/platform/Notifications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::LocalNotification> read;
  if (!engine::DesktopNotifications::FromRecord(text, read)) return 0;
  std::vector<engine::LocalNotification> again;
  if (!engine::DesktopNotifications::FromRecord(engine::DesktopNotifications::ToRecord(read), again)) std::abort();
  if (again.size() != read.size()) std::abort();
  for (std::size_t i = 0; i < read.size(); ++i)
    if (again[i].id != read[i].id || !(again[i].when == read[i].when) || again[i].title != read[i].title ||
        again[i].text != read[i].text)
      std::abort();
  return 0;
}
