#include "chests/FreeCoinLadder.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "chests/DailyFreePack.h"
#include "data/CalendarDay.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"
#include "engine/base/JsonText.h"

namespace {

using nlohmann::json;

constexpr std::int64_t kDay = 24 * 3600;

// Owns the single instance. The reset callback, registered on the first call, drops it, so the
// next Instance() loads the state from the preferences again.
std::unique_ptr<FreeCoinLadder>& Holder() {
  static std::unique_ptr<FreeCoinLadder> holder;
  static const bool registered = [] {
    engine::RegisterProcessReset("chests.FreeCoinLadder", [] { Holder().reset(); });
    return true;
  }();
  (void)registered;
  return holder;
}

std::int64_t Gap(std::int64_t a, std::int64_t b) { return a > b ? a - b : b - a; }

// The first moment from `from` on at which the gift may pay: five hours or
// more from every gift taken, and not before the oldest of a full list.
// The gifts in order, once: the moment only moves forward, past a gift it
// is too near, and never back near one it has passed.
std::int64_t NextGift(const std::set<std::int64_t>& gifts, std::int64_t from) {
  std::int64_t moment = from;
  if (gifts.size() >= FreeCoinLadder::kGiftsKept && moment < *gifts.begin()) moment = *gifts.begin();
  for (const std::int64_t taken : gifts)
    if (Gap(moment, taken) < FreeCoinLadder::kGiftWait) moment = taken + FreeCoinLadder::kGiftWait;
  return moment;
}

void AddGift(std::set<std::int64_t>& gifts, std::int64_t moment) {
  gifts.insert(moment);
  while (gifts.size() > FreeCoinLadder::kGiftsKept) gifts.erase(gifts.begin());
}

PaidDay& DayOf(FreeCoinConfig& config, const engine::DateTime& moment) {
  return config.days[calendar_day::Of(moment)];
}

// --- Reading

// A real calendar moment: the calendar gives the same fields back.
bool IsReal(const engine::DateTime& moment) {
  // Month and day have no range check of their own; the round trip through seconds catches them,
  // as 30 February cannot come back as itself.
  return moment.year >= 1 && moment.year <= 9999 && moment.hour >= 0 && moment.hour < 24 && moment.minute >= 0 &&
         moment.minute < 60 && moment.second >= 0 && moment.second < 60 &&
         engine::DateTime::FromSeconds(moment.ToSeconds()) == moment;
}

bool ReadInt(const json& object, const char* key, int& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return false;
  // Read at 64 bits first, so that 3000000000 is refused instead of being narrowed to some other
  // int.
  const auto value = it->get<std::int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

// A moment stored field by field, as older versions wrote them; a date
// alone when `withTime` is false.
bool ReadFields(const json& object, const char* key, bool withTime, engine::DateTime& out) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_object()) return false;
  engine::DateTime moment{0, 0, 0, 0, 0, 0};
  if (!ReadInt(*it, "day", moment.day) || !ReadInt(*it, "month", moment.month) || !ReadInt(*it, "year", moment.year))
    return false;
  if (withTime && (!ReadInt(*it, "hour", moment.hour) || !ReadInt(*it, "minute", moment.minute) ||
                   !ReadInt(*it, "second", moment.second)))
    return false;
  if (!IsReal(moment)) return false;
  out = moment;
  return true;
}

// An entry of an older version kept the latest moments: `oneday`, the
// midnight after the day of the last video, with that day's `collect`
// flags; `fivehour`, five hours after the last gift when `collect[0]` is
// set; `packDay`, the day of the last pack.
bool ReadOlder(const json& document, FreeCoinConfig& config) {
  engine::DateTime oneday;
  engine::DateTime fivehour;
  if (!ReadFields(document, "oneday", false, oneday) || !ReadFields(document, "fivehour", true, fivehour))
    return false;
  const auto collect = document.find("collect");
  if (collect == document.end() || !collect->is_array() ||
      collect->size() != static_cast<std::size_t>(FreeCoinLadder::kSlots))
    return false;
  std::array<bool, FreeCoinLadder::kSlots> taken{};
  for (std::size_t i = 0; i < taken.size(); ++i) {
    if (!(*collect)[i].is_boolean()) return false;
    taken[i] = (*collect)[i].get<bool>();
  }
  engine::DateTime packDay;
  const bool hasPackDay = document.contains("packDay");
  if (hasPackDay && !ReadFields(document, "packDay", false, packDay)) return false;
  const engine::DateTime videoDay = oneday.AddSeconds(-kDay);
  const engine::DateTime gift = fivehour.AddSeconds(-FreeCoinLadder::kGiftWait);
  for (int k = 1; k < FreeCoinLadder::kSlots; ++k)
    if (taken[static_cast<std::size_t>(k)] && IsReal(videoDay))
      DayOf(config, videoDay).videos[static_cast<std::size_t>(k - 1)] = true;
  if (taken[0] && IsReal(gift)) AddGift(config.gifts, gift.ToSeconds());
  if (hasPackDay) DayOf(config, packDay).pack = true;
  return true;
}

bool ReadDays(const json& days, FreeCoinConfig& config) {
  if (!days.is_object()) return false;
  for (const auto& [key, value] : days.items()) {
    engine::DateTime day;
    if (!calendar_day::Parse(key, day) || !value.is_object()) return false;
    PaidDay paid;
    if (const auto videos = value.find("videos"); videos != value.end()) {
      if (!videos->is_array()) return false;
      for (const json& slot : *videos) {
        if (!slot.is_number_integer()) return false;
        const auto k = slot.get<std::int64_t>();
        if (k < 1 || k > FreeCoinLadder::kVideoSlots) return false;
        paid.videos[static_cast<std::size_t>(k - 1)] = true;
      }
    }
    if (const auto pack = value.find("pack"); pack != value.end()) {
      if (!pack->is_boolean()) return false;
      paid.pack = pack->get<bool>();
    }
    if (!(paid == PaidDay{})) config.days[key] = paid;
  }
  calendar_day::KeepBound(config.days);
  return true;
}

bool ReadGifts(const json& gifts, FreeCoinConfig& config) {
  if (!gifts.is_array()) return false;
  for (const json& gift : gifts) {
    engine::DateTime moment;
    if (!gift.is_string() || !engine::DateTime::ParseIso(gift.get<std::string>(), moment) || !IsReal(moment))
      return false;
    AddGift(config.gifts, moment.ToSeconds());
  }
  return true;
}

}  // namespace

FreeCoinLadder& FreeCoinLadder::Instance() {
  auto& holder = Holder();
  // The constructor is private, so std::make_unique could not call it.
  if (!holder) holder.reset(new FreeCoinLadder());
  return *holder;
}

FreeCoinLadder::FreeCoinLadder() {
  engine::Preferences& prefs = engine::Prefs();
  std::string stored;
  if (prefs.HasKey(kSaveKey)) {
    stored = prefs.GetString(kSaveKey);
    if (!FromJson(stored, config_)) {
      engine::LogWarning(std::string("free coins: the saved ladder could not be read; it is kept under ") +
                         kUnreadableKey + " and the ladder starts afresh");
      prefs.SetString(kUnreadableKey, stored);
      config_ = FreeCoinConfig{};
    }
  }
  // The last reward saved with the goods is taken in whether or not the
  // entry noted it: it was paid, and marking it paid again changes nothing.
  // So a kill between the two writes loses nothing and pays nothing twice.
  if (const FreeRewardRecord* last = GameData::LastFreeReward(); last != nullptr) {
    engine::DateTime when;
    if (engine::DateTime::ParseIso(last->time, when) && IsReal(when)) {
      const bool noted = last->serial <= config_.rewardSerial;
      if (const int slot = SlotOfSource(last->source); slot >= 0) TakeIn(slot, when, last->serial);
      if (last->source == daily_free_pack::kSource) MarkPack(when, last->serial);
      if (!noted) engine::LogInfo("free coins: the reward taken just before the game stopped is marked taken");
    }
    if (last->serial > config_.rewardSerial) config_.rewardSerial = last->serial;
  }
  // Written when new, taken in or of an older version.
  if (ToJson(config_) != stored) SaveData();
}

PaidDay FreeCoinLadder::PaidOn(const engine::DateTime& moment) const {
  const std::string day = calendar_day::Of(moment);
  if (calendar_day::Forgotten(config_.days, day)) return PaidDay{{true, true, true, true}, true};
  const auto it = config_.days.find(day);
  return it == config_.days.end() ? PaidDay{} : it->second;
}

FreeCoinLadder::Slot FreeCoinLadder::State(int slot) const {
  if (slot <= 0) return GiftSecondsLeft() > 0 ? Slot::Waiting : Slot::Available;
  if (slot >= kSlots) return Slot::Shaded;
  const PaidDay today = PaidOn(engine::DeviceTime().Now());
  if (today.videos[static_cast<std::size_t>(slot - 1)]) return Slot::Taken;
  if (slot == 1 || today.videos[static_cast<std::size_t>(slot - 2)]) return Slot::Available;
  return Slot::Shaded;
}

engine::DateTime FreeCoinLadder::GiftEnd() const {
  return engine::DeviceTime().Now().AddSeconds(GiftSecondsLeft());
}

std::int64_t FreeCoinLadder::GiftSecondsLeft() const {
  const std::int64_t now = engine::DeviceTime().Now().ToSeconds();
  return NextGift(config_.gifts, now) - now;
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
  if (State(slot) != Slot::Available) return false;
  return Pay(slot);
}

bool FreeCoinLadder::CollectWatched(int slot) {
  if (slot < 1 || slot >= kSlots) return false;
  if (State(slot) == Slot::Taken) return false;
  return Pay(slot);
}

// Callers have checked the slot's range and refreshed the state. The same `now` goes into the save
// record and into TakeIn, so a reward merged at the next load is dated by its payment.
bool FreeCoinLadder::Pay(int slot) {
  const engine::DateTime now = engine::DeviceTime().Now();
  const int reward = kReward[slot];
  const int serial = slot == kGemSlot ? GameData::GrantFreeReward(Source(slot), 0, reward, now)
                                      : GameData::GrantFreeReward(Source(slot), reward, 0, now);
  // Serial 0 means nothing was granted, so the slot must stay untaken.
  if (serial == 0) return false;
  TakeIn(slot, now, serial);
  SaveData();
  return true;
}

bool FreeCoinLadder::PackTaken() const { return PaidOn(engine::DeviceTime().Now()).pack; }

void FreeCoinLadder::TakeInPack(const engine::DateTime& when, int serial) {
  MarkPack(when, serial);
  SaveData();
}

void FreeCoinLadder::MarkPack(const engine::DateTime& when, int serial) {
  if (!PaidOn(when).pack) {
    DayOf(config_, when).pack = true;
    calendar_day::KeepBound(config_.days);
  }
  if (serial > config_.rewardSerial) config_.rewardSerial = serial;
}

void FreeCoinLadder::TakeIn(int slot, const engine::DateTime& when, int serial) {
  if (slot == 0) {
    // A gift older than everything a full list keeps is paid already.
    if (config_.gifts.size() < kGiftsKept || when.ToSeconds() >= *config_.gifts.begin())
      AddGift(config_.gifts, when.ToSeconds());
  } else if (!PaidOn(when).videos[static_cast<std::size_t>(slot - 1)]) {
    DayOf(config_, when).videos[static_cast<std::size_t>(slot - 1)] = true;
    calendar_day::KeepBound(config_.days);
  }
  if (serial > config_.rewardSerial) config_.rewardSerial = serial;
}

void FreeCoinLadder::SaveData() { engine::Prefs().SetString(kSaveKey, ToJson(config_)); }

std::string FreeCoinLadder::Source(int slot) { return "FreeCoin" + std::to_string(slot); }

int FreeCoinLadder::SlotOfSource(const std::string& source) {
  // Whole names are compared, so "FreeCoin12" gives -1 and not slot 1.
  for (int k = 0; k < kSlots; ++k)
    if (source == Source(k)) return k;
  return -1;
}

std::string FreeCoinLadder::ToJson(const FreeCoinConfig& config) {
  json days = json::object();
  for (const auto& [day, paid] : config.days) {
    json videos = json::array();
    for (int k = 1; k <= kVideoSlots; ++k)
      if (paid.videos[static_cast<std::size_t>(k - 1)]) videos.push_back(k);
    days[day] = {{"videos", videos}, {"pack", paid.pack}};
  }
  json gifts = json::array();
  for (const std::int64_t moment : config.gifts) gifts.push_back(engine::DateTime::FromSeconds(moment).ToIso());
  return json{{"days", days}, {"gifts", gifts}, {"rewardSerial", config.rewardSerial}}.dump();
}

bool FreeCoinLadder::FromJson(const std::string& text, FreeCoinConfig& out) {
  const engine::JsonText parsed = engine::ParseJsonText(text);
  const json& document = parsed.value;
  if (!parsed.ok || !document.is_object()) return false;
  FreeCoinConfig config;
  const bool current = document.contains("days") || document.contains("gifts");
  if (current) {
    if (const auto days = document.find("days"); days != document.end() && !ReadDays(*days, config)) return false;
    if (const auto gifts = document.find("gifts"); gifts != document.end() && !ReadGifts(*gifts, config))
      return false;
  } else if (!ReadOlder(document, config)) {
    return false;
  }
  // An entry without the serial has taken in nothing.
  if (document.contains("rewardSerial") &&
      (!ReadInt(document, "rewardSerial", config.rewardSerial) || config.rewardSerial < 0))
    return false;
  out = config;
  return true;
}
