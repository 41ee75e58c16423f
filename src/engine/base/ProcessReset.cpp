#include "engine/base/ProcessReset.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
  std::string name;
  std::function<void()> reset;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void RegisterProcessReset(const std::string& name, std::function<void()> reset) {
  for (auto& e : Entries()) {
    if (e.name == name) {
      e.reset = std::move(reset);
      return;
    }
  }
  Entries().push_back({name, std::move(reset)});
}

void ResetProcessState() {
  // Copy first: a reset may touch state that registers itself lazily.
  auto entries = Entries();
  for (auto& e : entries) e.reset();
}

}  // namespace engine
