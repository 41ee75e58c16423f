#pragma once
// A scripted ad service for the bridge's tests: it runs on a real service
// thread like the phone's, answers checkConfigUD as told, sends the
// configuration update and the mediation callback only when the test says
// so, and records the calls it got.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/ads/AdService.h"
#include "services/ads/ManualResetEvent.h"
#include "services/ads/RewardVideoAdListener.h"
#include "services/ads/ServiceThread.h"

class FakeAdService : public IAdService {
 public:
  bool expectUpdate = false;
  bool mediationAnswers = true;  // the mediation callback comes right after onResume
  bool throwOnCreate = false;
  std::atomic<bool> loaded{false};
  std::atomic<bool> showAnswer{true};

  void addTestDevices(const std::string& id) override { Record("addTestDevices " + id); }
  void setAttributionEnabled(bool on) override { Record(on ? "attribution on" : "attribution off"); }
  void initialize(const std::string& domain, const std::string&) override { Record("initialize " + domain); }
  void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> l) override {
    std::lock_guard lock(mutex_);
    updateListener_ = std::move(l);
  }
  bool checkConfigUD() override { return expectUpdate; }
  void setAnalyticsReporter(bool) override { Record("reporter"); }
  void setMediationListener(std::function<void()> onInitialized) override {
    std::lock_guard lock(mutex_);
    mediation_ = std::move(onInitialized);
  }
  void onCreate() override {
    Record("onCreate");
    if (throwOnCreate) throw std::runtime_error("no activity");
  }
  void onStart() override { Record("onStart"); }
  void onResume() override {
    Record("onResume");
    if (mediationAnswers) SendMediationReady();
  }
  void loadRewardAd(std::shared_ptr<RewardVideoAdListener>) override { Record("loadRewardAd"); }
  bool isRewardAdLoaded() override {
    uiThreadAnswered = thread_.OnThread();
    return loaded;
  }
  bool showReward() override {
    Record("showReward");
    return showAnswer;
  }
  bool runOnUiThread(std::function<void()> task) override { return thread_.Post(std::move(task)); }
  bool onUiThread() const override { return thread_.OnThread(); }

  // --- the test's side
  // The remote configuration arrives (on the service's thread).
  void SendUpdate() {
    thread_.Post([this] {
      std::shared_ptr<ConfigCenterUpdateListener> l;
      {
        std::lock_guard lock(mutex_);
        l = updateListener_;
      }
      if (l) l->onConfigCenterUpdated();
    });
  }
  void SendMediationReady() {
    thread_.Post([this] {
      std::function<void()> m;
      {
        std::lock_guard lock(mutex_);
        m = mediation_;
      }
      if (m) m();
    });
  }
  // Waits until every task posted so far has run.
  void Drain() {
    auto done = std::make_shared<ManualResetEvent>();
    if (thread_.Post([done] { done->Set(); })) done->Wait();
  }
  void StopThread() { thread_.Stop(); }
  int Count(const std::string& call) {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& c : calls_) n += c == call;
    return n;
  }
  std::atomic<bool> uiThreadAnswered{false};

 private:
  void Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  std::mutex mutex_;
  std::vector<std::string> calls_;
  std::shared_ptr<ConfigCenterUpdateListener> updateListener_;
  std::function<void()> mediation_;
  ServiceThread thread_{"fake ads service"};  // last: stops before the rest goes
};

// Log lines, kept from any thread.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  int Count(const std::string& line);
  bool Has(const std::string& part);

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};
