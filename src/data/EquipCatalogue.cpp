/*
 * Turns the EquipConfig document into lists of strikers, pucks, boards and halos. Parse checks the
 * root, then runs ReadList once per kind; ReadList calls ReadEquip for the shared fields and then
 * a per-kind step, which adds the three properties of a striker. Below the root a fault does not
 * stop the reading: the entry goes on with a replacement or default value.
 */
#include "data/EquipCatalogue.h"

#include "data/JsonFields.h"

namespace EquipCatalogue {
namespace {

constexpr int kMaxPoints = 10;

void ReadEquip(JsonFields& fields, const nlohmann::json& entry, const std::string& where, StaticConfig::Equip& out) {
  fields.Read(entry, "name", where, out.name);
  fields.Read(entry, "icon", where, out.icon);
  int quality = 0;
  fields.Read(entry, "quality", where, quality);
  // Checked before the cast, so no number outside the range becomes a Quality: 7 is noted and
  // turns into 0.
  if (quality < 0 || quality > 3) {
    fields.Note(where + ".quality " + std::to_string(quality) + " is not 0 to 3; using Standard");
    quality = 0;
  }
  out.quality = static_cast<Quality>(quality);
}

void ReadProperty(JsonFields& fields, const nlohmann::json& entry, const char* key, const std::string& where,
                  StaticConfig::Property& out) {
  const nlohmann::json* property = fields.Object(entry, key, where);
  if (property == nullptr) {
    // A null result is noted here only when the key is absent; either way the property keeps the
    // values it came with.
    if (!entry.contains(key)) fields.Note(where + " has no " + key);
    return;
  }
  const std::string name = where + "." + key;
  fields.Read(*property, "max", name, out.max);
  fields.Read(*property, "basic", name, out.basic);
  // Points run on a scale of 10; kept there, MaxLv's sums cannot overflow.
  const auto bound = [&](const char* field, int& points) {
    if (points >= 0 && points <= kMaxPoints) return;
    fields.Note(name + "." + field + " " + std::to_string(points) + " is not 0 to " + std::to_string(kMaxPoints) +
                "; using " + std::to_string(points < 0 ? 0 : kMaxPoints));
    points = points < 0 ? 0 : kMaxPoints;
  };
  bound("max", out.max);
  bound("basic", out.basic);
  // Both numbers are within 0 to 10 by now, so this leaves 0 <= basic <= max. With max 4 and basic
  // 12, basic becomes 10 and then 4, with a note for each step.
  if (out.basic > out.max) {
    fields.Note(name + ".basic " + std::to_string(out.basic) + " is above its max " + std::to_string(out.max) +
                "; using the max");
    out.basic = out.max;
  }
}

template <class Entry, class Extra>
std::vector<Entry> ReadList(JsonFields& fields, const nlohmann::json& document, const char* key, Extra extra) {
  std::vector<Entry> list;
  const nlohmann::json* entries = fields.Array(document, key, "EquipConfig");
  if (entries == nullptr) {
    if (!document.contains(key)) fields.Note(std::string("EquipConfig has no list \"") + key + "\"");
    return list;
  }
  for (std::size_t i = 0; i < entries->size(); ++i) {
    // The label grows on the way down, so a note can name the exact spot, such as
    // strikers[4].force.basic.
    const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
    const nlohmann::json& entry = (*entries)[i];
    Entry item;
    if (!entry.is_object()) {
      fields.Note(where + " is not an object; kept as an empty entry");
    } else {
      ReadEquip(fields, entry, where, item);
      extra(fields, entry, where, item);
    }
    // Reached for a malformed element too: if pucks[2] is a string, item 2 is default-built and
    // pucks[3] stays at index 3.
    list.push_back(std::move(item));
  }
  return list;
}

}  // namespace

StaticConfig::EquipData Parse(const nlohmann::json& document, std::vector<std::string>& problems) {
  JsonFields fields(problems);
  StaticConfig::EquipData catalogue;
  if (!document.is_object()) {
    problems.push_back(std::string("EquipConfig should be an object but is ") + document.type_name());
    return catalogue;
  }
  // Generic in its last parameter, so one empty step serves the three kinds that have only the
  // shared fields read.
  const auto nothing = [](JsonFields&, const nlohmann::json&, const std::string&, auto&) {};
  catalogue.strikers = ReadList<StaticConfig::Striker>(
      fields, document, "strikers",
      [](JsonFields& f, const nlohmann::json& entry, const std::string& where, StaticConfig::Striker& striker) {
        ReadProperty(f, entry, "force", where, striker.force);
        ReadProperty(f, entry, "aim", where, striker.aim);
        ReadProperty(f, entry, "time", where, striker.time);
      });
  catalogue.pucks = ReadList<StaticConfig::Puck>(fields, document, "pucks", nothing);
  catalogue.boards = ReadList<StaticConfig::Board>(fields, document, "boards", nothing);
  catalogue.halos = ReadList<StaticConfig::Halo>(fields, document, "halos", nothing);
  return catalogue;
}

}  // namespace EquipCatalogue
