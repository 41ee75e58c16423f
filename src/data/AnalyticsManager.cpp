/*
 * Turns the current match settings and saved statistics into named events and passes each one
 * through Send, which picks the installed back end or the default file. Values are read from
 * ShareClass and GameData at the moment of the call, so a caller must report while they still
 * describe the match in question. VideoAds is the exception that also changes and saves a
 * statistic.
 */
#include "data/AnalyticsManager.h"

#include "core/ShareClass.h"
#include "data/GameData.h"
#include "data/SaturatingInt.h"
#include "engine/base/ProcessReset.h"

namespace {

struct AnalyticsState {
  std::unique_ptr<AnalyticsBackend> installed;
  // The default file back end, made for the data folder it was made for.
  std::unique_ptr<JsonLinesAnalytics> file;
};

// Built on first use, with the reset hook registered once alongside it. The hook empties the
// pointers but leaves the object itself in place, so references to it stay valid.
AnalyticsState& State() {
  static AnalyticsState state;
  static const bool registered = [] {
    engine::RegisterProcessReset("data.AnalyticsManager", [] {
      state.installed.reset();
      state.file.reset();
    });
    return true;
  }();
  (void)registered;
  return state;
}

void Send(const std::string& name, const std::optional<AnalyticsParams>& params = std::nullopt) {
  AnalyticsState& state = State();
  if (state.installed) {
    state.installed->LogEvent(name, params);
    return;
  }
  const std::string& folder = GameData::DataDirectory();
  // Without a data folder the event is dropped, not kept for later.
  if (folder.empty()) return;
  const std::string path = folder + "analytics.jsonl";
  // The file back end is kept between events so that its report-once flag lasts, and is rebuilt
  // only when the data folder changes.
  if (!state.file || state.file->Path() != path) state.file = std::make_unique<JsonLinesAnalytics>(path);
  state.file->LogEvent(name, params);
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

}  // namespace

void AnalyticsManager::SetBackend(std::unique_ptr<AnalyticsBackend> backend) {
  State().installed = std::move(backend);
}

// Integer division makes groups of 95 matches: 94 gives "group0", 95 gives "group1".
std::string AnalyticsManager::GroupKey(int played) { return "group" + std::to_string(played / 95); }

void AnalyticsManager::NetworkConnect(bool on) { Send("NetworkConnect", AnalyticsParams{{"state", OnOff(on)}}); }

void AnalyticsManager::NetworkUseable(bool on) { Send("NetworkUseable", AnalyticsParams{{"state", OnOff(on)}}); }

void AnalyticsManager::GameModeBetSelect() {
  // The rule-set name is the parameter's key, not its value, so each mode reports under its own
  // parameter.
  Send("GameModeBetSelect", AnalyticsParams{{ModeName(ShareClass::mode), std::to_string(ShareClass::pledge)}});
}

void AnalyticsManager::GameModeBetSelectPractice() {
  Send("GameModeBetSelect", AnalyticsParams{{"Practice", ModeName(ShareClass::mode)}});
}

void AnalyticsManager::LevelPassed() {
  const int played = GameData::stats().played;
  Send("LevelPassed", AnalyticsParams{{GroupKey(played), std::to_string(played)}});
}

void AnalyticsManager::GameResultStreak(bool win) {
  // The streak is sent as it stands now; whether it includes this result depends on the caller
  // having updated the statistics first.
  const Stats& stats = GameData::stats();
  if (win) {
    Send("GameResultStreak", AnalyticsParams{{"WinStreak", std::to_string(stats.winStreak)}});
  } else {
    Send("GameResultStreak", AnalyticsParams{{"FailStreak", std::to_string(stats.failStreak)}});
  }
}

void AnalyticsManager::GameResultTotal(bool win) {
  Send("GameResultTotal", AnalyticsParams{{"Type", win ? "win" : "fail"}});
}

void AnalyticsManager::GameResultModeBet(bool win) {
  const std::string key = std::string(ModeName(ShareClass::mode)) + (win ? "_win" : "_fail");
  // Reports one side's stake, not the pot: a pledge of 200 is sent as the label for 100.
  Send("GameResultModeBet",
       AnalyticsParams{{key, GameData::GetPledgeStr(static_cast<float>(ShareClass::pledge / 2))}});
}

void AnalyticsManager::VideoAds(const std::string& rewardType) {
  int& videos = GameData::stats().rewardADCount;
  // The count stops at the int limit instead of wrapping, and is saved before any of the three
  // events goes out.
  videos = saturating::Add(videos, 1);
  GameData::SaveData();
  const int played = GameData::stats().played;
  Send("VideoAdsShow");
  Send("VideoAdsByLevel", AnalyticsParams{{GroupKey(played), std::to_string(played)}});
  Send("VideoAdsCount", AnalyticsParams{{"type", rewardType}});
}

void AnalyticsManager::RateStar(int star) { Send("RateStar", AnalyticsParams{{"star", std::to_string(star)}}); }
