#pragma once
// The game's bridge to the ad and remote-configuration service: started
// once, then asked to load, check and show reward videos. The listener
// fields are the service's callbacks (raised on the service's thread).

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "services/ads/RewardVideoAdListener.h"

class IConfigUtilityClient {
 public:
  virtual ~IConfigUtilityClient() = default;

  // `owner` runs the waiting routine (held weakly: an owner already gone
  // means the set-up runs at once); `initializeCallback` runs on the game
  // thread once the bridge is ready or has given up waiting.
  virtual void initialize(std::weak_ptr<engine::RoutineRunner> owner, std::function<void()> initializeCallback) = 0;
  virtual void LoadRewardVideo() = 0;
  // Blocks until the service's thread has answered; never call it from there.
  virtual bool IsRewardLoaded() = 0;
  // A routine: reports whether showing began (if there is a callback).
  virtual engine::Routine ShowRewardAdCo(std::function<void(bool)> callback) = 0;

  std::shared_ptr<RewardVideoAdListener> rewardListener = std::make_shared<RewardVideoAdListener>();
  std::shared_ptr<ConfigCenterUpdateListener> configListener = std::make_shared<ConfigCenterUpdateListener>();
};
