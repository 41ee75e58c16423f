#pragma once
// One GET of a web address on a worker thread, to learn whether the network
// is usable: "on" when the request completes with a success status within
// the time-out, "off" otherwise (no answer, refused, an error status, a
// time-out, an address that is not http or https). The frame never waits
// for it: the owner polls for the outcome on its own thread.
//
// Stopping (or destroying the probe) aborts a request in flight at once
// and joins the worker, so quitting never waits for a hanging server.
// Redirects are followed only to http and https addresses.

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class NetworkProbe {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

  explicit NetworkProbe(std::string url, std::chrono::milliseconds timeout = kDefaultTimeout);
  ~NetworkProbe();
  NetworkProbe(const NetworkProbe&) = delete;
  NetworkProbe& operator=(const NetworkProbe&) = delete;

  // Starts the request; a probe that already started changes nothing.
  void Start();
  // Aborts a request in flight (its outcome is "off") and joins the worker.
  void Stop();
  // The outcome once the request has ended, else nothing.
  std::optional<bool> Outcome() const;
  bool Started() const { return worker_.joinable() || finished_; }
  // Why the outcome is "off" (empty when it is "on" or the probe was
  // stopped); read it once Outcome() has a value.
  const std::string& Detail() const { return detail_; }

  // Whether an address may be probed at all (http or https with a host).
  static bool IsProbeAddress(const std::string& url);

 private:
  void Run();

  std::string url_;
  std::chrono::milliseconds timeout_;
  std::thread worker_;
  // Shared with the worker: the stop request and its wake-up handle.
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::atomic<bool> done_{false};
  std::atomic<bool> result_{false};
  bool finished_ = false;
  std::string detail_;  // written by the worker before done_
};
