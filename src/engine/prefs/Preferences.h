#pragma once
// Key-value preference storage: small flags, dates and JSON texts the game
// keeps outside its save file ("FirstEnterGame", "Language",
// "ChestDataSaveKey", ...). Backed by one JSON file that every change
// rewrites atomically; without a file (tests) it lives in memory only.
//
// Getters return the given default when the key is missing or holds a value
// of another type. A failed write is logged and the value stays in memory,
// so the next successful write (any Set, or Save) still stores it.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/FileSystem.h"

namespace engine {

class Preferences {
 public:
  // In memory only: nothing is read or written.
  Preferences() = default;
  // Loads `path` now (missing: empty store). A file that was read but holds
  // no preferences is moved aside as "<path>.corrupt-<time>" and the store
  // starts empty. A file that cannot be opened or read at all is left
  // untouched: the store starts empty and writes nothing this run. A key
  // written twice keeps its first value, and the file as it was is copied
  // to "<path>.repaired-<time>" first (no copy: nothing is written this run).
  // fileSystem is not owned; null means the real one.
  explicit Preferences(std::string path, FileSystem* fileSystem = nullptr);

  // --- Reading
  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

  // --- Changing; each writes the file and answers whether that worked.
  // While the file is not written (see above, or DataReadOnly) a change is
  // kept in memory and the answer is false.
  bool SetInt(const std::string& key, int value);
  // Non-finite values have no JSON form and are refused (logged, false).
  bool SetFloat(const std::string& key, float value);
  bool SetString(const std::string& key, const std::string& value);
  bool DeleteKey(const std::string& key);
  bool DeleteAll();
  // Writes the current entries; true when they are on disk (or there is no file).
  bool Save();

  // --- State
  const std::string& Path() const { return path_; }
  bool IsPersistent() const { return !path_.empty(); }
  // Set when the last write failed; cleared by the next successful one.
  bool HasUnsavedChanges() const { return unsaved_; }
  // The name an unreadable file was moved to when loading, or "".
  const std::string& SetAsidePath() const { return setAsidePath_; }
  // Where a copy of a file with repeated keys was kept when loading (only
  // the first value of each key was taken), or "".
  const std::string& RepairedCopyPath() const { return repairedCopyPath_; }
  const nlohmann::json& Entries() const { return entries_; }

 private:
  void Load();
  void KeepRepairedCopy(const std::string& text, const std::vector<std::string>& repeatedKeys);
  bool Store();

  std::string path_;
  FileSystem* fileSystem_ = nullptr;
  nlohmann::json entries_ = nlohmann::json::object();
  std::string setAsidePath_;
  std::string repairedCopyPath_;
  bool unsaved_ = false;
  // False when the file could not be read, or was unreadable and could not
  // be moved aside: writing would replace it, so changes stay in memory for
  // this run.
  bool writable_ = true;
};

// The process-wide store. In memory until the app opens the file; reset to
// a fresh in-memory store by engine::ResetProcessState().
Preferences& Prefs();
// Replaces the process-wide store with one backed by `path`.
Preferences& OpenPrefs(const std::string& path, FileSystem* fileSystem = nullptr);

}  // namespace engine
