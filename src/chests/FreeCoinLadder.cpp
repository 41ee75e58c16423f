#include "chests/FreeCoinLadder.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "chests/DailyFreePack.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"

namespace {

using nlohmann::json;

constexpr std::int64_t kDay = 24 * 3600;

std::unique_ptr<FreeCoinLadder>& Holder() {
  static std::unique_ptr<FreeCoinLadder> holder;
  static const bool registered = [] {
    engine::RegisterProcessReset("chests.FreeCoinLadder", [] { Holder().reset(); });
    return true;
  }();
  (void)registered;
  return holder;
}

engine::DateTime Midnight(const engine::DateTime& moment) { return {moment.year, moment.month, moment.day, 0, 0, 0}; }

CDate Tomorrow(const engine::DateTime& now) { return CDate::From(Midnight(now).AddSeconds(kDay)); }

std::int64_t Seconds(const CDate& date) { return date.ToDateTime().ToSeconds(); }
std::int64_t Seconds(const CTime& time) { return time.ToDateTime().ToSeconds(); }

// The stored moments only ever move forward.
void KeepLater(CDate& stored, const CDate& moment) {
  if (Seconds(moment) > Seconds(stored)) stored = moment;
}
void KeepLater(CTime& stored, const CTime& moment) {
  if (Seconds(moment) > Seconds(stored)) stored = moment;
}

// A real calendar moment: the calendar gives the same fields back.
bool IsReal(const engine::DateTime& moment) {
  return moment.year >= 1 && moment.year <= 9999 && moment.hour >= 0 && moment.hour < 24 && moment.minute >= 0 &&
         moment.minute < 60 && moment.second >= 0 && moment.second < 60 &&
         engine::DateTime::FromSeconds(moment.ToSeconds()) == moment;
}

bool ReadInt(const json& object, const char* key, int& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return false;
  const auto value = it->get<std::int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

bool ReadDate(const json& object, const char* key, CDate& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_object()) return false;
  CDate date;
  if (!ReadInt(*it, "day", date.day) || !ReadInt(*it, "month", date.month) || !ReadInt(*it, "year", date.year))
    return false;
  if (!IsReal(date.ToDateTime())) return false;
  out = date;
  return true;
}

bool ReadTime(const json& object, const char* key, CTime& out) {
  CDate date;
  if (!ReadDate(object, key, date)) return false;
  const json& fields = object.at(key);
  CTime time;
  static_cast<CDate&>(time) = date;
  if (!ReadInt(fields, "hour", time.hour) || !ReadInt(fields, "minute", time.minute) ||
      !ReadInt(fields, "second", time.second))
    return false;
  if (!IsReal(time.ToDateTime())) return false;
  out = time;
  return true;
}

}  // namespace

FreeCoinLadder& FreeCoinLadder::Instance() {
  auto& holder = Holder();
  if (!holder) holder.reset(new FreeCoinLadder());
  return *holder;
}

FreeCoinLadder::FreeCoinLadder() {
  engine::Preferences& prefs = engine::Prefs();
  const engine::DateTime now = engine::DeviceTime().Now();
  bool store = !prefs.HasKey(kSaveKey);
  config_ = Defaults(now);
  if (!store) {
    const std::string text = prefs.GetString(kSaveKey);
    if (!FromJson(text, config_)) {
      engine::LogWarning(std::string("free coins: the saved ladder could not be read; it is kept under ") +
                         kUnreadableKey + " and the ladder starts afresh");
      prefs.SetString(kUnreadableKey, text);
      config_ = Defaults(now);
      store = true;
    }
  }
  // A reward saved with the goods that the entry never noted.
  if (const FreeRewardRecord* last = GameData::LastFreeReward(); last != nullptr) {
    engine::DateTime when;
    const bool dated = engine::DateTime::ParseIso(last->time, when);
    // An entry written before the pack's day was kept here has the day of
    // no pack at all; the record tells the day of the last one.
    const bool noPackDay = config_.packDay == CDate();
    if (last->serial > config_.rewardSerial || noPackDay) {
      const int slot = SlotOfSource(last->source);
      if (last->serial > config_.rewardSerial && slot >= 0 && dated) {
        TakeIn(slot, when, last->serial);
        engine::LogInfo("free coins: the reward taken just before the game stopped is marked taken");
      }
      if (last->source == daily_free_pack::kSource && dated) KeepLater(config_.packDay, CDate::From(when));
      if (last->serial > config_.rewardSerial) config_.rewardSerial = last->serial;
      store = true;
    }
  }
  if (config_.packDay == CDate()) {
    config_.packDay = Defaults(now).packDay;
    store = true;
  }
  if (Settle(config_, now)) store = true;
  if (store) SaveData();
}

FreeCoinConfig FreeCoinLadder::Defaults(const engine::DateTime& now) {
  FreeCoinConfig config;
  config.oneday = CDate::From(Midnight(now).AddSeconds(-kDay));
  config.fivehour = CTime::From(now.AddSeconds(-3600));
  config.packDay = config.oneday;
  return config;
}

bool FreeCoinLadder::Settle(FreeCoinConfig& config, const engine::DateTime& now) {
  const FreeCoinConfig before = config;
  if (now.ToSeconds() >= config.oneday.ToDateTime().ToSeconds())
    for (int k = 1; k < kSlots; ++k) config.collect[static_cast<std::size_t>(k)] = false;
  // A moment far beyond its longest wait was stored by a clock that was
  // wrong; the only time a stored moment moves back.
  const CDate tomorrow = Tomorrow(now);
  const std::int64_t latestDay = Seconds(tomorrow) + kClockErrorSlack;
  if (Seconds(config.oneday) > latestDay) config.oneday = tomorrow;
  if (Seconds(config.packDay) > latestDay) config.packDay = CDate::From(now);
  const engine::DateTime latestGift = now.AddSeconds(kGiftWait);
  if (Seconds(config.fivehour) > latestGift.ToSeconds() + kClockErrorSlack) config.fivehour = CTime::From(latestGift);
  return !(config == before);
}

void FreeCoinLadder::Refresh() {
  if (Settle(config_, engine::DeviceTime().Now())) SaveData();
}

FreeCoinLadder::Slot FreeCoinLadder::State(int slot) const {
  FreeCoinConfig settled = config_;
  Settle(settled, engine::DeviceTime().Now());
  if (slot <= 0) return GiftSecondsLeft() > 0 ? Slot::Waiting : Slot::Available;
  if (slot >= kSlots) return Slot::Shaded;
  if (settled.collect[static_cast<std::size_t>(slot)]) return Slot::Taken;
  if (slot == 1 || settled.collect[static_cast<std::size_t>(slot - 1)]) return Slot::Available;
  return Slot::Shaded;
}

engine::DateTime FreeCoinLadder::GiftEnd() const {
  FreeCoinConfig settled = config_;
  Settle(settled, engine::DeviceTime().Now());
  return settled.fivehour.ToDateTime();
}

std::int64_t FreeCoinLadder::GiftSecondsLeft() const {
  FreeCoinConfig settled = config_;
  const engine::DateTime now = engine::DeviceTime().Now();
  Settle(settled, now);
  const std::int64_t left = settled.fivehour.ToDateTime().ToSeconds() - now.ToSeconds();
  return left > 0 ? left : 0;
}

int FreeCoinLadder::BadgeCount() const {
  // Only what a tap takes now: a shaded video waits for the one before it,
  // so counting it would promise the player a reward the ladder refuses.
  int count = 0;
  for (int k = 0; k < kSlots; ++k)
    if (State(k) == Slot::Available) ++count;
  return count;
}

bool FreeCoinLadder::Collect(int slot) {
  if (slot < 0 || slot >= kSlots) return false;
  Refresh();
  if (State(slot) != Slot::Available) return false;
  return Pay(slot);
}

bool FreeCoinLadder::CollectWatched(int slot) {
  if (slot < 1 || slot >= kSlots) return false;
  Refresh();
  if (State(slot) == Slot::Taken) return false;
  return Pay(slot);
}

bool FreeCoinLadder::Pay(int slot) {
  const engine::DateTime now = engine::DeviceTime().Now();
  const int reward = kReward[slot];
  const int serial = slot == kGemSlot ? GameData::GrantFreeReward(Source(slot), 0, reward, now)
                                      : GameData::GrantFreeReward(Source(slot), reward, 0, now);
  if (serial == 0) return false;
  TakeIn(slot, now, serial);
  SaveData();
  return true;
}

bool FreeCoinLadder::PackTaken() const {
  FreeCoinConfig settled = config_;
  const engine::DateTime now = engine::DeviceTime().Now();
  Settle(settled, now);
  return Seconds(settled.packDay) >= Midnight(now).ToSeconds();
}

void FreeCoinLadder::TakeInPack(const engine::DateTime& when, int serial) {
  Refresh();
  KeepLater(config_.packDay, CDate::From(when));
  if (serial > config_.rewardSerial) config_.rewardSerial = serial;
  SaveData();
}

void FreeCoinLadder::TakeIn(int slot, const engine::DateTime& when, int serial) {
  config_.collect[static_cast<std::size_t>(slot)] = true;
  if (slot == 0) {
    KeepLater(config_.fivehour, CTime::From(when.AddSeconds(kGiftWait)));
  } else {
    KeepLater(config_.oneday, Tomorrow(when));
  }
  if (serial > config_.rewardSerial) config_.rewardSerial = serial;
}

void FreeCoinLadder::SaveData() { engine::Prefs().SetString(kSaveKey, ToJson(config_)); }

std::string FreeCoinLadder::Source(int slot) { return "FreeCoin" + std::to_string(slot); }

int FreeCoinLadder::SlotOfSource(const std::string& source) {
  for (int k = 0; k < kSlots; ++k)
    if (source == Source(k)) return k;
  return -1;
}

std::string FreeCoinLadder::ToJson(const FreeCoinConfig& config) {
  json collect = json::array();
  for (const bool taken : config.collect) collect.push_back(taken);
  const CTime& gift = config.fivehour;
  return json{{"oneday", {{"day", config.oneday.day}, {"month", config.oneday.month}, {"year", config.oneday.year}}},
              {"fivehour",
               {{"day", gift.day},
                {"month", gift.month},
                {"year", gift.year},
                {"hour", gift.hour},
                {"minute", gift.minute},
                {"second", gift.second}}},
              {"collect", collect},
              {"packDay", {{"day", config.packDay.day}, {"month", config.packDay.month}, {"year", config.packDay.year}}},
              {"rewardSerial", config.rewardSerial}}
      .dump();
}

bool FreeCoinLadder::FromJson(const std::string& text, FreeCoinConfig& out) {
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return false;
  FreeCoinConfig config;
  if (!ReadDate(document, "oneday", config.oneday) || !ReadTime(document, "fivehour", config.fivehour)) return false;
  const auto collect = document.find("collect");
  if (collect == document.end() || !collect->is_array() || collect->size() != config.collect.size()) return false;
  for (std::size_t i = 0; i < config.collect.size(); ++i) {
    if (!(*collect)[i].is_boolean()) return false;
    config.collect[i] = (*collect)[i].get<bool>();
  }
  // Both written by this version; an entry without the serial has taken in
  // nothing, one without the pack's day has never seen a pack taken.
  if (document.contains("packDay") && !ReadDate(document, "packDay", config.packDay)) return false;
  if (document.contains("rewardSerial") && (!ReadInt(document, "rewardSerial", config.rewardSerial) ||
                                             config.rewardSerial < 0))
    return false;
  out = config;
  return true;
}
