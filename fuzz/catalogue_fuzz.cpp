// Arbitrary bytes as the equipment catalogue resource: reading never
// throws or crashes, and every striker it yields has its points on the
// scale of 10, so its upgrade count is small and never negative.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "data/EquipCatalogue.h"
#include "engine/base/Log.h"
#include "engine/resources/TextResources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto document = engine::TextResources::ParseJson(text, "EquipConfig");
  if (!document) return 0;
  std::vector<std::string> problems;
  const StaticConfig::EquipData catalogue = EquipCatalogue::Parse(*document, problems);
  for (const StaticConfig::Striker& striker : catalogue.strikers) {
    for (const StaticConfig::Property* p : {&striker.force, &striker.aim, &striker.time})
      if (p->basic < 0 || p->basic > p->max || p->max > 10) std::abort();
    if (striker.MaxLv() < 0 || striker.MaxLv() > 30) std::abort();
  }
  const auto validQuality = [](Quality q) { return static_cast<int>(q) >= 0 && static_cast<int>(q) <= 3; };
  for (const auto& s : catalogue.strikers) if (!validQuality(s.quality)) std::abort();
  for (const auto& p : catalogue.pucks) if (!validQuality(p.quality)) std::abort();
  for (const auto& b : catalogue.boards) if (!validQuality(b.quality)) std::abort();
  for (const auto& h : catalogue.halos) if (!validQuality(h.quality)) std::abort();
  return 0;
}
