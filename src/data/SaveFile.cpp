/*
 * Turns the save text into a Data tree and back, and mends values a readable file got wrong. Read
 * overlays the fields it finds on the Data it is given, so that tree should already hold defaults,
 * such as those DefaultData builds. BringIntoRange then pulls numbers, indices and the name into
 * their bounds, and LinkCatalogue fills in the strikers' quality and maxLv, which the file does
 * not hold. Problems and repairs are gathered as readable lines for the caller; nothing here
 * touches the disk.
 */
#include "data/SaveFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <utility>

#include "core/ShareClass.h"
#include "data/CalendarDay.h"
#include "data/ChestRecordsJson.h"
#include "data/EquipCatalogue.h"
#include "data/FreeRewardJson.h"
#include "data/JsonFields.h"
#include "data/SaturatingInt.h"
#include "data/UserNameText.h"
#include "engine/base/JsonText.h"

namespace SaveFile {
namespace {

using nlohmann::json;

// Sequence turns this count into the owned indices 0 to 20, which are all the avatars the profile
// offers.
constexpr int kDefaultAvatars = 21;
// A new player owns frames 0 to 3 of the profile's 14; 4 to 13 are left to be unlocked for gems.
constexpr int kDefaultFrames = 4;

std::vector<int> Sequence(int count) {
  std::vector<int> list;
  for (int i = 0; i < count; ++i) list.push_back(i);
  return list;
}

// Makes one record per catalogue item, or `fallbackSize` records when the catalogue is empty, so a
// new player still gets full lists. The first `unlocked` records are owned: 2 for the pucks means
// indices 0 and 1. A list shorter than `unlocked` is simply owned whole.
template <class Record>
std::vector<Record> DefaultList(std::size_t catalogueSize, int fallbackSize, std::size_t unlocked) {
  const std::size_t size = catalogueSize > 0 ? catalogueSize : static_cast<std::size_t>(fallbackSize);
  std::vector<Record> list(size);
  for (std::size_t i = 0; i < unlocked && i < size; ++i) list[i].unlock = true;
  return list;
}

// --- Reading

void ReadEquip(JsonFields& fields, const json& entry, const std::string& where, DynamicConfig::Equip& out) {
  fields.Read(entry, "count", where, out.count);
  fields.Read(entry, "unlock", where, out.unlock);
}

// Reads the fields every item has, then the striker's own. Quality and maxLv are not read, since
// they are facts of the catalogue and come from LinkCatalogue.
void ReadStriker(JsonFields& fields, const json& entry, const std::string& where, DynamicConfig::Striker& out) {
  ReadEquip(fields, entry, where, out);
  fields.Read(entry, "level", where, out.level);
  fields.Read(entry, "force", where, out.force);
  fields.Read(entry, "aim", where, out.aim);
  fields.Read(entry, "time", where, out.time);
}

// A list of records replaces the default list whole. A list holding
// anything but objects is the wrong type and keeps the default list.
template <class Record, class ReadEntry>
void ReadRecordList(JsonFields& fields, const json& object, const char* key, std::vector<Record>& out,
                    ReadEntry readEntry) {
  const json* entries = fields.Array(object, key, "equipData");
  if (entries == nullptr) return;
  // All entries are checked before one is read, so a bad entry halfway through cannot leave a mix
  // of saved and default records.
  for (const auto& entry : *entries) {
    if (!entry.is_object()) {
      fields.Note(std::string("equipData.") + key + " should be a list of objects but holds " + entry.type_name() +
                  "; keeping the default list");
      return;
    }
  }
  std::vector<Record> list;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    // Starting from the default record at the same index lets a missing or mistyped field keep
    // that item's default. Entries beyond the default list start from a blank record. With 5
    // defaults and 3 saved entries, 0 to 2 come from the file and 3 and 4 stay as they were.
    Record record = i < out.size() ? out[i] : Record{};
    readEntry(fields, (*entries)[i], std::string("equipData.") + key + "[" + std::to_string(i) + "]", record);
    list.push_back(std::move(record));
  }
  // A file written before the catalogue grew gains the new items as a new
  // player has them.
  for (std::size_t i = list.size(); i < out.size(); ++i) list.push_back(std::move(out[i]));
  out = std::move(list);
}

// --- Ranges

// Brings values into range, noting each change with its old value.
class Ranges {
 public:
  explicit Ranges(std::vector<std::string>& repairs) : repairs_(repairs) {}

  void Clamp(const std::string& where, int& value, int lowest, int highest) {
    // std::clamp is undefined when the upper bound lies below the lower one, so the upper bound is
    // raised first: bounds of 5 and 3 both become 5.
    const int clamped = std::clamp(value, lowest, std::max(lowest, highest));
    // A value already in range leaves no line, so the repairs list names real changes only.
    if (clamped == value) return;
    repairs_.push_back(where + " was " + std::to_string(value) + "; now " + std::to_string(clamped));
    value = clamped;
  }
  void AtLeast(const std::string& where, int& value, int lowest) {
    Clamp(where, value, lowest, std::numeric_limits<int>::max());
  }
  // An index into a list of `size` entries; one outside it becomes 0.
  void Index(const std::string& where, int& value, std::size_t size) {
    // With an empty list no index fits, so even 0 is noted, and the 0 kept is no valid position
    // there.
    if (value >= 0 && static_cast<std::size_t>(value) < size) return;
    repairs_.push_back(where + " was " + std::to_string(value) + ", outside the " + std::to_string(size) +
                       " items; now 0");
    value = 0;
  }
  void Name(const std::string& where, std::string& name) {
    // One comparison with the capped form finds both kinds of change, a name too long and bytes
    // that are not UTF-8. The length of the old name then decides which reason the message gives;
    // a name with both faults is reported as cut.
    std::string kept = UserNameText::Capped(name);
    if (kept == name) return;
    const std::size_t length = UserNameText::Length(name);
    repairs_.push_back(where + " was " + JsonFields::Excerpt(name) + " (" + std::to_string(length) + " characters); " +
                       (length > UserNameText::kMaxLength
                            ? "cut to the first " + std::to_string(UserNameText::kMaxLength)
                            : std::string("bytes that are not UTF-8 are now U+FFFD")));
    name = std::move(kept);
  }

 private:
  std::vector<std::string>& repairs_;
};

// Limits one striker by its catalogue entry, or by zero as the lowest value when `config` is null.
// The level range depends on `unlock`, which is taken as it stands and not corrected here.
void StrikerInRange(Ranges& ranges, const std::string& where, DynamicConfig::Striker& striker,
                    const StaticConfig::Striker* config) {
  ranges.AtLeast(where + ".count", striker.count, 0);
  if (config == nullptr) {
    // No catalogue facts to go by: only what can never be right.
    ranges.AtLeast(where + ".level", striker.level, 0);
    ranges.AtLeast(where + ".force", striker.force, 0);
    ranges.AtLeast(where + ".aim", striker.aim, 0);
    ranges.AtLeast(where + ".time", striker.time, 0);
    return;
  }
  // Level 0 is the locked state; an owned striker can reach one level past
  // MaxLv with cards saved up before the cap.
  if (striker.unlock) {
    // The sum saturates, so a catalogue cap at the int limit cannot wrap to a negative upper
    // bound. With a cap of 10, a saved level of 15 becomes 11 and a saved 0 becomes 1.
    ranges.Clamp(where + ".level", striker.level, 1, saturating::Add(config->MaxLv(), 1));
  } else {
    // Equal bounds force any other level back to 0.
    ranges.Clamp(where + ".level", striker.level, 0, 0);
  }
  // These limits hold for locked strikers too: DefaultData gives them their basic values as well,
  // so a lower saved value is lifted to basic.
  ranges.Clamp(where + ".force", striker.force, config->force.basic, config->force.max);
  ranges.Clamp(where + ".aim", striker.aim, config->aim.basic, config->aim.max);
  ranges.Clamp(where + ".time", striker.time, config->time.basic, config->time.max);
}

// Serves the pucks, boards and halos, whose only number is the count; the strikers' counts are
// checked in StrikerInRange.
template <class Record>
void CountsInRange(Ranges& ranges, const char* key, std::vector<Record>& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    ranges.AtLeast(std::string("equipData.") + key + "[" + std::to_string(i) + "].count", list[i].count, 0);
}

// Only types are checked here. Indices and the name are taken as the file has them until
// BringIntoRange corrects them, which needs the equipment lists to be read first.
void ReadUserInfo(JsonFields& fields, const json& object, UserInfo& out) {
  const std::string where = "userInfo";
  fields.Read(object, "first", where, out.first);
  fields.Read(object, "sound", where, out.sound);
  fields.Read(object, "notification", where, out.notification);
  fields.Read(object, "userName", where, out.userName);
  fields.Read(object, "avatarIndex", where, out.avatarIndex);
  fields.Read(object, "frameIndex", where, out.frameIndex);
  fields.Read(object, "unlockAvatar", where, out.unlockAvatar);
  fields.Read(object, "unlockFrame", where, out.unlockFrame);
  fields.Read(object, "strikerIndex", where, out.strikerIndex);
  fields.Read(object, "puckIndex", where, out.puckIndex);
  fields.Read(object, "boardIndex", where, out.boardIndex);
  fields.Read(object, "haloIndex", where, out.haloIndex);
  // Write leaves this key out while it is false, so a missing key is normal and keeps the value
  // already in `out`.
  fields.Read(object, "freeRenameUsed", where, out.freeRenameUsed);
}

// A balance of the right type is kept even if it makes no sense: a coin value of -5 stays -5 until
// BringIntoRange makes it 0.
void ReadUserData(JsonFields& fields, const json& object, UserData& out) {
  const std::string where = "userData";
  fields.Read(object, "coin", where, out.coin);
  fields.Read(object, "gem", where, out.gem);
  fields.Read(object, "level", where, out.level);
  fields.Read(object, "exp", where, out.exp);
}

// A day that is not one is dropped with a note; the daily reset then starts
// the counter afresh on today.
void ReadDailyChestDays(JsonFields& fields, const json& object, Stats& out) {
  engine::DateTime day;
  fields.Read(object, "dailyChestDay", "stats", out.dailyChestDay);
  // An empty day is let through without a note, as it means that no day is recorded. `day` only
  // receives the parsed result and is not used further.
  if (!out.dailyChestDay.empty() && !calendar_day::Parse(out.dailyChestDay, day)) {
    fields.Note("stats.dailyChestDay should be a day (YYYY-MM-DD) but holds " + JsonFields::Excerpt(out.dailyChestDay));
    out.dailyChestDay.clear();
  }
  const json* days = fields.Object(object, "otherDailyChests", "stats");
  if (days == nullptr) return;
  for (const auto& [key, value] : days->items()) {
    int count = 0;
    // ToInt also accepts a whole float, so 3.0 counts as 3, while 2.5, a text or a negative count
    // drops the entry.
    if (!calendar_day::Parse(key, day) || !JsonFields::ToInt(value, count) || count < 0) {
      fields.Note("stats.otherDailyChests." + key + " should be a day (YYYY-MM-DD) with a count but holds " +
                  JsonFields::Excerpt(value));
      // Only this entry is lost; the other days are still read.
      continue;
    }
    out.otherDailyChests[key] = count;
  }
  calendar_day::KeepBound(out.otherDailyChests);
}

void ReadStats(JsonFields& fields, const json& object, Stats& out) {
  const std::string where = "stats";
  fields.Read(object, "winnings", where, out.winnings);
  fields.Read(object, "played", where, out.played);
  fields.Read(object, "won", where, out.won);
  fields.Read(object, "winStreak", where, out.winStreak);
  fields.Read(object, "bestWinStreak", where, out.bestWinStreak);
  fields.Read(object, "failStreak", where, out.failStreak);
  fields.Read(object, "chestCount", where, out.chestCount);
  fields.Read(object, "dailyChestCount", where, out.dailyChestCount);
  ReadDailyChestDays(fields, object, out);
  fields.Read(object, "rewardADCount", where, out.rewardADCount);
  // A value above 0 means the file was written while a staked match was neither settled nor
  // forfeited, because the fee and the pot are saved together and settling sets the pot back to 0.
  fields.Read(object, "stakeInPlay", where, out.stakeInPlay);
  fields.Read(object, "boughtSlots", where, out.boughtSlots);
}

// Each list is judged by itself, so a damaged puck list falls back to its defaults without costing
// the player the saved strikers.
void ReadEquipData(JsonFields& fields, const json& object, DynamicConfig::EquipData& out) {
  ReadRecordList(fields, object, "strikers", out.strikers, ReadStriker);
  ReadRecordList(fields, object, "pucks", out.pucks, ReadEquip);
  ReadRecordList(fields, object, "boards", out.boards, ReadEquip);
  ReadRecordList(fields, object, "halos", out.halos, ReadEquip);
}

// --- Writing, field for field the mirror of the reading above

json EquipJson(const DynamicConfig::Equip& equip) { return {{"count", equip.count}, {"unlock", equip.unlock}}; }

// Extends the common item object with the striker's fields. The keys must stay the same as in
// ReadStriker, or the value falls back to its default at the next load.
json StrikerJson(const DynamicConfig::Striker& striker) {
  json out = EquipJson(striker);
  out["level"] = striker.level;
  out["force"] = striker.force;
  out["aim"] = striker.aim;
  out["time"] = striker.time;
  return out;
}

template <class Record, class ToJson>
json ListJson(const std::vector<Record>& list, ToJson toJson) {
  // An explicit array makes an empty list come out as [] and not as null, which the reading side
  // would report as a wrong type.
  json out = json::array();
  for (const auto& record : list) out.push_back(toJson(record));
  return out;
}

}  // namespace

// Builds a new player's tree, which also serves as the base that Read lays a file over. An empty
// catalogue is allowed: the lists then take their fallback sizes.
Data DefaultData(const StaticConfig::EquipData& catalogue, const std::string& userName) {
  Data data;
  data.userInfo.userName = userName;
  data.userInfo.unlockAvatar = Sequence(kDefaultAvatars);
  data.userInfo.unlockFrame = Sequence(kDefaultFrames);

  DynamicConfig::EquipData& equip = data.equipData;
  equip.strikers =
      DefaultList<DynamicConfig::Striker>(catalogue.strikers.size(), EquipCatalogue::kStrikers, /*unlocked=*/1);
  equip.pucks = DefaultList<DynamicConfig::Puck>(catalogue.pucks.size(), EquipCatalogue::kPucks, 2);
  equip.boards = DefaultList<DynamicConfig::Board>(catalogue.boards.size(), EquipCatalogue::kBoards, 1);
  equip.halos = DefaultList<DynamicConfig::Halo>(catalogue.halos.size(), EquipCatalogue::kHalos, 1);
  // Bounded by both lists, because the strikers outnumber the catalogue when it is empty; they
  // then keep the values their type starts with.
  for (std::size_t i = 0; i < equip.strikers.size() && i < catalogue.strikers.size(); ++i) {
    equip.strikers[i].force = catalogue.strikers[i].force.basic;
    equip.strikers[i].aim = catalogue.strikers[i].aim.basic;
    equip.strikers[i].time = catalogue.strikers[i].time.basic;
  }
  // Striker 0 is the one unlocked above, and level 0 stands for locked, so it has to start at 1.
  if (!equip.strikers.empty()) equip.strikers[0].level = 1;
  LinkCatalogue(equip, catalogue);
  return data;
}

// Tells two outcomes apart. With `ok` false and `error` set, the text is no usable save and `data`
// is untouched. With `ok` true, `problems` lists what was not taken as written, and the rest has
// been applied. A text of [1] gives "expected an object, found array".
ReadResult Read(const std::string& text, Data& data) {
  ReadResult result;
  engine::JsonText parsed = engine::ParseJsonText(text);
  if (!parsed.ok) {
    result.error = parsed.error;
    return result;
  }
  const json& document = parsed.value;
  // A repeated key is most likely a damaged write's tail appended after what
  // the game wrote: the first value is the game's own, so it is kept and the
  // file counts as repaired (its copy is kept).
  if (!parsed.repeatedKeys.empty()) result.problems.push_back(engine::DescribeRepeatedKeys(parsed.repeatedKeys));
  if (!document.is_object()) {
    result.error = std::string("expected an object, found ") + document.type_name();
    return result;
  }
  result.ok = true;
  // The field reader adds its notes straight to `result.problems`, so `result` has to stay in
  // place while `fields` is in use.
  JsonFields fields(result.problems);
  // A section that is missing or not an object leaves its part of `data` unchanged, and the
  // sections after it are still read.
  if (const json* object = fields.Object(document, "userInfo", "data")) ReadUserInfo(fields, *object, data.userInfo);
  if (const json* object = fields.Object(document, "userData", "data")) ReadUserData(fields, *object, data.userData);
  if (const json* object = fields.Object(document, "equipData", "data"))
    ReadEquipData(fields, *object, data.equipData);
  if (const json* object = fields.Object(document, "stats", "data")) ReadStats(fields, *object, data.stats);
  // Unlike the sections above, the value is passed on whatever its type; the record's own reader
  // judges it and adds to the same problems list. Without the key, `data` keeps what it had.
  if (const auto it = document.find("chestOpening"); it != document.end())
    data.chestOpening = chest_records_json::ReadOpening(*it, result.problems);
  if (const auto it = document.find("chestAward"); it != document.end())
    data.chestAward = chest_records_json::ReadAward(*it, result.problems);
  if (const auto it = document.find("freeReward"); it != document.end())
    data.freeReward = free_reward_json::Read(*it, result.problems);
  return result;
}

// Values are written as they are, with no range check. A key renamed here has to be renamed in the
// matching reader too, and files already saved would then lose that field.
std::string Write(const Data& data) {
  const UserInfo& info = data.userInfo;
  const UserData& user = data.userData;
  const Stats& stats = data.stats;
  const DynamicConfig::EquipData& equip = data.equipData;
  // The JSON library makes a brace list an object only if every element is a pair starting with a
  // string. One element of another shape would turn that whole level into an array, which Read
  // would not accept.
  json root = {
      {"userInfo",
       {{"first", info.first},
        {"sound", info.sound},
        {"notification", info.notification},
        {"userName", info.userName},
        {"avatarIndex", info.avatarIndex},
        {"frameIndex", info.frameIndex},
        {"unlockAvatar", info.unlockAvatar},
        {"unlockFrame", info.unlockFrame},
        {"strikerIndex", info.strikerIndex},
        {"puckIndex", info.puckIndex},
        {"boardIndex", info.boardIndex},
        {"haloIndex", info.haloIndex}}},
      {"userData", {{"coin", user.coin}, {"gem", user.gem}, {"level", user.level}, {"exp", user.exp}}},
      {"equipData",
       {{"strikers", ListJson(equip.strikers, StrikerJson)},
        {"pucks", ListJson(equip.pucks, EquipJson)},
        {"boards", ListJson(equip.boards, EquipJson)},
        {"halos", ListJson(equip.halos, EquipJson)}}},
      {"stats",
       {{"winnings", stats.winnings},
        {"played", stats.played},
        {"won", stats.won},
        {"winStreak", stats.winStreak},
        {"bestWinStreak", stats.bestWinStreak},
        {"failStreak", stats.failStreak},
        {"chestCount", stats.chestCount},
        {"dailyChestCount", stats.dailyChestCount},
        {"dailyChestDay", stats.dailyChestDay},
        {"otherDailyChests", stats.otherDailyChests},
        {"rewardADCount", stats.rewardADCount},
        {"stakeInPlay", stats.stakeInPlay},
        {"boughtSlots", stats.boughtSlots}}},
  };
  // Written once it is true, so a player who never renamed has the file
  // as it always was.
  if (info.freeRenameUsed) root["userInfo"]["freeRenameUsed"] = true;
  // An absent record writes no key at all, and Read treats a missing key as nothing to change.
  if (data.chestOpening) root["chestOpening"] = chest_records_json::Write(*data.chestOpening);
  if (data.chestAward) root["chestAward"] = chest_records_json::Write(*data.chestAward);
  if (data.freeReward) root["freeReward"] = free_reward_json::Write(*data.freeReward);
  // A name typed with broken UTF-8 must not stop the save: such bytes are
  // written as U+FFFD.
  return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Corrects `data` in place and adds one line per change to `repairs`. It belongs after Read, when
// the equipment lists have their final sizes, since the equipped indices are measured against
// them.
void BringIntoRange(Data& data, const StaticConfig::EquipData& catalogue, std::vector<std::string>& repairs) {
  Ranges ranges(repairs);
  DynamicConfig::EquipData& equip = data.equipData;

  UserInfo& info = data.userInfo;
  ranges.Name("userInfo.userName", info.userName);
  ranges.AtLeast("userInfo.avatarIndex", info.avatarIndex, 0);
  ranges.AtLeast("userInfo.frameIndex", info.frameIndex, 0);
  ranges.Index("userInfo.strikerIndex", info.strikerIndex, equip.strikers.size());
  ranges.Index("userInfo.puckIndex", info.puckIndex, equip.pucks.size());
  ranges.Index("userInfo.boardIndex", info.boardIndex, equip.boards.size());
  ranges.Index("userInfo.haloIndex", info.haloIndex, equip.halos.size());

  UserData& user = data.userData;
  ranges.AtLeast("userData.coin", user.coin, 0);
  ranges.AtLeast("userData.gem", user.gem, 0);
  ranges.Clamp("userData.level", user.level, 1, ShareClass::kMaxLevel);
  ranges.AtLeast("userData.exp", user.exp, 0);

  for (std::size_t i = 0; i < equip.strikers.size(); ++i) {
    // Strikers beyond the catalogue's end have no limits to compare with, so they get a null
    // config and are only kept from going negative.
    const StaticConfig::Striker* config = i < catalogue.strikers.size() ? &catalogue.strikers[i] : nullptr;
    StrikerInRange(ranges, "equipData.strikers[" + std::to_string(i) + "]", equip.strikers[i], config);
  }
  CountsInRange(ranges, "pucks", equip.pucks);
  CountsInRange(ranges, "boards", equip.boards);
  CountsInRange(ranges, "halos", equip.halos);

  Stats& stats = data.stats;
  // The pointers lead into `data.stats`, so the loop below corrects the counters themselves. A
  // `won` of -3 becomes 0 with the line "stats.won was -3; now 0".
  const std::pair<const char*, int*> counters[] = {
      {"winnings", &stats.winnings},
      {"played", &stats.played},
      {"won", &stats.won},
      {"winStreak", &stats.winStreak},
      {"bestWinStreak", &stats.bestWinStreak},
      {"failStreak", &stats.failStreak},
      {"chestCount", &stats.chestCount},
      {"dailyChestCount", &stats.dailyChestCount},
      {"rewardADCount", &stats.rewardADCount},
      {"stakeInPlay", &stats.stakeInPlay},
  };
  for (const auto& [key, value] : counters) ranges.AtLeast(std::string("stats.") + key, *value, 0);
}

// Copies the catalogue's facts onto the strikers by index, so the order of both lists has to
// agree. It should run again after Read, because a file can bring more strikers than the defaults
// had, and those start blank.
void LinkCatalogue(DynamicConfig::EquipData& equipData, const StaticConfig::EquipData& catalogue) {
  for (std::size_t i = 0; i < equipData.strikers.size(); ++i) {
    DynamicConfig::Striker& striker = equipData.strikers[i];
    if (i < catalogue.strikers.size()) {
      striker.quality = catalogue.strikers[i].quality;
      striker.maxLv = catalogue.strikers[i].MaxLv();
    } else {
      // A striker the catalogue does not know gets fixed values, so nothing from an earlier link
      // remains on it.
      striker.quality = Quality::Standard;
      striker.maxLv = 0;
    }
  }
}

}  // namespace SaveFile
