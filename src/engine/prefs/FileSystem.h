#pragma once
// The few file operations that safe saving needs, behind an interface so
// tests can make any of them fail (a full disk, a crash before the rename)
// and check that nothing the player owns is lost.

#include <map>
#include <set>
#include <string>

namespace engine {

enum class ReadStatus { Ok, NotFound, Failed };

// Modes of what the game creates in the data folder, as SDL makes its own
// per-user folder: private to the player whichever folder was chosen.
inline constexpr unsigned kPlayerFileMode = 0600;
inline constexpr unsigned kPlayerFolderMode = 0700;
enum class CreateStatus { Ok, Exists, Failed };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Whole-file read; a symbolic link is not followed (Failed). On Failed,
  // error says why.
  virtual ReadStatus Read(const std::string& path, std::string& contents, std::string& error) = 0;
  // Creates `path`, which must not exist yet, writes everything and flushes
  // it to the disk. Exists: something else holds that name and was left as
  // it is. Failed: error says why, and nothing is left at `path`.
  virtual CreateStatus CreateSynced(const std::string& path, const std::string& contents, std::string& error) = 0;
  // Replaces `to` with `from` in one step (POSIX rename).
  virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual void Remove(const std::string& path) = 0;
  // Makes a finished rename in the folder durable; failures only matter on
  // power loss and are not reported.
  virtual void SyncFolderOf(const std::string& path) = 0;
};

// The machine's file system (POSIX calls).
FileSystem& RealFileSystem();

// Files kept in memory: for tests and fuzzing, where a disk is in the way.
class MemoryFileSystem : public FileSystem {
 public:
  ReadStatus Read(const std::string& path, std::string& contents, std::string& error) override;
  CreateStatus CreateSynced(const std::string& path, const std::string& contents, std::string& error) override;
  bool Rename(const std::string& from, const std::string& to, std::string& error) override;
  bool Exists(const std::string& path) override { return files.count(path) != 0; }
  void Remove(const std::string& path) override { files.erase(path); }
  void SyncFolderOf(const std::string&) override {}

  std::map<std::string, std::string> files;
  // Paths whose read, creation or rename (as source) fails, to simulate
  // faults. An entry ending in '*' stands for every path that starts with
  // the rest, such as "/data/prefs.json.tmp*" for all of that file's
  // temporaries, whose names change with every write.
  std::set<std::string> failReads, failWrites, failRenames;
};

}  // namespace engine
