// Arbitrary bytes as a localisation table: reading never throws or
// crashes, and every text kept is the document's own for that key.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "core/LanguageTable.h"
#include "engine/base/Log.h"
#include "engine/resources/TextResources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto document = engine::TextResources::ParseJson(text, "Localization/English");
  if (!document) return 0;
  std::map<std::string, std::string> table{{"Kept", "first"}};
  MergeLanguageTable(*document, "Localization/English", table);
  if (table.at("Kept") != "first") std::abort();
  for (const auto& [key, value] : table) {
    if (key == "Kept") continue;
    const auto found = document->find(key);
    if (found == document->end() || !found->is_string() || found->get<std::string>() != value) std::abort();
  }
  return 0;
}
