#pragma once
// One GET of a web address on a worker thread, to learn whether the network
// is usable: "on" when the request completes with a success status within
// the time-out, "off" otherwise (no answer, refused, an error status, a
// time-out, an address that is not http or https). The frame never waits
// for it: the owner polls for the outcome on its own thread.
//
// Stopping (or destroying the probe) aborts a request in flight at once,
// so quitting never waits for a hanging server or name lookup: the worker
// is joined when it ends within kStopGrace, else left to end on its own.
// It touches nothing of the probe but the state it shares with it, so it
// may outlive the probe. Redirects are followed only to http and https
// addresses.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class NetworkProbe {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{30000};
  // How long Stop waits for the worker to wind up before leaving it.
  static constexpr std::chrono::milliseconds kStopGrace{200};

  explicit NetworkProbe(std::string url, std::chrono::milliseconds timeout = kDefaultTimeout);
  ~NetworkProbe();
  NetworkProbe(const NetworkProbe&) = delete;
  NetworkProbe& operator=(const NetworkProbe&) = delete;

  // Starts the request; a probe that already started changes nothing.
  void Start();
  // Aborts a request in flight (its outcome is "off"); returns within about
  // kStopGrace whatever the worker is waiting for.
  void Stop();
  // The outcome once the request has ended or was stopped, else nothing.
  std::optional<bool> Outcome() const;
  bool Started() const { return worker_.joinable() || finished_; }
  // Why the outcome is "off" (empty when it is "on" or the probe was
  // stopped); read it once Outcome() has a value.
  std::string Detail() const;

  // Called on the worker as libcurl starts a name lookup, before any
  // request is sent: lets a test stand in for a name server that never
  // answers. Set before Start.
  void SetResolverStartHook(std::function<void()> hook);

  // Whether an address may be probed at all (http or https with a host).
  static bool IsProbeAddress(const std::string& url);

 private:
  // Everything the worker reads or writes, kept alive by the worker's own
  // reference for as long as it runs.
  struct Shared;
  static void Run(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
  bool finished_ = false;  // stopped, or refused before any request
};
