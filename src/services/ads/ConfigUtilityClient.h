#pragma once
// The bridge to the ad service (IAdService): the start-up with its wait for
// fresh remote configuration, the one-time ad set-up, and the reward calls.
//
// Start-up (initialize): the service is started with the settings' domain,
// test devices and fallback configuration; then the bridge waits 3 s for a
// configuration update if checkConfigUD expects one, else 0 s, and runs the
// ad set-up (initialAdManager) when the update arrives or the wait is over.
// At the wait + 3 s it gives up on the set-up and the mediation layer and
// counts as ready, so reward calls never hang on a service that does not
// answer. The set-up runs at most once, whoever asks first (the update
// callback on the service's thread, or the waiting routine).
//
// Ready means `adCreatingFinished`; before that IsRewardLoaded answers
// false, LoadRewardVideo does nothing and ShowRewardAdCo reports false.
//
// The waiting routine and ShowRewardAdCo run on the owner's runner and use
// this object: stop them before the bridge goes (AdManager does).

#include <atomic>
#include <memory>
#include <string>

#include "engine/time/GameClock.h"
#include "services/ads/AdService.h"
#include "services/ads/AdSettings.h"
#include "services/ads/IConfigUtilityClient.h"

class ConfigUtilityClient : public IConfigUtilityClient {
 public:
  static constexpr float kUpdateWait = 3.0f;   // seconds, when an update is expected
  static constexpr float kFinalWait = 3.0f;    // seconds after the wait: give up

  // The waiting routine measures real frame time on `clock`.
  ConfigUtilityClient(std::shared_ptr<IAdService> service, AdSettings settings,
                      const engine::GameClock& clock = engine::GameTime());
  ~ConfigUtilityClient() override;

  void initialize(std::weak_ptr<engine::RoutineRunner> owner, std::function<void()> initializeCallback) override;
  void LoadRewardVideo() override;
  bool IsRewardLoaded() override;
  engine::Routine ShowRewardAdCo(std::function<void(bool)> callback) override;

  // The one-time ad set-up; later calls return at once. Any thread.
  void initialAdManager();

  bool IsInitialed() const { return isInitialed; }
  bool AdCreating() const { return state_->adCreating; }
  bool AdCreatingFinished() const { return state_->adCreatingFinished; }
  bool MediationReady() const { return state_->mediationReady; }
  IAdService& Service() { return *state_->admanager; }

 private:
  // What the service's thread touches: shared with the tasks and callbacks
  // handed to the service (callbacks the service keeps hold it weakly, so
  // service and state never keep each other alive).
  struct State {
    std::shared_ptr<IAdService> admanager;
    std::atomic<bool> setUpClaimed{false};  // initialAdManager's once
    std::atomic<bool> adCreating{false};
    std::atomic<bool> adCreatingFinished{false};
    std::atomic<bool> mediationReady{false};
  };
  static void SetUpAds(const std::shared_ptr<State>& state);

  engine::Routine WaitForConfig(float timeout);

  std::shared_ptr<State> state_;
  AdSettings settings_;
  const engine::GameClock* clock_;
  std::function<void()> initializeCallback;
  std::weak_ptr<engine::RoutineRunner> ownerRef;
  bool isInitialed = false;
};
