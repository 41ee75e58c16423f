#pragma once
// The analytics events the game reports, one operation each. The events
// are sent to the installed back end; without one, to analytics.jsonl in
// GameData's data folder (and nowhere while there is none). Reporting
// never fails visibly.

#include <memory>
#include <string>

#include "data/AnalyticsBackend.h"

class AnalyticsManager {
 public:
  AnalyticsManager() = delete;

  // Replaces the back end (null: back to the default file).
  static void SetBackend(std::unique_ptr<AnalyticsBackend> backend);

  static void NetworkConnect(bool on);
  static void NetworkUseable(bool on);
  // Start of a staked match: rule-set name → prize pot.
  static void GameModeBetSelect();
  static void GameModeBetSelectPractice();
  // A staked match won: "group<played / 95>" → played.
  static void LevelPassed();
  // The streak a result ends: win → "WinStreak", else "FailStreak".
  static void GameResultStreak(bool win);
  static void GameResultTotal(bool win);
  static void GameResultModeBet(bool win);
  // A reward video's reward earned; `rewardType` is the RewardType name of
  // the reward being granted. Counts the video in the save file first.
  static void VideoAds(const std::string& rewardType);
  static void RateStar(int star);

  // "group<n>" with n = played / 95.
  static std::string GroupKey(int played);
};
