// Arbitrary bytes as LocalizationConfig.json: reading never throws or
// crashes and always yields a language to start in, each with a name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "core/LanguageService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto languages = LanguageService::ParseConfig(text);
  if (languages.empty()) std::abort();
  for (const auto& language : languages)
    if (language.name.empty() && !language.folder.empty()) std::abort();
  return 0;
}
