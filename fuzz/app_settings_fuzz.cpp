// Arbitrary bytes as AppSettings.json: reading never throws or crashes, and
// every address the game may open or probe is a usable one (the built-in
// value when the file's is not).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/platform/Url.h"
#include "services/AppSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const AppSettings settings = AppSettings::Parse(text, "AppSettings.json");
  if (settings.supportMail.empty()) std::abort();
  for (const std::string* address : {&settings.storePage, &settings.privacyPage, &settings.probeSite})
    if (!engine::IsOpenableUrl(*address)) std::abort();
  return 0;
}
