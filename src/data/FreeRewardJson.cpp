/*
 * Converts the record of the last free reward to JSON and back. Read passes the value to Misfit,
 * which fills a local record field by field and stops at the first value that does not fit; Read
 * then returns the whole record or none. Write checks nothing.
 */
#include "data/FreeRewardJson.h"

#include <limits>

#include "data/JsonFields.h"
#include "engine/time/DeviceClock.h"

namespace free_reward_json {
namespace {

using nlohmann::json;

constexpr int kIntMax = std::numeric_limits<int>::max();

// The reason the record does not fit, or "" when it does.
std::string Misfit(const json& value, FreeRewardRecord& out) {
  if (!value.is_object()) return "the record is " + JsonFields::Excerpt(value);
  struct Count {
    const char* key;
    int* field;
    int lowest;
  };
  // The serial starts at 1 because GrantFreeReward returns 0 for a refused reward; coins or gems
  // may be 0.
  const Count counts[] = {{"serial", &out.serial, 1}, {"coins", &out.coins, 0}, {"gems", &out.gems, 0}};
  for (const Count& count : counts) {
    const auto it = value.find(count.key);
    if (it == value.end()) return std::string(count.key) + " is missing";
    int number = 0;
    if (!JsonFields::ToInt(*it, number) || number < count.lowest || number > kIntMax)
      return std::string(count.key) + " is " + JsonFields::Excerpt(*it);
    *count.field = number;
  }
  const auto source = value.find("source");
  if (source == value.end() || !source->is_string() || source->get<std::string>().empty())
    return "source is " + (source == value.end() ? std::string("missing") : JsonFields::Excerpt(*source));
  out.source = source->get<std::string>();
  const auto time = value.find("time");
  engine::DateTime moment;
  if (time == value.end() || !time->is_string() || !engine::DateTime::ParseIso(time->get<std::string>(), moment))
    return "time is " + (time == value.end() ? std::string("missing") : JsonFields::Excerpt(*time));
  // Formatted again from the parsed moment, rather than copied from the text that was read.
  out.time = moment.ToIso();
  return "";
}

}  // namespace

json Write(const FreeRewardRecord& reward) {
  return json{{"serial", reward.serial},
              {"source", reward.source},
              {"time", reward.time},
              {"coins", reward.coins},
              {"gems", reward.gems}};
}

std::optional<FreeRewardRecord> Read(const json& value, std::vector<std::string>& problems) {
  // A null gives no record and, unlike a misfit, adds no line.
  if (value.is_null()) return std::nullopt;
  FreeRewardRecord reward;
  // After a misfit the record may be half filled, so it is dropped. A valid serial without coins
  // gives "freeReward left out: coins is missing".
  if (const std::string why = Misfit(value, reward); !why.empty()) {
    problems.push_back("freeReward left out: " + why);
    return std::nullopt;
  }
  return reward;
}

}  // namespace free_reward_json
