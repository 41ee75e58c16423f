#pragma once
// The save file's record of the last free reward (freeReward) as JSON. The
// record is taken whole or not at all: a value that does not fit leaves it
// out, with one line saying why, since a wrong serial or day could make the
// ladder or the daily pack take in a reward twice or miss one.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "data/SaveRecords.h"

namespace free_reward_json {

nlohmann::json Write(const FreeRewardRecord& reward);
std::optional<FreeRewardRecord> Read(const nlohmann::json& value, std::vector<std::string>& problems);

}  // namespace free_reward_json
