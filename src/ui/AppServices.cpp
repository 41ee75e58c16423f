#include "ui/AppServices.h"

#include "core/EventManager.h"
#include "core/LanguageService.h"
#include "core/ShareClass.h"
#include "data/AnalyticsManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/node/Text.h"
#include "engine/prefs/Preferences.h"
#include "ui/popup/UiSound.h"

namespace app_services {

namespace {
constexpr const char* kHasRate = "HasRate";
}

void PlaySound(const std::string& name) { UiSound::Play(name); }

void PlayUiClick(int uiafx) { UiSound::Play(uiafx == 3 ? "play" : uiafx == 4 ? "subpage" : "click"); }

std::string Text(const std::string& key, const std::vector<std::string>& args) {
  std::string text = LanguageService::GetStringByKey(key);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

void BindText(engine::Text& text, const std::string& key, const std::vector<std::string>& args, bool upper) {
  std::string shown = Text(key, args);
  if (upper)
    for (char& c : shown)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  text.SetText(shown);
}

int CurrentLanguage() { return 0; }

void SetLanguage(int language) { engine::LogInfo("language " + std::to_string(language) + " chosen"); }

void SendSupportMail() { engine::LogInfo("support mail requested"); }

void OpenStorePage() { engine::LogInfo("store page requested"); }

void OpenPrivacyPage() { engine::LogInfo("privacy page requested"); }

bool TakeRatingTurn() {
  engine::Preferences& prefs = engine::Prefs();
  if (prefs.HasKey(kHasRate)) return false;
  const Stats& s = GameData::stats();
  if (!(s.played > 2 || (s.played == 2 && s.won >= 1))) return false;
  prefs.SetInt(kHasRate, 1);
  return true;
}

bool RatingPending() { return !engine::Prefs().HasKey(kHasRate); }

void ReportRating(int stars) { AnalyticsManager::RateStar(stars); }

void SetTestMode(bool on) {
  ShareClass::isTest = on;
  EventManager::TriggerEvent("TestModeChange");
}

}  // namespace app_services
