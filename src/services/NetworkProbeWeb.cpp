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
  int id = 0;
  int state = -1;  // -1 while the request runs; written by the browser
};

NetworkProbe::NetworkProbe(std::string url, std::chrono::milliseconds timeout)
    : url_(std::move(url)), timeout_(timeout), shared_(std::make_shared<Shared>()) {}

NetworkProbe::~NetworkProbe() { Stop(); }

void NetworkProbe::Start() {
  if (Started()) return;
  // finished_ marks a probe that began (no worker thread holds that here).
  finished_ = true;
  if (!IsProbeAddress(url_)) {
    detail_ = "\"" + url_ + "\" is not an http or https address";
    result_ = false;
    done_ = true;
    return;
  }
  shared_->id = carrom_network_probe_start(url_.c_str(), static_cast<int>(timeout_.count()), &shared_->state);
}

void NetworkProbe::Stop() {
  if (shared_->id == 0) return;
  carrom_network_probe_forget(shared_->id);
  shared_->id = 0;
  if (shared_->state < 0) {
    result_ = false;
    done_ = true;
  }
}

std::optional<bool> NetworkProbe::Outcome() const {
  if (done_) return result_.load();
  if (shared_->state < 0) return std::nullopt;
  // The outcome arrived between frames; the detail is copied the first time
  // it is seen, while the browser still holds it.
  auto* self = const_cast<NetworkProbe*>(this);
  if (shared_->state == 0 && shared_->id != 0) {
    char reason[256] = {};
    carrom_network_probe_detail(shared_->id, reason, sizeof reason);
    self->detail_ = url_ + " did not answer: " + reason;
  }
  self->result_ = shared_->state == 1;
  self->done_ = true;
  return result_.load();
}

void NetworkProbe::Run() {}
