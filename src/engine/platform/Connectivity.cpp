/*
 * Answers from an environment variable whether a network counts as available, without probing one,
 * through a process-wide object that can be swapped.
 */
#include "engine/platform/Connectivity.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/ProcessReset.h"

namespace engine {
namespace {

std::unique_ptr<Connectivity>& Instance() {
  static std::unique_ptr<Connectivity> instance = [] {
    RegisterProcessReset("engine.connectivity", [] { Instance() = std::make_unique<DesktopConnectivity>(); });
    return std::make_unique<DesktopConnectivity>();
  }();
  return instance;
}

}  // namespace

bool DesktopConnectivity::IsReachable() {
  const char* offline = std::getenv("CARROM_OFFLINE");
  // Only the exact text "1" means offline; unset, empty, "0" or "true" all count as reachable.
  return offline == nullptr || std::strcmp(offline, "1") != 0;
}

Connectivity& NetworkConnectivity() { return *Instance(); }

Connectivity& SetNetworkConnectivity(std::unique_ptr<Connectivity> connectivity) {
  // Destroys the previous object, which ends references to it.
  Instance() = connectivity ? std::move(connectivity) : std::make_unique<DesktopConnectivity>();
  return *Instance();
}

}  // namespace engine
