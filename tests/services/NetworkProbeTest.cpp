#include "services/NetworkProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;

// Polls as the game's frames do; the bound only keeps a broken probe from
// hanging the test run.
std::optional<bool> AwaitOutcome(NetworkProbe& probe) {
  // Gives up after about 20 s and then returns the empty optional.
  for (int i = 0; i < 2000 && !probe.Outcome(); ++i) std::this_thread::sleep_for(10ms);
  return probe.Outcome();
}

TEST(NetworkProbe, OnOnlyForASuccessfulAnswerInTime) {
  LocalHttpServer ok(LocalHttpServer::Behaviour::Answer, 200);
  LocalHttpServer missing(LocalHttpServer::Behaviour::Answer, 404);
  LocalHttpServer silent(LocalHttpServer::Behaviour::Hang);
  const std::string closed = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/";
  struct Case {
    const char* what;
    std::string url;
    bool on;
  } cases[] = {
      {"200", ok.Url(), true},
      {"an error status", missing.Url(), false},
      {"nothing listening", closed, false},
      {"no answer within the time-out", silent.Url(), false},
  };
  for (const auto& c : cases) {
    // The short time-out is what ends the probe of the silent server.
    NetworkProbe probe(c.url, 300ms);
    EXPECT_FALSE(probe.Outcome()) << c.what << ": nothing is known before the start";
    probe.Start();
    // An empty optional equals neither true nor false, so a probe that never finishes fails in
    // each row.
    EXPECT_EQ(AwaitOutcome(probe), std::optional<bool>(c.on)) << c.what;
    // Detail holds text exactly when the outcome is off.
    EXPECT_EQ(probe.Detail().empty(), c.on) << c.what << ": " << probe.Detail();
  }
  EXPECT_EQ(ok.Requests(), 1);
}

TEST(NetworkProbe, StoppingAHangingRequestReturnsWithOff) {
  LocalHttpServer silent(LocalHttpServer::Behaviour::Hang);
  NetworkProbe probe(silent.Url());  // the full 30 s time-out
  probe.Start();
  while (silent.Requests() == 0) std::this_thread::sleep_for(5ms);
  probe.Stop();
  // Read without polling: the outcome must be set by the time Stop returns.
  EXPECT_EQ(probe.Outcome(), std::optional<bool>(false));
  // Destroying a probe in flight aborts it the same way.
  auto second = std::make_unique<NetworkProbe>(silent.Url());
  second->Start();
  // Nothing is checked afterwards; the point is that the destructor returns instead of sitting out
  // the time-out.
  second.reset();
}

// A name server that swallows queries: the lookup blocks until the test
// lets it go (or, should Stop wait for it after all, until a deadline, so
// the failure shows as a test failure rather than a hung run).
struct SwallowedLookup {
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false;
  bool released = false;
  bool gaveUp = false;

  void Hang() {
    std::unique_lock<std::mutex> lock(mutex);
    entered = true;
    changed.notify_all();
    gaveUp = !changed.wait_for(lock, 20s, [this] { return released; });
  }
  void AwaitEntered() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return entered; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex);
    released = true;
    changed.notify_all();
  }
  bool GaveUp() {
    std::lock_guard<std::mutex> lock(mutex);
    return gaveUp;
  }
};

TEST(NetworkProbe, QuittingNeverWaitsForANameLookupThatHangs) {
  for (const bool destroy : {false, true}) {
    const auto lookup = std::make_shared<SwallowedLookup>();
    auto probe = std::make_unique<NetworkProbe>("http://probe.invalid/");
    probe->SetResolverStartHook([lookup] { lookup->Hang(); });
    probe->Start();
    lookup->AwaitEntered();
    if (destroy) {
      probe.reset();
    } else {
      probe->Stop();
      EXPECT_EQ(probe->Outcome(), std::optional<bool>(false));
      EXPECT_EQ(probe->Detail(), "") << "a stopped probe gives no reason";
    }
    EXPECT_FALSE(lookup->GaveUp()) << "stopping waited for the lookup to end";
    lookup->Release();  // the worker, left alone, ends on its own
  }
}

TEST(NetworkProbe, OnlyWebAddressesAreAsked) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "mailto:someone@example.com", "http:///nohost",
                          "gopher://127.0.0.1/", "http://bad host/", ""}) {
    NetworkProbe probe(url, 300ms);
    probe.Start();
    // Also read without polling, so the refusal has to happen inside Start. The list covers other
    // schemes, a missing host, a space in the host and an empty address.
    EXPECT_EQ(probe.Outcome(), std::optional<bool>(false)) << url << ": refused at once, without a request";
  }
  // The scheme is matched without regard to case.
  EXPECT_TRUE(NetworkProbe::IsProbeAddress("HTTPS://www.google.com/"));
}

}  // namespace
