#pragma once
// The game's side of reward videos. The video service answers on threads
// of its own; its "earned" callback only sets `rewardFinish`, and
// RelayReward (run once a frame on the game thread by the app manager)
// turns that into the event "RewardFinish". All reward handling therefore
// runs on the game thread.
//
// A screen asks for a video with app_services::AskRewardVideo(purpose),
// keeps the ticket it gets and, on "RewardFinish", grants its reward only
// when `rewardType` is its purpose and `rewardTicket` is its ticket, so a
// video asked for by one chest never pays another.

#include <atomic>
#include <chrono>
#include <memory>

#include "services/ads/RewardType.h"

class IConfigUtilityClient;
namespace engine {
class RoutineRunner;
}

// How the bridge's default service behaves (main sets it from the
// command line before the start-up).
struct AdOptions {
  bool none = false;  // --ads none (or CARROM_ADS=none): no video ever loads
  std::chrono::milliseconds loadDelay{1500};  // 0 in headless runs
};

class AdManager {
 public:
  // Purpose and ticket of the video shown last (game thread only).
  static RewardType rewardType;
  static int rewardTicket;
  // Set by the service's thread when a video was watched to its end.
  static std::atomic<bool> rewardFinish;

  static AdManager& Instance();

  // Set before Init; CARROM_ADS=none in the environment also means none.
  static void Configure(const AdOptions& options);
  static AdOptions Options();

  // Starts the bridge (the splash calls it); the first video is loaded once
  // the bridge is ready.
  void Init();
  void LoadRewardVideo();
  bool IsRewardLoaded();
  // Shows the loaded video; the reward, if earned, arrives as "RewardFinish".
  void ShowReward();

  // Game thread, once a frame: "RewardFinish" for an earned video, counted
  // in the save file and reported ("VideoAds") here rather than on the
  // service's thread.
  static void RelayReward();

  // Game thread, once a frame (the app manager calls it): steps the
  // bridge's routines, puts an asked-for video on the screen (VideoScreen)
  // and relays the reward.
  static void FrameUpdate();

  // --- tickets (the reward convention; app_services wraps them)
  // A video for `purpose` is going on screen: its fresh ticket.
  static int TakeTicket(RewardType purpose);
  // True once, inside "RewardFinish", for the ticket and purpose of the
  // video that was earned.
  static bool ClaimReward(RewardType purpose, int ticket);
  // A video is on screen or its end has not been heard yet: no other
  // video can be asked for.
  static bool VideoOpen() { return videoOpen.load(); }

  bool Initialized() const { return initialized_; }
  // Stops the bridge and its service's thread at once (the game quitting).
  void Shutdown();

  // The bridge in use (the local stand-in unless one was installed).
  IConfigUtilityClient& Client();
  void SetClient(std::unique_ptr<IConfigUtilityClient> client);

 private:
  AdManager();
  ~AdManager();
  void OnInitialized();

  static std::atomic<bool> videoOpen;
  static int relayedTicket;  // the earned video's ticket, inside "RewardFinish"
  static bool relayedClaimed;

  std::unique_ptr<IConfigUtilityClient> configclient;
  // The owner of the bridge's routines, stepped by FrameUpdate.
  std::shared_ptr<engine::RoutineRunner> runner_;
  bool initialized_ = false;
};
