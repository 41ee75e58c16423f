#pragma once
// Reward videos in scene tests as a player meets them: the local video
// service (loading at once) behind the real bridge, and the real card,
// watched to its end or closed. The service answers from its own thread,
// so the waits give it a moment between frames.

#include <chrono>
#include <functional>
#include <thread>

#include "data/GameData.h"
#include "services/ads/AdManager.h"
#include "ui/ads/RewardVideoCard.h"

namespace reward_videos {

using Frame = std::function<void()>;

inline void Breathe(const Frame& frame) {
  frame();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Starts the bridge and waits until a video is loaded; false if none came.
inline bool Start(const Frame& frame) {
  AdManager::Configure(AdOptions{false, std::chrono::milliseconds(0)});
  RewardVideoCard::Install();
  AdManager::Instance().Init();
  for (int i = 0; i < 1200; ++i) {
    if (AdManager::Instance().IsRewardLoaded()) return true;
    Breathe(frame);
  }
  return false;
}

// Lets the video that was asked for play to its end and its card close;
// false if no card came up or it never went.
inline bool WatchToTheEnd(const Frame& frame) {
  int waited = 0;
  while (!AdManager::VideoOpen() && waited++ < 1200) Breathe(frame);
  if (!AdManager::VideoOpen()) return false;
  const int earnedBefore = GameData::stats().rewardADCount;
  for (int i = 0; i < 60 * 10 && AdManager::VideoOpen(); ++i) Breathe(frame);
  // The reward is relayed on a frame after the service's thread heard of
  // it, and counted there; on a busy machine that thread may take a while.
  for (int i = 0; i < 2000 && GameData::stats().rewardADCount == earnedBefore; ++i) Breathe(frame);
  for (int i = 0; i < 2; ++i) Breathe(frame);
  return !AdManager::VideoOpen() && GameData::stats().rewardADCount > earnedBefore;
}

// Waits until the service has a video ready again (it reloads after each
// one shown); false if none came.
inline bool WaitForVideo(const Frame& frame) {
  for (int i = 0; i < 2000; ++i) {
    if (AdManager::Instance().IsRewardLoaded()) return true;
    Breathe(frame);
  }
  return false;
}

}  // namespace reward_videos
