/*
 * Turns the slot row's config into JSON text and back. Writing walks the chests, slots and serials
 * into one object; reading parses that object and passes each chest down through helpers that
 * check kind, length and end moment. An absent key keeps its default, while a present but wrong
 * value is refused. A document of the wrong shape yields nothing, but a bad entry costs only
 * itself and is counted in the report, from which ChestManager decides whether to keep the old
 * text and store the row again.
 */
#include "chests/ChestJson.h"
#include "engine/base/JsonText.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/ChestSerial.h"

using nlohmann::json;

namespace chest_json {
namespace {

// The machine's UTC offset at that local moment, in minutes.
long LocalOffsetMinutes(const engine::DateTime& moment) {
  std::tm local{};
  // The tm fields count years from 1900 and months from 0, so March 2024 goes in as 124 and 2.
  local.tm_year = moment.year - 1900;
  local.tm_mon = moment.month - 1;
  local.tm_mday = moment.day;
  local.tm_hour = moment.hour;
  local.tm_min = moment.minute;
  local.tm_sec = moment.second;
  // A negative value makes mktime work out whether daylight saving applies at that moment; the
  // call also fills in tm_gmtoff, in seconds, which is read below.
  local.tm_isdst = -1;
  if (std::mktime(&local) == static_cast<std::time_t>(-1)) return 0;
  return local.tm_gmtoff / 60;
}

json LengthJson(const CTime& t) {
  return json{{"day", t.day}, {"month", t.month}, {"year", t.year},
              {"hour", t.hour}, {"minute", t.minute}, {"second", t.second}};
}

// False means present but not an integer, or outside low to high; out is then untouched. The range
// is checked on the wide value, before the cast to int could change it.
bool ReadInt(const json& object, const char* key, int& out, int low, int high) {
  const auto it = object.find(key);
  if (it == object.end()) return true;  // absent: the default stands
  if (!it->is_number_integer()) return false;
  const auto value = it->get<long long>();
  if (value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

// The hour may pass 23 because this is a length, not a time of day. A refusal can leave out partly
// filled, so callers discard the whole chest.
bool ReadLength(const json& object, CTime& out) {
  if (!object.is_object()) return false;
  return ReadInt(object, "day", out.day, 1, 31) && ReadInt(object, "month", out.month, 1, 12) &&
         ReadInt(object, "year", out.year, 1, 9999) && ReadInt(object, "hour", out.hour, 0, 1000000) &&
         ReadInt(object, "minute", out.minute, 0, 59) && ReadInt(object, "second", out.second, 0, 59);
}

bool ReadChest(const json& object, CChest& out) {
  if (!object.is_object()) return false;
  int type = 0;
  if (!ReadInt(object, "type", type, 0, 5)) return false;
  out.type = static_cast<ChestType>(type);
  if (const auto it = object.find("duration"); it != object.end() && !ReadLength(*it, out.duration)) return false;
  if (const auto it = object.find("openTime_dt"); it != object.end()) {
    if (!it->is_string() || !ParseMoment(it->get<std::string>(), out.openTime_dt)) return false;
  }
  // The field-by-field copy is not stored, so it is rebuilt here; a chest whose wait has not
  // started keeps the default.
  if (!(out.openTime_dt == kZeroDateTime)) out.openTime_ct = CTime::From(out.openTime_dt);
  return true;
}

}  // namespace

std::string FormatMoment(const engine::DateTime& moment) {
  if (moment == kZeroDateTime) return "0001-01-01T00:00:00";
  const long offset = LocalOffsetMinutes(moment);
  // Division keeps the sign in both parts, so the sign is printed apart: -210 minutes gives 3 and
  // 30, written -03:30.
  const long magnitude = offset < 0 ? -offset : offset;
  char text[64];
  std::snprintf(text, sizeof text, "%s.0000000%c%02ld:%02ld", moment.ToIso().c_str(), offset < 0 ? '-' : '+',
                magnitude / 60, magnitude % 60);
  return text;
}

bool ParseMoment(const std::string& text, engine::DateTime& out) {
  // The local date and time are what count; the fraction and the offset
  // only say how the moment was written.
  if (text.size() < 19) return false;
  // Filled apart from out, which changes only once the whole text has passed.
  engine::DateTime moment;
  if (text.compare(0, 19, "0001-01-01T00:00:00") == 0) {
    moment = kZeroDateTime;
  } else if (!engine::DateTime::ParseIso(text.substr(0, 19), moment)) {
    return false;
  }
  std::size_t at = 19;
  if (at < text.size() && text[at] == '.') {
    ++at;
    const std::size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == digits) return false;
  }
  if (at < text.size()) {
    const std::string zone = text.substr(at);
    // In 2024-03-05T14:22:01.0000000+01:00 the fraction ends at index 27, leaving the six
    // characters +01:00. A text with no zone at all also passes.
    const bool offsetForm = zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':';
    if (zone != "Z" && !offsetForm) return false;
  }
  out = moment;
  return true;
}

std::string Write(const ChestConfig& config) {
  json chests = json::array();
  for (const CChest& chest : config.chests) {
    chests.push_back(json{{"openTime_dt", FormatMoment(chest.openTime_dt)},
                          {"duration", LengthJson(chest.duration)},
                          {"type", static_cast<int>(chest.type)},
                          {"State", static_cast<int>(chest.State())}});
  }
  json slots = json::array();
  for (const CChestSlot& slot : config.slots) slots.push_back(json{{"unlock", slot.unlock}});
  json document{{"chests", chests}, {"slots", slots}};
  // Written once they mean something, so a row that never saw an opening
  // or an award reads as it always did.
  if (config.openedSerial > 0) document["openedSerial"] = config.openedSerial;
  if (config.awardedSerial > 0) document["awardedSerial"] = config.awardedSerial;
  return document.dump();
}

std::optional<ChestConfig> Read(const std::string& text, int& dropped) {
  ReadReport report;
  auto config = Read(text, report);
  dropped = report.dropped;
  return config;
}

std::optional<ChestConfig> Read(const std::string& text, ReadReport& report) {
  report = ReadReport{};
  int& dropped = report.dropped;
  const engine::JsonText parsed = engine::ParseJsonText(text);
  const json& document = parsed.value;
  if (!parsed.ok || !document.is_object()) return std::nullopt;
  ChestConfig config;
  if (const auto it = document.find("chests"); it != document.end()) {
    if (!it->is_array()) return std::nullopt;
    for (const json& entry : *it) {
      // Made afresh for each entry, so nothing from a refused chest leaks into the next.
      CChest chest;
      if (ReadChest(entry, chest)) {
        config.chests.push_back(chest);
      } else {
        ++dropped;
      }
    }
  }
  if (const auto it = document.find("slots"); it != document.end()) {
    if (!it->is_array()) return std::nullopt;
    for (const json& entry : *it) {
      CChestSlot slot;
      const auto unlock = entry.is_object() ? entry.find("unlock") : entry.end();
      if (entry.is_object() && (unlock == entry.end() || unlock->is_boolean())) {
        if (unlock != entry.end()) slot.unlock = unlock->get<bool>();
        config.slots.push_back(slot);
      } else {
        ++dropped;
        // A slot is known by its position, so a bad one stays as a locked slot: with true, 5, true
        // the third remains at index 2.
        config.slots.push_back(slot);
      }
    }
  }
  struct Serial {
    const char* key;
    int* value;
    bool* lost;
  };
  for (const Serial& serial : {Serial{"openedSerial", &config.openedSerial, &report.openedSerialLost},
                               Serial{"awardedSerial", &config.awardedSerial, &report.awardedSerialLost}}) {
    // An absent serial passes and stays 0 without being marked lost, unlike one that is present
    // but refused.
    if (!ReadInt(document, serial.key, *serial.value, 0, chest_serial::kMax)) {
      *serial.value = 0;
      *serial.lost = true;
      ++dropped;
    }
  }
  return config;
}

}  // namespace chest_json
