#pragma once
// A one-purpose HTTP server on 127.0.0.1 for the probe's tests: it answers
// every request with a fixed status, or holds the connection open without a
// word until it is destroyed.

#include <atomic>
#include <string>
#include <thread>

class LocalHttpServer {
 public:
  enum class Behaviour { Answer, Hang };

  LocalHttpServer(Behaviour behaviour, int status = 200);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Requests() const { return requests_; }

  // A port on 127.0.0.1 that nothing listens on (bound, then let go).
  static int ClosedPort();

 private:
  void Serve();

  Behaviour behaviour_;
  int status_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};
