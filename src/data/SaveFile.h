#pragma once
// The save file's text (data.json): the default tree, the reading rules and
// the compact output. No file access here: GameData does the disk, the
// fuzz target drives these directly.

#include <string>
#include <vector>

#include "data/SaveRecords.h"
#include "data/StaticConfig.h"

namespace SaveFile {

// A complete new tree: default profile under `userName`, one owned striker
// (0, level 1), puck sets 0 and 1, board 0 and halo 0, every striker with
// its catalogue basic points. Without a catalogue the lists still get the
// usual lengths, with zero points.
Data DefaultData(const StaticConfig::EquipData& catalogue, const std::string& userName);

struct ReadResult {
  bool ok = false;    // false: not a save file at all (nothing was changed)
  std::string error;  // why not ok
  // Present values that could not be taken as they stood, one line each
  // naming the key and the old value: a wrong type keeps its default, a
  // number beyond the int range becomes the nearest limit.
  std::vector<std::string> problems;
};

// Applies the file's values onto `data`, which holds the defaults: each
// present value replaces its default, a present list replaces the default
// list whole (entry i of a record list starts from default entry i when
// there is one), and keys the schema does not name are ignored. An
// equipment list shorter than the default one is completed with the
// default entries, so items added to the catalogue since the file was
// written appear as a new player has them. A text nested deeper than
// kMaxJsonDepth is no save file; a key written twice keeps its first value,
// and the repeat is one of the problems.
ReadResult Read(const std::string& text, Data& data);

// Brings every value of a read tree into its valid range, adding one line
// per change (key, old value, new value) to `repairs`: balances, exp and
// counters at least 0, the level 1 to 99, selected items inside their
// lists, each striker's level and points within its catalogue entry (level
// 0 exactly while locked), and the user name at most
// UserNameText::kMaxLength characters. A tree already in range is left as
// it is.
void BringIntoRange(Data& data, const StaticConfig::EquipData& catalogue, std::vector<std::string>& repairs);

// One line of compact UTF-8 JSON.
std::string Write(const Data& data);

// Copies each striker's catalogue facts (quality, top level) into its save
// record; entries beyond the catalogue get none.
void LinkCatalogue(DynamicConfig::EquipData& equipData, const StaticConfig::EquipData& catalogue);

}  // namespace SaveFile
