/*
 * Copies a slot chest field by field into the flat save record and back. The end moment travels as
 * text through chest_json, and `openTime_ct` is not saved but derived again from `openTime_dt`.
 */
#include "chests/ChestRecord.h"

#include "chests/ChestJson.h"

namespace chest_record {

SavedChest ToRecord(const CChest& chest) {
  SavedChest record;
  record.type = static_cast<int>(chest.type);
  record.openTime = chest_json::FormatMoment(chest.openTime_dt);
  record.day = chest.duration.day;
  record.month = chest.duration.month;
  record.year = chest.duration.year;
  record.hour = chest.duration.hour;
  record.minute = chest.duration.minute;
  record.second = chest.duration.second;
  return record;
}

bool FromRecord(const SavedChest& record, CChest& out) {
  // The same limits as the slot row's own reader.
  if (record.type < 0 || record.type > 5) return false;
  // These fields describe a length, so each is checked alone and not as a calendar date: day 31 of
  // month 2 passes, and the hours may go far beyond 23.
  if (record.day < 1 || record.day > 31 || record.month < 1 || record.month > 12 || record.year < 1 ||
      record.year > 9999 || record.hour < 0 || record.hour > 1000000 || record.minute < 0 || record.minute > 59 ||
      record.second < 0 || record.second > 59)
    return false;
  CChest chest;
  if (!chest_json::ParseMoment(record.openTime, chest.openTime_dt)) return false;
  chest.type = static_cast<ChestType>(record.type);
  chest.duration.day = record.day;
  chest.duration.month = record.month;
  chest.duration.year = record.year;
  chest.duration.hour = record.hour;
  chest.duration.minute = record.minute;
  chest.duration.second = record.second;
  // For the zero moment, a wait not started, `openTime_ct` stays as a new CChest has it.
  if (!(chest.openTime_dt == kZeroDateTime)) chest.openTime_ct = CTime::From(chest.openTime_dt);
  out = chest;
  return true;
}

}  // namespace chest_record
