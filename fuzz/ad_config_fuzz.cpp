// Arbitrary bytes as AdConfig.json: reading never throws or crashes, the
// configuration handed to the video service reads back as JSON, and every
// placement taken from it is complete ("max" ones sixteen hex digits).

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/JsonText.h"
#include "services/ads/AdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();

  const std::string text(reinterpret_cast<const char*>(data), size);
  const AdSettings settings = AdSettings::Parse(text, "AdConfig.json");
  if (!settings.localConfig.empty() && !engine::ParseJsonText(settings.localConfig).value.is_object()) std::abort();

  // The raw text as the fallback configuration too: the service may be
  // handed any text.
  for (const std::string* config : {&settings.localConfig, &text}) {
    std::string error;
    const auto placements = AdSettings::RewardedPlacements(*config, error);
    if (placements.empty() && error.empty()) std::abort();
    for (const AdPlacement& placement : placements) {
      if (placement.network != "max") continue;
      if (placement.id.size() != 16) std::abort();
      for (char c : placement.id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) std::abort();
    }
  }
  return 0;
}
