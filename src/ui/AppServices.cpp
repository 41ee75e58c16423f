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

void SendSupportMail() {
  if (ApplicationManager* app = ApplicationManager::Instance()) app->Send();
}

void OpenStorePage() {
  if (ApplicationManager* app = ApplicationManager::Instance()) app->JumpToGoogle();
}

void OpenPrivacyPage() {
  if (ApplicationManager* app = ApplicationManager::Instance()) app->PrivacyPolicy();
}

bool TakeRatingTurn() { return RatePrompt::Open(); }

bool RatingPending() { return !engine::Prefs().HasKey(RatePrompt::kHasRate); }

void ReportRating(int stars) { AnalyticsManager::RateStar(stars); }

void SetTestMode(bool on) { ::SetTestMode(on); }

}  // namespace app_services
