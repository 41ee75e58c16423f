#include "ui/AppServices.h"

#include "core/LanguageService.h"
#include "core/LanguageText.h"
#include "data/AnalyticsManager.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/prefs/Preferences.h"
#include "services/ApplicationManager.h"
#include "services/RatePrompt.h"
#include "services/SoundManager.h"
#include "services/ads/AdManager.h"
#include "engine/node/SceneTree.h"
#include "game/hud/GameTip.h"
#include "ui/ads/RewardVideoCard.h"


namespace app_services {

void PlaySound(const std::string& name) { SoundManager::PlayOneShot(name); }

void PlayUiClick(int uiafx) {
  if (uiafx < 0 || uiafx > 4) uiafx = 0;
  SoundManager::PlayUISoundEffect(static_cast<UIAFX>(uiafx));
}

std::string Text(const std::string& key, const std::vector<std::string>& args) {
  return LanguageService::Format(LanguageService::GetStringByKey(key), args);
}

void BindText(engine::Text& text, const std::string& key, const std::vector<std::string>& args, bool upper) {
  LanguageText& label = LanguageText::Attach(text.GetNode(), key, upper);
  label.SetArgs(args);
  label.Refresh();
}

int CurrentLanguage() { return LanguageService::CurrentLanguage(); }

void SetLanguage(int language) { LanguageService::SetCurrentLanguage(language); }

bool SendSupportMail() {
  ApplicationManager* app = ApplicationManager::Instance();
  return app != nullptr && app->Send();
}

void OpenStorePage() {
  if (ApplicationManager* app = ApplicationManager::Instance()) app->JumpToGoogle();
}

bool OpenPrivacyPage() {
  ApplicationManager* app = ApplicationManager::Instance();
  return app != nullptr && app->PrivacyPolicy();
}

bool TakeRatingTurn() { return RatePrompt::Open(); }

bool RatingPending() { return !engine::Prefs().HasKey(RatePrompt::kHasRate); }

void ReportRating(int stars) { AnalyticsManager::RateStar(stars); }

void SetTestMode(bool on) { ::SetTestMode(on); }

}  // namespace app_services

// --- Reward videos
namespace app_services {

namespace {

// Screens without a toast of their own (home) get one over everything,
// so "No ads available" is seen wherever a video was asked for.
void EnsureTip() {
  engine::SceneTree& tree = engine::SceneTree::Instance();
  // A hidden tip (the table's, between tips) is there all the same.
  if (!tree.FindComponents<GameTip>(true).empty()) return;
  engine::Node* root = tree.SceneRoot();
  if (root == nullptr) return;
  engine::Node* canvas = root->Find("Canvas");
  GameTip& tip = GameTip::Build(canvas != nullptr ? *canvas : *root);
  tip.GetNode().SetSortingOrder(RewardVideoCard::kSortingOrder + 1);
}

}  // namespace

int AskRewardVideo(RewardType purpose) {
  // A reward earned by the video before is paid to its own ticket first.
  AdManager::RelayReward();
  AdManager::rewardType = purpose;
  AdManager& ads = AdManager::Instance();
  if (!ads.IsRewardLoaded()) {
    EnsureTip();
    GameTip::Send("No ads available");
    return 0;
  }
  const int ticket = AdManager::TakeTicket(purpose);
  ads.ShowReward();
  return ticket;
}

bool IsMyReward(RewardType purpose, int ticket) { return AdManager::ClaimReward(purpose, ticket); }

}  // namespace app_services
