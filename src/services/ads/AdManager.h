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
#include <memory>

#include "services/ads/RewardType.h"

class IConfigUtilityClient;

class AdManager {
 public:
  // Purpose and ticket of the video shown last (game thread only).
  static RewardType rewardType;
  static int rewardTicket;
  // Set by the service's thread when a video was watched to its end.
  static std::atomic<bool> rewardFinish;

  static AdManager& Instance();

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

  // The bridge in use (the local stand-in unless one was installed).
  IConfigUtilityClient& Client();
  void SetClient(std::unique_ptr<IConfigUtilityClient> client);

 private:
  AdManager();
  ~AdManager();
  std::unique_ptr<IConfigUtilityClient> configclient;
};
