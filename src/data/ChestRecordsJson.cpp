/*
 * Converts the two chest records between their structs and JSON objects. The Write overloads build
 * the object straight from the fields. Each read function checks its object through one Reader,
 * which remembers the first misfit; the helpers pass false up the call chain, and the read
 * function then adds the reader's line to the caller's problems and returns nothing. The struct
 * being filled is a local, so a half-read record never reaches the caller.
 */
#include "data/ChestRecordsJson.h"

#include <limits>

#include "data/ChestSerial.h"
#include "data/JsonFields.h"

namespace chest_records_json {
namespace {

using nlohmann::json;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Reads the parts of one record; the first misfit stops it and says why.
class Reader {
 public:
  explicit Reader(const char* record) : record_(record) {}

  // Both ends of the range are valid, so a chest type read with 0 to 5 takes 5 and turns away 6.
  // The value goes through a local first, so a misfit leaves out unchanged.
  bool Int(const json& object, const char* key, int& out, int low, int high, bool required = true) {
    if (failed()) return false;
    const auto it = object.find(key);
    if (it == object.end()) return required ? Fail(std::string(key) + " is missing") : true;
    int value = 0;
    if (!JsonFields::ToInt(*it, value) || value < low || value > high)
      return Fail(std::string(key) + " is " + JsonFields::Excerpt(*it));
    out = value;
    return true;
  }
  // A missing key is no misfit: out keeps the value the caller gave it. A key that is present must
  // hold a real boolean, so 0 or 1 fails.
  bool Bool(const json& object, const char* key, bool& out) {
    if (failed()) return false;
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return Fail(std::string(key) + " is " + JsonFields::Excerpt(*it));
    out = it->get<bool>();
    return true;
  }
  bool Object(const json& value, const char* what) {
    if (failed()) return false;
    return value.is_object() ? true : Fail(std::string(what) + " is " + JsonFields::Excerpt(value));
  }
  // Keeps only the first reason and returns false, so a caller can record and leave in one
  // statement. The text must not be empty, because an empty why_ means nothing has failed.
  bool Fail(const std::string& why) {
    if (why_.empty()) why_ = why;
    return false;
  }
  bool failed() const { return !why_.empty(); }
  // The line for the problem list.
  std::string Problem() const { return std::string(record_) + " left out: " + why_; }

 private:
  const char* record_;
  std::string why_;
};

json LengthJson(const SavedChest& chest) {
  return json{{"day", chest.day},   {"month", chest.month},   {"year", chest.year},
              {"hour", chest.hour}, {"minute", chest.minute}, {"second", chest.second}};
}

json ChestJson(const SavedChest& chest) {
  return json{{"openTime_dt", chest.openTime}, {"duration", LengthJson(chest)}, {"type", chest.type}};
}

bool ReadChest(Reader& reader, const json& value, SavedChest& out) {
  if (!reader.Object(value, "the chest")) return false;
  if (!reader.Int(value, "type", out.type, 0, 5)) return false;
  const auto time = value.find("openTime_dt");
  if (time == value.end() || !time->is_string()) return reader.Fail("the chest's openTime_dt is not a text");
  out.openTime = time->get<std::string>();
  const auto length = value.find("duration");
  if (length == value.end()) return reader.Fail("the chest's duration is missing");
  if (!reader.Object(*length, "the chest's duration")) return false;
  // The parts of the length may be any int, negative ones included; the chain stops at the first
  // that does not fit.
  return reader.Int(*length, "day", out.day, kIntMin, kIntMax) &&
         reader.Int(*length, "month", out.month, kIntMin, kIntMax) &&
         reader.Int(*length, "year", out.year, kIntMin, kIntMax) &&
         reader.Int(*length, "hour", out.hour, kIntMin, kIntMax) &&
         reader.Int(*length, "minute", out.minute, kIntMin, kIntMax) &&
         reader.Int(*length, "second", out.second, kIntMin, kIntMax);
}

bool ReadReward(Reader& reader, const json& value, ChestReward& out) {
  if (!reader.Object(value, "a reward")) return false;
  // Read as an int first, so that the cast only sees 0 to 3.
  int quality = 0;
  if (!reader.Int(value, "quality", quality, 0, 3)) return false;
  out.quality = static_cast<Quality>(quality);
  return reader.Int(value, "type", out.kind, ItemKind::Coin, ItemKind::Halo) &&
         reader.Int(value, "id", out.index, 0, kIntMax) && reader.Int(value, "count", out.count, 0, kIntMax);
}

}  // namespace

json Write(const ChestOpeningRecord& opening) {
  json rewards = json::array();
  for (const ChestReward& reward : opening.rewards)
    rewards.push_back(json{{"quality", static_cast<int>(reward.quality)},
                           {"type", reward.kind},
                           {"id", reward.index},
                           {"count", reward.count}});
  // Flag i belongs to reward i, so both lists keep the same order; ReadOpening refuses them if
  // their lengths differ.
  json handed = json::array();
  for (const bool flag : opening.handed) handed.push_back(flag);
  json out{{"serial", opening.serial},
           {"type", opening.type},
           {"rewards", rewards},
           {"handed", handed},
           {"questionCard", opening.questionCard}};
  if (opening.source) out["source"] = ChestJson(*opening.source);
  return out;
}

json Write(const ChestAwardRecord& award) { return json{{"serial", award.serial}, {"chest", ChestJson(award.chest)}}; }

std::optional<ChestOpeningRecord> ReadOpening(const json& value, std::vector<std::string>& problems) {
  // Null means there is no record, which is not a problem, so no line is added.
  if (value.is_null()) return std::nullopt;
  Reader reader("chestOpening");
  ChestOpeningRecord opening;
  const auto fail = [&]() -> std::optional<ChestOpeningRecord> {
    problems.push_back(reader.Problem());
    return std::nullopt;
  };
  if (!reader.Object(value, "the record") || !reader.Int(value, "serial", opening.serial, 1, chest_serial::kMax) ||
      !reader.Int(value, "type", opening.type, 0, 5) || !reader.Bool(value, "questionCard", opening.questionCard))
    return fail();
  const auto rewards = value.find("rewards");
  if (rewards == value.end() || !rewards->is_array()) {
    reader.Fail("rewards is not a list");
    return fail();
  }
  for (const json& entry : *rewards) {
    ChestReward reward;
    if (!ReadReward(reader, entry, reward)) return fail();
    opening.rewards.push_back(reward);
  }
  // Compared with the rewards already read, so this step has to follow them: three rewards with
  // two flags leave the whole opening out.
  const auto handed = value.find("handed");
  if (handed == value.end() || !handed->is_array() || handed->size() != opening.rewards.size()) {
    reader.Fail("handed is not one flag per reward");
    return fail();
  }
  for (const json& flag : *handed) {
    if (!flag.is_boolean()) {
      reader.Fail("handed holds " + JsonFields::Excerpt(flag));
      return fail();
    }
    opening.handed.push_back(flag.get<bool>());
  }
  // The source is optional: Write leaves the key out when there is none, and a null reads the same
  // way.
  if (const auto source = value.find("source"); source != value.end() && !source->is_null()) {
    SavedChest chest;
    if (!ReadChest(reader, *source, chest)) return fail();
    opening.source = chest;
  }
  return opening;
}

std::optional<ChestAwardRecord> ReadAward(const json& value, std::vector<std::string>& problems) {
  if (value.is_null()) return std::nullopt;
  Reader reader("chestAward");
  ChestAwardRecord award;
  // For a value that is not an object this is end(), but the Object check below fails first and
  // gives the reason.
  const auto chest = value.is_object() ? value.find("chest") : value.end();
  if (!reader.Object(value, "the record") || !reader.Int(value, "serial", award.serial, 1, chest_serial::kMax) ||
      chest == value.end() || !ReadChest(reader, *chest, award.chest)) {
    // Only an absent chest gets here without a reason; the other checks have recorded theirs.
    if (!reader.failed()) reader.Fail("the chest is missing");
    problems.push_back(reader.Problem());
    return std::nullopt;
  }
  return award;
}

}  // namespace chest_records_json
