#pragma once
// One localisation table: a flat JSON object of key → text. Several tables
// merge into one map; a key defined twice keeps its first text.

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

// Adds the document's texts to `table`; every entry that is not a text, and
// a document that is not an object, is logged under `resource` and skipped.
void MergeLanguageTable(const nlohmann::json& document, const std::string& resource,
                        std::map<std::string, std::string>& table);
