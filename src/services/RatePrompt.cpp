/*
 * Decides from the match counts and a stored key whether to ask for a rating, and forwards the
 * answer to analytics and, for five stars, the store.
 */
#include "services/RatePrompt.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/AnalyticsManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/prefs/Preferences.h"
#include "services/ApplicationManager.h"

bool RatePrompt::ShouldOffer(bool hasRated, int played, int won) {
  // Two matches without a win give false; a third match gives true even with no win.
  return !hasRated && (played > 2 || (played == 2 && won >= 1));
}

bool RatePrompt::Open() {
  engine::Preferences& prefs = engine::Prefs();
  const auto& stats = GameData::stats();
  if (!ShouldOffer(prefs.HasKey(kHasRate), stats.played, stats.won)) return false;
  // Stored before any answer, so a prompt closed without rating is not offered again.
  prefs.SetInt(kHasRate, 1);
  return true;
}

void RatePrompt::Rate(int star) {
  if (star < 1 || star > 5) {
    engine::LogWarning("rating: " + std::to_string(star) + " stars is not a rating; ignored");
    return;
  }
  if (star == 5)
    if (ApplicationManager* app = ApplicationManager::Instance()) app->JumpToGoogle();
  AnalyticsManager::RateStar(star);
}

void SetTestMode(bool on) {
  // Set before the event, so listeners read the new value.
  ShareClass::isTest = on;
  EventManager::TriggerEvent("TestModeChange");
}
