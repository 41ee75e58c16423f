#pragma once
// A slot-row chest as the save file's chest records hold it (the source of
// an opening, the last award), and back.

#include "chests/CChest.h"
#include "data/SaveRecords.h"

namespace chest_record {

SavedChest ToRecord(const CChest& chest);
// False (and `out` untouched) when the record does not make a chest: an
// unknown kind, a moment that does not read, a length out of range.
bool FromRecord(const SavedChest& record, CChest& out);

}  // namespace chest_record
