// The browser's network probe: one fetch() of the address, made by
// web/library_network.js. A browser lets a page read another site's answer
// only when that site allows it, so the request is "no-cors": any answer at
// all (even one the page may not read) means the network is usable; a
// network error or the time-out means it is not. No thread: the browser
// runs the request and writes its outcome into Shared::state.
#include "services/NetworkProbe.h"

extern "C" {
// Starts the request; the browser writes 1 (answered) or 0 (failed) into
// *state when it ends, and the reason for a failure into its own record,
// read by carrom_network_probe_detail. Returns the request's id.
int carrom_network_probe_start(const char* url, int timeoutMs, int* state);
// Copies why the request failed into buffer (at most size bytes, ending in 0).
void carrom_network_probe_detail(int id, char* buffer, int size);
// Aborts the request and forgets it: nothing is written into *state after this.
void carrom_network_probe_forget(int id);
}

struct NetworkProbe::Shared {
  Shared(std::string address, std::chrono::milliseconds limit) : url(std::move(address)), timeout(limit) {}

  const std::string url;
  const std::chrono::milliseconds timeout;
  int id = 0;
  int state = -1;  // -1 while the request runs; written by the browser
  bool done = false;
  bool ok = false;
  std::string detail;
};

NetworkProbe::NetworkProbe(std::string url, std::chrono::milliseconds timeout)
    : shared_(std::make_shared<Shared>(std::move(url), timeout)) {}

NetworkProbe::~NetworkProbe() { Stop(); }

// The browser makes no name lookup of its own that a test could stand in for.
void NetworkProbe::SetResolverStartHook(std::function<void()>) {}

void NetworkProbe::Start() {
  if (Started()) return;
  // finished_ marks a probe that began (no worker thread holds that here).
  finished_ = true;
  Shared& shared = *shared_;
  if (!IsProbeAddress(shared.url)) {
    shared.detail = "\"" + shared.url + "\" is not an http or https address";
    shared.ok = false;
    shared.done = true;
    return;
  }
  shared.id = carrom_network_probe_start(shared.url.c_str(), static_cast<int>(shared.timeout.count()), &shared.state);
}

void NetworkProbe::Stop() {
  Shared& shared = *shared_;
  if (shared.id == 0) return;
  carrom_network_probe_forget(shared.id);
  shared.id = 0;
  if (shared.state < 0) {
    shared.ok = false;
    shared.done = true;
  }
}

std::optional<bool> NetworkProbe::Outcome() const {
  Shared& shared = *shared_;
  if (shared.done) return shared.ok;
  if (shared.state < 0) return std::nullopt;
  // The outcome arrived between frames; the detail is copied the first time
  // it is seen, while the browser still holds it.
  if (shared.state == 0 && shared.id != 0) {
    char reason[256] = {};
    carrom_network_probe_detail(shared.id, reason, sizeof reason);
    shared.detail = shared.url + " did not answer: " + reason;
  }
  shared.ok = shared.state == 1;
  shared.done = true;
  return shared.ok;
}

std::string NetworkProbe::Detail() const { return shared_->detail; }
