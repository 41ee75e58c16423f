#pragma once
// The desktop's stand-in for the phone's ad service, behind the same calls.
// It runs its own "UI thread" (a ServiceThread) and calls every listener
// from there, as the real service does.
//
// A video "loads" loadDelay after loadRewardAd (0 in headless runs, so
// scripts are deterministic) when the fallback configuration has a usable
// rewarded placement; "showing" it asks the game thread for the full-screen
// video card through VideoScreen and hears back from the card: onShow when
// it is up, onFinishWithReward when it was watched to the end (only then),
// onDismiss when it goes, after which the next video loads. With `noVideos` (--ads none) no
// video ever loads.
//
// There is no remote configuration on the desktop: checkConfigUD answers
// false and no update arrives. The mediation layer reports ready right
// after onResume.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/ads/AdService.h"
#include "services/ads/AdSettings.h"
#include "services/ads/ServiceThread.h"

struct LocalVideoOptions {
  std::chrono::milliseconds loadDelay{1500};
  bool noVideos = false;
};

class LocalVideoService : public IAdService {
 public:
  explicit LocalVideoService(LocalVideoOptions options = {});
  ~LocalVideoService() override;

  void addTestDevices(const std::string& deviceId) override;
  void setAttributionEnabled(bool on) override;
  void initialize(const std::string& publisherDomain, const std::string& localConfig) override;
  void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) override;
  bool checkConfigUD() override { return false; }
  void setAnalyticsReporter(bool on) override;
  void setMediationListener(std::function<void()> onInitialized) override;
  void onCreate() override;
  void onStart() override;
  void onResume() override;
  void loadRewardAd(std::shared_ptr<RewardVideoAdListener> listener) override;
  bool isRewardAdLoaded() override;
  bool showReward() override;
  bool runOnUiThread(std::function<void()> task) override;
  bool onUiThread() const override;

  // --- what tests look at
  const std::vector<std::string>& TestDevices() const { return testDevices_; }
  const std::string& PublisherDomain() const { return publisherDomain_; }
  // Videos shown so far (the service's thread counts them).
  int ShownCount() const { return shown_.load(); }

 private:
  void StartLoad();
  void OnVideoClosed();

  LocalVideoOptions options_;
  // Game thread, before the service's thread uses them.
  std::vector<std::string> testDevices_;
  std::string publisherDomain_;
  bool attribution_ = false;
  bool reporter_ = false;
  // Service's thread only.
  bool configured_ = false;
  bool resumed_ = false;
  bool loading_ = false;
  bool showing_ = false;
  std::function<void()> mediationListener_;
  std::shared_ptr<RewardVideoAdListener> rewardListener_;
  // Read from the service's thread; atomic because tests ask it directly.
  std::atomic<bool> loaded_{false};
  std::atomic<int> shown_{0};
  // Callbacks of a card still on screen reach the service only while it
  // lives: they share this gate, which the destructor closes first.
  struct Gate {
    std::mutex mutex;
    LocalVideoService* service = nullptr;
  };
  std::shared_ptr<Gate> gate_;
  // Last member: the worker stops (and joins) before the state above goes.
  ServiceThread thread_{"ads service"};
};
