/*
 * Reads typed fields out of parsed JSON while tolerating bad input. Each Read looks its key up
 * through Member and leaves the caller's value alone when the key is absent, so the caller sets
 * defaults beforehand. A value of the wrong type also keeps the default, but adds a sentence to
 * problems_, the list these methods share. Object and Array follow the same pattern for nested
 * values and return a pointer instead of filling one in.
 */
#include "data/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Null means the key is absent or the parent is no object. A key holding JSON null is still found,
// and is then reported as a wrong type.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// A whole number outside the int range, as the nearest int limit.
bool NearestInt(const nlohmann::json& value, int& out) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // Meant for values ToInt has refused, so an unsigned number here is above the int maximum. It
  // must be tested before is_number_integer, which is also true for unsigned values: a huge one
  // read as int64 could turn negative and land on the wrong limit.
  if (value.is_number_unsigned()) {
    out = kMax;
    return true;
  }
  if (value.is_number_integer()) {
    out = value.get<std::int64_t>() < 0 ? kMin : kMax;
    return true;
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number) || number != std::floor(number)) return false;
    out = number < 0 ? kMin : kMax;
    return true;
  }
  return false;
}

}  // namespace

// Accepts whole numbers in int range, including floats such as 3.0; 2.5 is refused. On failure out
// is untouched.
bool JsonFields::ToInt(const nlohmann::json& value, int& out) {
  constexpr auto kMin = static_cast<double>(std::numeric_limits<int>::min());
  constexpr auto kMax = static_cast<double>(std::numeric_limits<int>::max());
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(number);
    return true;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(number);
    return true;
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // The range is checked before the cast, because converting a double outside the int range is
    // undefined behaviour.
    if (!std::isfinite(number) || number != std::floor(number) || number < kMin || number > kMax) return false;
    out = static_cast<int>(number);
    return true;
  }
  return false;
}

std::string JsonFields::Excerpt(const nlohmann::json& value) {
  constexpr std::size_t kLongest = 40;
  // With the replace handler, invalid UTF-8 in a string is substituted; the default handler would
  // throw.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() <= kLongest) return text;
  // The cut moves back to the start of a UTF-8 character. If a three-byte character begins at byte
  // 39, byte 40 is a continuation byte, so the cut becomes 39 and the character is dropped whole.
  std::size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "…";
}

void JsonFields::WrongType(const std::string& where, const char* key, const char* expected,
                           const nlohmann::json& value) {
  // Stays empty for true, false and null, which read well without a noun: "but is true".
  std::string found;
  if (value.is_string()) {
    found = "the text ";
  } else if (value.is_number()) {
    found = "the number ";
  } else if (value.is_object()) {
    found = "the object ";
  } else if (value.is_array()) {
    found = "the list ";
  }
  problems_.push_back(where + "." + key + " should be " + expected + " but is " + found + Excerpt(value) +
                      "; keeping the default");
}

void JsonFields::Read(const nlohmann::json& object, const char* key, const std::string& where, int& out) {
  const nlohmann::json* value = Member(object, key);
  if (value == nullptr) return;
  if (ToInt(*value, out)) return;
  // Tried only after ToInt fails, so a whole number that is too large is clamped and reported
  // rather than lost: 3000000000 becomes 2147483647. Fractions and other types fall through to
  // WrongType.
  if (NearestInt(*value, out)) {
    problems_.push_back(where + "." + key + " was " + Excerpt(*value) +
                        ", more than a whole number can hold here; now " + std::to_string(out));
    return;
  }
  WrongType(where, key, "a whole number", *value);
}

void JsonFields::Read(const nlohmann::json& object, const char* key, const std::string& where, bool& out) {
  const nlohmann::json* value = Member(object, key);
  if (value == nullptr) return;
  if (value->is_boolean()) {
    out = value->get<bool>();
  } else {
    WrongType(where, key, "true or false", *value);
  }
}

void JsonFields::Read(const nlohmann::json& object, const char* key, const std::string& where, std::string& out) {
  const nlohmann::json* value = Member(object, key);
  if (value == nullptr) return;
  if (value->is_string()) {
    out = value->get<std::string>();
  } else {
    WrongType(where, key, "a text", *value);
  }
}

void JsonFields::Read(const nlohmann::json& object, const char* key, const std::string& where,
                      std::vector<int>& out) {
  const nlohmann::json* value = Member(object, key);
  if (value == nullptr) return;
  // Gathered aside so the list is taken whole or not at all. One bad entry keeps the caller's
  // list, and an entry outside the int range counts as bad here instead of being clamped.
  std::vector<int> numbers;
  bool good = value->is_array();
  if (good) {
    for (const auto& entry : *value) {
      int number = 0;
      if (!ToInt(entry, number)) {
        good = false;
        break;
      }
      numbers.push_back(number);
    }
  }
  if (good) {
    out = std::move(numbers);
  } else {
    WrongType(where, key, "a list of whole numbers", *value);
  }
}

// The pointer leads into the caller's document and is valid only as long as that is. Null covers
// both an absent key and a wrong type, but just the latter is reported.
const nlohmann::json* JsonFields::Object(const nlohmann::json& object, const char* key, const std::string& where) {
  const nlohmann::json* value = Member(object, key);
  if (value == nullptr) return nullptr;
  if (value->is_object()) return value;
  WrongType(where, key, "an object", *value);
  return nullptr;
}

const nlohmann::json* JsonFields::Array(const nlohmann::json& object, const char* key, const std::string& where) {
  const nlohmann::json* value = Member(object, key);
  if (value == nullptr) return nullptr;
  // Only the list itself is checked; the types of its entries are left to the caller.
  if (value->is_array()) return value;
  WrongType(where, key, "a list", *value);
  return nullptr;
}
