/*
 * Acts as the ad service on the desktop: it pretends to load a video after a delay and has
 * VideoScreen show it. The load and show flags are used on the service's thread without a lock, so
 * work from elsewhere is posted there. The cycle runs from loadRewardAd through StartLoad to
 * showReward, and the closing of the video leads back to StartLoad for the next one. A shared gate
 * connects the screen's callbacks, which can outlive the service, to the service itself.
 */
#include "services/ads/LocalVideoService.h"

#include <utility>

#include "engine/base/Log.h"
#include "services/ads/AdsLog.h"
#include "services/ads/RewardVideoAdListener.h"
#include "services/ads/VideoScreen.h"

LocalVideoService::LocalVideoService(LocalVideoOptions options)
    : options_(options), gate_(std::make_shared<Gate>()) {
  gate_->service = this;
}

LocalVideoService::~LocalVideoService() {
  // Close the gate, then stop the worker: after this nothing reaches the
  // service, and nothing runs on its thread while the members go.
  {
    std::lock_guard lock(gate_->mutex);
    gate_->service = nullptr;
  }
  thread_.Stop();
}

void LocalVideoService::addTestDevices(const std::string& deviceId) { testDevices_.push_back(deviceId); }

void LocalVideoService::setAttributionEnabled(bool on) { attribution_ = on; }

void LocalVideoService::initialize(const std::string& publisherDomain, const std::string& localConfig) {
  publisherDomain_ = publisherDomain;
  std::string error;
  const std::vector<AdPlacement> placements = AdSettings::RewardedPlacements(localConfig, error);
  if (!error.empty()) engine::LogWarning("ads service: " + error);
  const bool usable = !placements.empty();
  // StartLoad reads configured_ on the service's thread, so it is written there too.
  runOnUiThread([this, usable] { configured_ = usable; });
  if (usable)
    ads_log::Diagnostic("ads service: started for " + publisherDomain + ", first rewarded placement " +
                    placements.front().network + " " + placements.front().id);
  else
    engine::LogWarning("ads service: no usable rewarded placement; no reward videos");
}

void LocalVideoService::setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener>) {
  // No remote configuration on the desktop: the listener is never called.
}

void LocalVideoService::setAnalyticsReporter(bool on) { reporter_ = on; }

void LocalVideoService::setMediationListener(std::function<void()> onInitialized) {
  mediationListener_ = std::move(onInitialized);
}

void LocalVideoService::onCreate() {}

void LocalVideoService::onStart() {}

void LocalVideoService::onResume() {
  // The mediation listener is called for the first onResume only, however often the call comes.
  if (resumed_) return;
  resumed_ = true;
  // The mediation layer comes up a moment later, as a task of its own.
  runOnUiThread([this] {
    if (mediationListener_) mediationListener_();
  });
}

void LocalVideoService::loadRewardAd(std::shared_ptr<RewardVideoAdListener> listener) {
  rewardListener_ = std::move(listener);
  StartLoad();
}

void LocalVideoService::StartLoad() {
  // A video already loading, ready or on screen makes a new request do nothing. With a 1500 ms
  // delay, a request at 0 and another at 1000 give one video, at about 1500.
  if (loading_ || loaded_ || showing_ || !rewardListener_) return;
  if (options_.noVideos || !configured_) {
    // loading_ stays false here, so a later request is tried afresh.
    rewardListener_->onFailure();
    return;
  }
  loading_ = true;
  thread_.PostAfter(options_.loadDelay, [this] {
    loading_ = false;
    loaded_ = true;
    if (rewardListener_) rewardListener_->onSuccess();
  });
}

bool LocalVideoService::isRewardAdLoaded() { return loaded_; }

bool LocalVideoService::showReward() {
  if (!loaded_ || showing_) return false;
  // Showing uses up the loaded video; the next one is loaded only after this one closes.
  loaded_ = false;
  showing_ = true;
  // The card's outcome comes from the game thread; it is handed over to
  // this service's thread, from where the listener hears it.
  auto post = [gate = gate_](std::function<void(LocalVideoService&)> step) {
    // Holding the lock while posting makes the destructor wait, so the service can't go between
    // the check and the post. The step itself runs later on the service's thread, without the
    // lock.
    std::lock_guard lock(gate->mutex);
    if (LocalVideoService* service = gate->service)
      service->runOnUiThread([service, step = std::move(step)] { step(*service); });
  };
  VideoScreen::Request(std::make_shared<VideoShowing>(
      [post] {
        post([](LocalVideoService& service) {
          if (service.rewardListener_) service.rewardListener_->onShow();
        });
      },
      [post] {
        post([](LocalVideoService& service) {
          if (service.rewardListener_) service.rewardListener_->onFinishWithReward();
        });
      },
      [post] { post([](LocalVideoService& service) { service.OnVideoClosed(); }); }));
  return true;
}

void LocalVideoService::OnVideoClosed() {
  // Must fall before StartLoad, which would otherwise return at once and load no further video.
  showing_ = false;
  ++shown_;
  if (rewardListener_) rewardListener_->onDismiss();
  StartLoad();
}

bool LocalVideoService::runOnUiThread(std::function<void()> task) { return thread_.Post(std::move(task)); }

bool LocalVideoService::onUiThread() const { return thread_.OnThread(); }
