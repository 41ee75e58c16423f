/*
 * Holds the preferences as one JSON object in memory and rewrites the whole backing file after a
 * change. The constructor loads the file once, and loading settles whether this store may write:
 * writable_ is cleared where a write could destroy text that has no copy, and nothing sets it
 * again. Getters look only at entries_. Setters change entries_ first and then go through Store,
 * so after a failed write memory is ahead of the file.
 */
#include "engine/prefs/Preferences.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataReadOnly.h"
#include "engine/prefs/PrefsFormat.h"
#include "engine/base/ShortestNumber.h"

namespace engine {

Preferences::Preferences(std::string path, FileSystem* fileSystem)
    : path_(std::move(path)), fileSystem_(fileSystem != nullptr ? fileSystem : &RealFileSystem()) {
  Load();
}

void Preferences::Load() {
  std::string text;
  std::string error;
  const ReadStatus status = fileSystem_->Read(path_, text, error);
  if (status == ReadStatus::NotFound) return;
  if (status == ReadStatus::Failed) {
    // Only opening or reading failed (permissions, a folder in its place,
    // a disk error): the file may be perfectly good, so it stays as it is
    // and nothing is written over it.
    writable_ = false;
    LogError("preferences: " + error +
             "; leaving the file untouched and keeping changes in memory only until the next start");
    return;
  }
  ParsedPrefs parsed = ParsePrefs(text);
  if (parsed.ok) {
    entries_ = std::move(parsed.entries);
    // The first values are already in entries_ and stay readable even if no copy can be kept; only
    // writing is then given up.
    if (!parsed.repeatedKeys.empty()) KeepRepairedCopy(text, parsed.repeatedKeys);
    return;
  }
  // An empty name means the move failed. After a successful one path_ is free, and the next change
  // writes a new file there.
  setAsidePath_ = SetAsideUnreadable(*fileSystem_, path_, error);
  if (setAsidePath_.empty()) {
    writable_ = false;
    LogError("preferences: " + path_ + " cannot be read (" + parsed.error + ") nor moved aside (" + error +
             "); changes are kept in memory only until the next start");
    return;
  }
  LogWarning("preferences: " + path_ + " cannot be read (" + parsed.error + "); kept as " + setAsidePath_ +
             ", starting with no preferences");
}

void Preferences::KeepRepairedCopy(const std::string& text, const std::vector<std::string>& repeatedKeys) {
  const std::string what = DescribeRepeatedKeys(repeatedKeys);
  std::string error;
  // An empty name stands for having no copy, whether from read-only data or a failed write, so one
  // test below covers both.
  std::string copy = DataReadOnly() ? std::string() : FreeStampedName(*fileSystem_, path_, "repaired");
  if (!copy.empty() && !WriteFileAtomically(*fileSystem_, copy, text, error)) copy.clear();
  if (DataReadOnly()) error = DataReadOnlyReason();
  if (copy.empty()) {
    // Rewriting would lose the values that were not taken; the file stays
    // as it is until a copy can be kept.
    writable_ = false;
    LogError("preferences: " + path_ + " has " + what + "; no copy of it can be kept (" + error +
             "), so changes are kept in memory only until the next start");
    return;
  }
  repairedCopyPath_ = copy;
  LogWarning("preferences: " + path_ + " has " + what + "; the file as it was is kept as " + copy);
}

bool Preferences::HasKey(const std::string& key) const { return entries_.contains(key); }

int Preferences::GetInt(const std::string& key, int defaultValue) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return defaultValue;
  // The JSON parser stores a non-negative integer as unsigned, while SetInt stores a signed one: 5
  // takes this branch after SetInt and the other after a reload. is_number_integer is true for
  // both kinds, hence the second test. 3000000000 fails the range check and gives the default
  // instead of wrapping.
  if (found->is_number_integer() && !found->is_number_unsigned()) {
    const auto value = found->get<std::int64_t>();
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
      return static_cast<int>(value);
  } else if (found->is_number_unsigned()) {
    const auto value = found->get<std::uint64_t>();
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(value);
  }
  return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  const auto found = entries_.find(key);
  // A whole number in the file gives the default: 2 is refused, but SetFloat(2.0f) is written as
  // 2.0 and reads back.
  if (found == entries_.end() || !found->is_number_float()) return defaultValue;
  return static_cast<float>(found->get<double>());
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto found = entries_.find(key);
  if (found == entries_.end() || !found->is_string()) return defaultValue;
  return found->get<std::string>();
}

bool Preferences::SetInt(const std::string& key, int value) {
  entries_[key] = value;
  return Store();
}

bool Preferences::SetFloat(const std::string& key, float value) {
  // Checked before entries_ is touched, so a refusal leaves the key's earlier value in place.
  if (!std::isfinite(value)) {
    LogError("preferences: refusing to store a non-finite number under '" + key + "'");
    return false;
  }
  // JSON numbers are doubles; widening 0.1f directly would show as
  // 0.10000000149011612 in the file. The float's shortest text, read as a
  // double, prints as 0.1 and still narrows back to the same float.
  entries_[key] = std::strtod(ShortestText(value).c_str(), nullptr);
  return Store();
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
  entries_[key] = value;
  return Store();
}

bool Preferences::DeleteKey(const std::string& key) {
  if (entries_.erase(key) == 0) return true;
  return Store();
}

bool Preferences::DeleteAll() {
  // An empty object, not null: erasing by key throws on a null value.
  entries_ = nlohmann::json::object();
  return Store();
}

bool Preferences::Save() { return Store(); }

bool Preferences::Store() {
  // Must come first: a default-constructed store has a null fileSystem_.
  if (!IsPersistent()) return true;
  if (!writable_ || DataReadOnly()) {
    unsaved_ = true;
    return false;
  }
  std::string error;
  if (!WriteFileAtomically(*fileSystem_, path_, SerializePrefs(entries_), error)) {
    unsaved_ = true;
    LogError("preferences: could not save " + path_ + " (" + error + "); the change is kept in memory");
    return false;
  }
  // All of entries_ was written, so changes left from earlier failed writes are stored too.
  unsaved_ = false;
  return true;
}

}  // namespace engine
