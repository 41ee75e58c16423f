#pragma once
// The service's reward-video listener ("com.utility.ad.rewarded.
// RewardedAdListener" on the phone). The service calls the lower-case
// callbacks from its own thread; each raises the event of the same name.
// Subscribing and raising may happen on different threads: the handlers
// are kept under a lock and called outside it.

#include <functional>
#include <mutex>
#include <vector>

class RewardVideoAdListener {
 public:
  using Handler = std::function<void()>;

  // One event: handlers added from any thread, raised from the service's.
  class Event {
   public:
    void Subscribe(Handler handler);
    void Raise();

   private:
    std::mutex mutex_;
    std::vector<Handler> handlers_;
  };

  Event OnSuccess;           // a video is loaded
  Event OnFailure;           // loading failed
  Event OnShow;              // a video went on screen
  Event OnFinishWithReward;  // watched to the end: the reward is earned
  Event OnClick;
  Event OnDismiss;           // the video left the screen

  // --- called by the service
  void onSuccess() { OnSuccess.Raise(); }
  void onFailure() { OnFailure.Raise(); }
  void onShow() { OnShow.Raise(); }
  void onFinishWithReward() { OnFinishWithReward.Raise(); }
  void onClick() { OnClick.Raise(); }
  void onDismiss() { OnDismiss.Raise(); }
};

// The service's configuration-update listener ("com.utility.config.
// ConfigCenter$OnConfigCenterUpdateListener").
class ConfigCenterUpdateListener {
 public:
  RewardVideoAdListener::Event OnConfigCenterUpdated;
  void onConfigCenterUpdated() { OnConfigCenterUpdated.Raise(); }
};
