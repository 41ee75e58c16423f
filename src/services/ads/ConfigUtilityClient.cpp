/*
 * Brings the ad service up and carries the game's reward calls over to the service's thread.
 * initialize starts the service and a routine that waits for configuration; SetUpAds, reached from
 * that wait or from the update callback, posts the set-up task. Shared atomic flags tell the wait
 * and the reward calls how far this has come. Tasks whose end matters report it by releasing a
 * captured object rather than by a last statement, so a dropped task also counts as ended.
 */
#include "services/ads/ConfigUtilityClient.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "services/ads/AdsLog.h"
#include "services/ads/ManualResetEvent.h"
#include "services/ads/StackTrace.h"

namespace {

void LogFailure(const std::string& where, const std::string& message) {
  engine::LogError(where + ": " + message + "\n" + CurrentStackTrace());
}

// Runs `release` when the last copy of the task holding it goes: after the
// task ran, or when the service's thread dropped it unrun.
struct OnRelease {
  explicit OnRelease(std::function<void()> r) : release(std::move(r)) {}
  // A copy would run release twice, so tasks share one object through shared_ptr.
  OnRelease(const OnRelease&) = delete;
  OnRelease& operator=(const OnRelease&) = delete;
  std::function<void()> release;
  ~OnRelease() {
    if (release) release();
  }
};

}  // namespace

ConfigUtilityClient::ConfigUtilityClient(std::shared_ptr<IAdService> service, AdSettings settings,
                                         const engine::GameClock& clock)
    : state_(std::make_shared<State>()), settings_(std::move(settings)), clock_(&clock) {
  state_->admanager = std::move(service);
}

ConfigUtilityClient::~ConfigUtilityClient() = default;

void ConfigUtilityClient::initialize(std::weak_ptr<engine::RoutineRunner> owner,
                                     std::function<void()> callback) {
  ownerRef = std::move(owner);
  initializeCallback = std::move(callback);
  isInitialed = true;
  IAdService& service = *state_->admanager;

  // Standard exceptions here and from checkConfigUD are logged and go no further, so the wait
  // below still starts and initializeCallback can still be reached.
  try {
    for (const std::string& device : settings_.testDevices) service.addTestDevices(device);
    service.setAttributionEnabled(true);
    service.initialize(settings_.publisherDomain, settings_.localConfig);

    const std::weak_ptr<State> weak = state_;
    configListener->OnConfigCenterUpdated.Subscribe([weak] {
      if (const auto state = weak.lock()) {
        ads_log::Diagnostic("call initial Admanager in callback");
        SetUpAds(state);
      }
    });
    service.setOnConfigCenterUpdateListener(configListener);
  } catch (const std::exception& e) {
    LogFailure("ads: starting the service failed", e.what());
  }

  bool updateExpected = false;
  try {
    updateExpected = service.checkConfigUD();
  } catch (const std::exception& e) {
    LogFailure("ads: checkConfigUD failed", e.what());
  }
  if (const auto runner = ownerRef.lock()) {
    runner->Start(WaitForConfig(updateExpected ? kUpdateWait : 0.0f), "ConfigUtilityClient.WaitForConfig");
    return;
  }
  SetUpAds(state_);
  if (initializeCallback) initializeCallback();
}

engine::Routine ConfigUtilityClient::WaitForConfig(float timeout) {
  const std::shared_ptr<State> state = state_;
  float elapsed = 0.0f;
  bool setUpRun = false;
  for (;;) {
    co_await engine::NextFrame();
    elapsed += clock_->UnscaledDeltaTime();
    // With a 3 s wait, the set-up is asked for on the first frame past 3 s and given up past 6 s.
    // With 0, the first frame of non-zero length asks for it and the limit is 3 s. An update that
    // arrives sooner can raise both flags and end the loop before either limit.
    if (elapsed > timeout && !setUpRun) {
      setUpRun = true;
      ads_log::Diagnostic("timeout for wait config update");
      SetUpAds(state);
    }
    if (elapsed > timeout + kFinalWait && !(state->adCreatingFinished && state->mediationReady)) {
      engine::LogWarning("final timeout for wait initialAdManager");
      // Raising both flags by force ends the loop and opens the reward calls even if the set-up
      // task is still queued.
      state->adCreatingFinished = true;
      state->mediationReady = true;
    }
    if (state->adCreatingFinished && state->mediationReady) break;
  }
  if (initializeCallback) initializeCallback();
}

void ConfigUtilityClient::initialAdManager() { SetUpAds(state_); }

void ConfigUtilityClient::SetUpAds(const std::shared_ptr<State>& state) {
  // The exchange lets one caller through, even when the update callback and the wait arrive
  // together on two threads.
  if (state->setUpClaimed.exchange(true)) return;
  ads_log::Diagnostic("Enter initialAdManager");
  state->adCreating = true;
  try {
    IAdService& service = *state->admanager;
    service.setAnalyticsReporter(true);
    const std::weak_ptr<State> weak = state;
    std::function<void()> mediationReady = [weak] {
      ads_log::Diagnostic("max finished");
      if (const auto alive = weak.lock()) alive->mediationReady = true;
    };
    // Whatever happens on the service's thread, the set-up ends finished:
    // also when the task throws or is dropped unrun.
    auto finished = std::make_shared<OnRelease>([weak] {
      if (const auto alive = weak.lock()) alive->adCreatingFinished = true;
    });
    IAdService* ui = &service;
    // finished is captured for its destruction alone. The flag rises once both the task and the
    // local copy above are gone, so a refused post still ends the set-up, while mediationReady
    // stays down until the final timeout.
    const bool posted = service.runOnUiThread([ui, mediationReady, finished] {
      try {
        ui->setMediationListener(mediationReady);
        ui->onCreate();
        ui->onStart();
        ui->onResume();
      } catch (const std::exception& e) {
        LogFailure("ads: initialAdManager failed", e.what());
      } catch (...) {
        LogFailure("ads: initialAdManager failed", "an unknown exception");
      }
    });
    if (!posted) engine::LogWarning("ads: the service's thread has stopped; the set-up is given up");
  } catch (const std::exception& e) {
    LogFailure("ads: initialAdManager failed", e.what());
    state->adCreatingFinished = true;
  }
}

void ConfigUtilityClient::LoadRewardVideo() {
  if (!state_->adCreatingFinished) return;
  IAdService* ui = state_->admanager.get();
  // The task holds the listener by shared_ptr but the service by plain pointer, so the service
  // must run or drop its queue before it goes.
  ui->runOnUiThread([ui, listener = rewardListener] { ui->loadRewardAd(listener); });
}

bool ConfigUtilityClient::IsRewardLoaded() {
  if (!state_->adCreatingFinished) return false;
  IAdService* ui = state_->admanager.get();
  if (ui->onUiThread()) {
    // The answer would have to come from this very thread: it never would.
    engine::LogError("ads: IsRewardLoaded asked on the service's own thread; answering false");
    return false;
  }
  // Shared between this call and the task, since Set may still be finishing on the service's
  // thread when Wait returns and this call ends.
  struct Answer {
    ManualResetEvent answered;
    std::atomic<bool> loaded{false};
  };
  const auto answer = std::make_shared<Answer>();
  answer->answered.Reset();
  auto release = std::make_shared<OnRelease>([answer] { answer->answered.Set(); });
  // loaded is written before the task lets go of release, so it is final once Wait returns; a
  // dropped task leaves it false.
  ui->runOnUiThread([ui, answer, release] { answer->loaded = ui->isRewardAdLoaded(); });
  release.reset();  // only the task holds it now: the event is set once it ran or was dropped
  answer->answered.Wait();
  return answer->loaded;
}

engine::Routine ConfigUtilityClient::ShowRewardAdCo(std::function<void(bool)> callback) {
  if (!state_->adCreatingFinished) {
    if (callback) callback(false);
    co_return;
  }
  struct Answer {
    std::atomic<bool> noted{false};
    std::atomic<bool> shown{false};
  };
  const auto answer = std::make_shared<Answer>();
  IAdService* ui = state_->admanager.get();
  {
    // The enclosing block ends the local hold on noted, leaving the task as its only owner;
    // otherwise the loop below would never end. shown is stored before noted rises, and stays
    // false if the task is dropped.
    auto noted = std::make_shared<OnRelease>([answer] { answer->noted = true; });
    ui->runOnUiThread([ui, answer, noted] { answer->shown = ui->showReward(); });
  }
  while (!answer->noted) co_await engine::NextFrame();
  if (callback) callback(answer->shown);
}
