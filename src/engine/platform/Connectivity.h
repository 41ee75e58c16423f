#pragma once
// Whether the device has a network, for the start-up report and the pages
// that need one. Desktop machines are taken as connected; CARROM_OFFLINE=1
// makes a run behave as if there were no network.

#include <memory>

namespace engine {

class Connectivity {
 public:
  virtual ~Connectivity() = default;
  virtual bool IsReachable() = 0;
};

class DesktopConnectivity final : public Connectivity {
 public:
  bool IsReachable() override;
};

Connectivity& NetworkConnectivity();
// Installs a connectivity source (nullptr restores the desktop one).
Connectivity& SetNetworkConnectivity(std::unique_ptr<Connectivity> connectivity);

}  // namespace engine
