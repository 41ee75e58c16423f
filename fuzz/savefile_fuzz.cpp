// Arbitrary bytes as the save file: reading and bringing the values into
// range never crash, and whatever that yields saves and reloads to the same
// tree and the same text with nothing left to repair.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "data/SaveFile.h"
#include "engine/base/Log.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    engine::LogError(std::string("savefile_fuzz: ") + what);
    std::abort();
  }
}

// A small catalogue so the default tree has records of every kind.
const StaticConfig::EquipData& Catalogue() {
  static const StaticConfig::EquipData catalogue = [] {
    StaticConfig::EquipData c;
    c.strikers.resize(3);
    c.strikers[1].quality = Quality::Epic;
    c.strikers[1].force = {6, 2};
    c.pucks.resize(2);
    c.boards.resize(1);
    c.halos.resize(1);
    return c;
  }();
  return catalogue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::QuietLogs();

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Data defaults = SaveFile::DefaultData(Catalogue(), "Guest12345");
  Data tree = defaults;
  SaveFile::ReadResult result = SaveFile::Read(bytes, tree);
  if (!result.ok) {
    Check(tree == defaults, "a file that is not a save file must leave the defaults untouched");
    return 0;
  }
  SaveFile::BringIntoRange(tree, Catalogue(), result.problems);

  const std::string saved = SaveFile::Write(tree);
  Data reloaded = defaults;
  SaveFile::ReadResult again = SaveFile::Read(saved, reloaded);
  Check(again.ok, "a saved tree must read again");
  SaveFile::BringIntoRange(reloaded, Catalogue(), again.problems);
  Check(again.problems.empty(), "a saved tree must have nothing to replace or bring into range");
  Check(reloaded == tree, "save and reload must give the same tree");
  Check(SaveFile::Write(reloaded) == saved, "save and reload must give the same text");
  return 0;
}
