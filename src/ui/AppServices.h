#pragma once
// What the screens ask of the app's services: sounds, localised texts that
// follow the language, the language itself, the support mail and the
// store and privacy pages, the rating prompt's rule and test mode. One
// narrow door, so a screen never depends on how a service is built.

#include <string>
#include <vector>

#include "services/ads/RewardType.h"

namespace engine {
class Text;
}

namespace app_services {

// A one-shot sound by clip name ("popup", "matched", "matchCoin", ...).
void PlaySound(const std::string& name);
// The UI click sounds: 0 ui_click, 1 item_click, 2 close_click (all
// "click"), 3 play_click ("play"), 4 subpage_click ("subpage").
void PlayUiClick(int uiafx);

// The localised text of `key` with "{0}", "{1}", ... filled in.
std::string Text(const std::string& key, const std::vector<std::string>& args = {});
// Shows the localised `key` on `text` now and again whenever the language
// changes (upper case when `upper`).
void BindText(engine::Text& text, const std::string& key, const std::vector<std::string>& args = {},
              bool upper = false);

// 0 English, 19 Hindi.
int CurrentLanguage();
void SetLanguage(int language);

// True when the system took the address (a mail program or browser opened).
bool SendSupportMail();
void OpenStorePage();
bool OpenPrivacyPage();

// The rating prompt is due (and is marked as offered): see RatePopup.
bool TakeRatingTurn();
// The player has not been through the rating prompt yet ("HasRate" absent).
bool RatingPending();
void ReportRating(int stars);

void SetTestMode(bool on);

}  // namespace app_services

// --- Reward videos
namespace app_services {
// Asks for a reward video for `purpose`: shows it when one is loaded and
// returns its ticket (> 0); otherwise shows the tip "No ads available" and
// returns 0. The reward comes as "RewardFinish" (see AdManager).
int AskRewardVideo(RewardType purpose);
// True when `ticket` is the video that just finished for `purpose`; a
// screen calls it on "RewardFinish" and grants its reward only then.
bool IsMyReward(RewardType purpose, int ticket);
}  // namespace app_services
