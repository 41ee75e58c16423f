/*
 * Keeps reward videos on the game thread while the video service answers on its own. Init builds a
 * bridge if none was installed, subscribes to its listener and loads the first video once the
 * bridge reports in. ShowReward starts a routine that FrameUpdate steps; the listener's callbacks
 * touch only two atomic flags, which the game thread reads. RelayReward turns the earned flag into
 * one event, and ClaimReward lets a single screen cash it by ticket. Without a client, loading and
 * showing do nothing.
 */
#include "services/ads/AdManager.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "core/EventManager.h"
#include "data/AnalyticsManager.h"
#include "engine/base/Log.h"
#include "services/ads/AdsLog.h"
#include "engine/base/ProcessReset.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/GameClock.h"
#include "services/ads/AdSettings.h"
#include "services/ads/ConfigUtilityClient.h"
#include "services/ads/LocalVideoService.h"
#include "services/ads/VideoScreen.h"

namespace {

constexpr const char* kRewardFinish = "RewardFinish";

AdOptions& ConfiguredOptions() {
  static AdOptions options;
  return options;
}

int& LastTicket() {
  static int ticket = 0;
  return ticket;
}

bool NoneFromEnvironment() {
  const char* value = std::getenv("CARROM_ADS");
  return value != nullptr && std::string(value) == "none";
}

}  // namespace

AdManager& AdManager::Instance() {
  static AdManager manager;
  static const bool registered = [] {
    engine::RegisterProcessReset("services.ads.AdManager", [] {
      // Shutdown goes first: the default client's service thread has ended by the time the flags
      // are cleared, so no late callback can raise them again.
      manager.Shutdown();
      ConfiguredOptions() = AdOptions{};
      LastTicket() = 0;
      rewardType = RewardType::ChestQuestion;
      rewardTicket = 0;
      rewardFinish = false;
      videoOpen = false;
      relayedTicket = 0;
      relayedClaimed = false;
    });
    return true;
  }();
  (void)registered;
  return manager;
}

AdManager::AdManager() = default;

AdManager::~AdManager() { Shutdown(); }

void AdManager::Configure(const AdOptions& options) { ConfiguredOptions() = options; }

AdOptions AdManager::Options() {
  AdOptions options = ConfiguredOptions();
  if (NoneFromEnvironment()) options.none = true;
  return options;
}

IConfigUtilityClient& AdManager::Client() {
  // Options are read when the client is built, so a later Configure has no effect until Shutdown
  // drops this client.
  if (!configclient) {
    const AdOptions options = Options();
    LocalVideoOptions local;
    local.loadDelay = options.loadDelay;
    local.noVideos = options.none;
    if (options.none) ads_log::Diagnostic("ads: reward videos are off (--ads none)");
    configclient = std::make_unique<ConfigUtilityClient>(std::make_shared<LocalVideoService>(local),
                                                         AdSettings::Load());
  }
  return *configclient;
}

void AdManager::SetClient(std::unique_ptr<IConfigUtilityClient> client) {
  // The bridge's routines use the bridge: none may outlive it.
  if (runner_) runner_->StopAll();
  configclient = std::move(client);
  // The new client has its own listener, so Init must run again to subscribe to it.
  initialized_ = false;
}

void AdManager::Init() {
  if (initialized_) return;
  initialized_ = true;
  if (!runner_) runner_ = std::make_shared<engine::RoutineRunner>();
  IConfigUtilityClient& client = Client();
  client.rewardListener->OnFinishWithReward.Subscribe([] { rewardFinish = true; });
  // Dismissed comes after earned on the service's thread: once the video
  // is no longer open, its reward flag is already set.
  client.rewardListener->OnDismiss.Subscribe([] { videoOpen = false; });
  client.initialize(runner_, [this] { OnInitialized(); });
}

void AdManager::OnInitialized() { LoadRewardVideo(); }

void AdManager::LoadRewardVideo() {
  if (configclient) configclient->LoadRewardVideo();
}

bool AdManager::IsRewardLoaded() {
  if (!configclient || videoOpen) return false;
  return configclient->IsRewardLoaded();
}

void AdManager::ShowReward() {
  if (!configclient || !runner_) return;
  // Raised before the routine starts: raised later, it could overwrite a dismissal from the
  // service's thread and leave a closed video counted as open.
  videoOpen = true;
  // A video that could not start has no end to wait for.
  runner_->Start(configclient->ShowRewardAdCo([](bool shown) {
    if (!shown) videoOpen = false;
  }),
                 "AdManager.ShowReward");
}

void AdManager::FrameUpdate() {
  AdManager& manager = Instance();
  if (manager.runner_) manager.runner_->Step(engine::GameTime());
  VideoScreen::Present();
  RelayReward();
}

void AdManager::RelayReward() {
  // Read and cleared in one step, so an earned video is relayed once and a flag raised after this
  // waits for the next frame.
  if (!rewardFinish.exchange(false)) return;
  // Counted and saved here, on the game thread, where the save file lives.
  AnalyticsManager::VideoAds(RewardTypeName(rewardType));
  relayedTicket = rewardTicket;
  relayedClaimed = false;
  EventManager::TriggerEvent(kRewardFinish);
  relayedTicket = 0;
}

int AdManager::TakeTicket(RewardType purpose) {
  rewardType = purpose;
  // Counting starts at 1, so 0 can mean no ticket.
  rewardTicket = ++LastTicket();
  return rewardTicket;
}

// With ticket 5 relayed, a screen holding 4 is refused, the first matching claim for 5 gets true
// and a second gets false. Outside the event relayedTicket is 0, which no ticket matches.
bool AdManager::ClaimReward(RewardType purpose, int ticket) {
  if (ticket <= 0 || ticket != relayedTicket || purpose != rewardType || relayedClaimed) return false;
  relayedClaimed = true;
  return true;
}

void AdManager::Shutdown() {
  if (runner_) runner_->StopAll();
  configclient.reset();
  runner_.reset();
  initialized_ = false;
  VideoScreen::Clear();
}
