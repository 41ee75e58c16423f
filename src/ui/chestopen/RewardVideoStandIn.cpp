// STAND-IN for the reward-video door of the app services
// (app_services::AskRewardVideo / IsMyReward), so the opening screen builds
// and runs on this branch: every ask "shows" a video that ends with
// "RewardFinish" after 5 s of game time. The real bridge replaces this file
// when merged.

#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "core/InvokeManager.h"
#include "engine/base/ProcessReset.h"
#include "ui/AppServices.h"

namespace {

int gLastTicket = 0;
RewardType gPurpose = RewardType::ChestQuestion;
bool gFinished = false;
const int kOwner = 0;

void Finish() {
  gFinished = true;
  EventManager::TriggerEvent("RewardFinish");
  gFinished = false;
}

const bool kRegistered = [] {
  engine::RegisterProcessReset("RewardVideoStandIn", [] {
    gLastTicket = 0;
    gFinished = false;
  });
  return true;
}();

}  // namespace

namespace app_services {

int AskRewardVideo(RewardType purpose) {
  (void)kRegistered;
  gPurpose = purpose;
  ++gLastTicket;
  InvokeManager::Add(EventCallback<>(&kOwner, "RewardVideoStandIn", &Finish), 5.0f);
  return gLastTicket;
}

bool IsMyReward(RewardType purpose, int ticket) {
  return gFinished && ticket > 0 && ticket == gLastTicket && purpose == gPurpose;
}

}  // namespace app_services
