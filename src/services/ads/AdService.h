#pragma once
// The calls the bridge makes into the native ad and remote-configuration
// service, one virtual per call of the phone's service. The desktop's
// stand-in is LocalVideoService; tests put fakes behind it.
//
// Threads: the set-up calls up to checkConfigUD are made on the game
// thread; everything after them through runOnUiThread, on the service's
// own thread, which is also where every listener is called from.

#include <functional>
#include <memory>
#include <string>

class RewardVideoAdListener;
class ConfigCenterUpdateListener;

class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual void addTestDevices(const std::string& deviceId) = 0;
  virtual void setAttributionEnabled(bool on) = 0;
  // Starts the service with the publisher's domain and the fallback
  // configuration (the {"ad": ...} JSON text).
  virtual void initialize(const std::string& publisherDomain, const std::string& localConfig) = 0;
  virtual void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) = 0;
  // True when fresh remote configuration is on its way.
  virtual bool checkConfigUD() = 0;
  virtual void setAnalyticsReporter(bool on) = 0;
  // Called once the mediation layer has started.
  virtual void setMediationListener(std::function<void()> onInitialized) = 0;
  virtual void onCreate() = 0;
  virtual void onStart() = 0;
  virtual void onResume() = 0;
  virtual void loadRewardAd(std::shared_ptr<RewardVideoAdListener> listener) = 0;
  virtual bool isRewardAdLoaded() = 0;
  // True when showing began; onShow, onFinishWithReward (earned) and
  // onDismiss follow on the service's thread.
  virtual bool showReward() = 0;

  // Queues `task` on the service's UI thread; false when that thread has
  // stopped (the task is dropped unrun).
  virtual bool runOnUiThread(std::function<void()> task) = 0;
  virtual bool onUiThread() const = 0;
};
