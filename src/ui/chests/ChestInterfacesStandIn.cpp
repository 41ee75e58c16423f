// Stand-ins for interfaces that are built elsewhere: the chest's gem price,
// the chest opening's records, reward videos and the opening popup. They
// behave like the real ones as far as the slot row and its popups can
// tell, so the screens here can be built and tested; each goes when the
// real one arrives.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "chests/CChest.h"
#include "chests/ChestManager.h"
#include "chests/ChestOpening.h"
#include "core/EventManager.h"
#include "core/InvokeManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "game/hud/GameTip.h"
#include "ui/AppServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/PopupWidgets.h"

// --- Reward videos: every video is available (unless CARROM_ADS_STANDIN=none)
// and is watched to its end 5 s of game time after it was asked for.

namespace {

struct VideoState {
  int lastTicket = 0;
  RewardType purpose = RewardType::ChestQuestion;
  int shownTicket = 0;     // the video playing, 0 when none
  int finishedTicket = 0;  // the video whose reward is being delivered
};

VideoState& Videos() {
  static VideoState state;
  static const bool registered = [] {
    engine::RegisterProcessReset("ui.chests.videostandin", [] { state = VideoState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

void FinishVideo() {
  VideoState& videos = Videos();
  videos.finishedTicket = videos.shownTicket;
  videos.shownTicket = 0;
  EventManager::TriggerEvent("RewardFinish");
  videos.finishedTicket = 0;
}

}  // namespace

namespace app_services {

int AskRewardVideo(RewardType purpose) {
  const char* ads = std::getenv("CARROM_ADS_STANDIN");
  if (ads != nullptr && std::string(ads) == "none") {
    GameTip::Send("No ads available");
    return 0;
  }
  VideoState& videos = Videos();
  videos.purpose = purpose;
  videos.shownTicket = ++videos.lastTicket;
  InvokeManager::Add(EventCallback<>(&FinishVideo), 5.0f);
  return videos.shownTicket;
}

bool IsMyReward(RewardType purpose, int ticket) {
  const VideoState& videos = Videos();
  return ticket > 0 && videos.finishedTicket == ticket && videos.purpose == purpose;
}

}  // namespace app_services

// --- The opening popup: names the chest and closes the opening.

namespace {

class ChestOpenStandIn : public Popup {
 public:
  static Popup& Build(engine::Node& parent) {
    engine::Node& panel = popup_widgets::AddPanel(parent, "ChestOpen", {760, 560}, "Chest opening");
    popup_widgets::AddBody(panel, "Body", "", {0, 40}, {640, 160});
    popup_widgets::AddButton(panel, "Ok", "OK", {0, -170}, {360, 120}, popup_widgets::ButtonStyle::Green);
    return panel.AddComponent<ChestOpenStandIn>();
  }
  void Show() override {
    const ChestOpeningView* opening = ChestOpening::Current();
    GetNode().Find("Body")->GetComponent<engine::Text>()->SetText(
        "Chest " + std::to_string(opening ? static_cast<int>(opening->type) : -1));
    Popup::Show();
  }

 protected:
  void Awake() override {
    GetNode().Find("Ok")->GetComponent<engine::Button>()->onClick.AddListener([this] {
      ChestOpening::Finish();
      Hide();
    });
  }
};

}  // namespace

void RegisterStandInTemplates();
void RegisterStandInTemplates() { PopupManager::RegisterTemplate(PopupType::ChestOpen, &ChestOpenStandIn::Build); }
