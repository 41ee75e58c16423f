#pragma once
// The save file's chest records (the opening in progress, the last award)
// as JSON. A record is taken whole or not at all: one value that does not
// fit (a wrong type, a kind that does not exist, flags that do not match
// the rewards, a serial the game never writes) leaves the record out, with
// one line saying why, since half an opening could hand out the wrong
// things and an award under a serial that cannot be trusted could be
// handed to the slot row a second time.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "data/SaveRecords.h"

namespace chest_records_json {

nlohmann::json Write(const ChestOpeningRecord& opening);
nlohmann::json Write(const ChestAwardRecord& award);

std::optional<ChestOpeningRecord> ReadOpening(const nlohmann::json& value, std::vector<std::string>& problems);
std::optional<ChestAwardRecord> ReadAward(const nlohmann::json& value, std::vector<std::string>& problems);

}  // namespace chest_records_json
