/*
 * Implements one file interface twice: with POSIX calls on the disk, and on a map in memory that
 * fails on request. A file is replaced by CreateSynced under a new name, Rename over the target,
 * then SyncFolderOf, so the contents are flushed before the target name points to them. Both
 * versions keep a missing file (NotFound) and a taken name (Exists) apart from real failures,
 * which also set `error`.
 */
#include "engine/prefs/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/prefs/StoreSync.h"

namespace engine {
namespace {

// Reads errno, so it must run before a close or unlink can overwrite it.
std::string Describe(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// "a/b.json" gives "a" and "b.json" gives "."; "/b.json" needs its own case, as substr would give
// an empty name.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// An entry matches a whole path, or a prefix if it ends in '*': "/d/s*" hits "/d/save.tmp-7-1",
// whose numbers a test cannot easily know. A lone "*" hits every path.
bool Hits(const std::set<std::string>& faults, const std::string& path) {
  if (faults.count(path) != 0) return true;
  for (const auto& fault : faults)
    if (!fault.empty() && fault.back() == '*' && path.compare(0, fault.size() - 1, fault, 0, fault.size() - 1) == 0)
      return true;
  return false;
}

class PosixFileSystem final : public FileSystem {
 public:
  ReadStatus Read(const std::string& path, std::string& contents, std::string& error) override {
    // No file of the data folder is reached through a link: one planted
    // there would have the game read, and later replace, a file elsewhere.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) return ReadStatus::NotFound;
      error = errno == ELOOP
                  ? path + " is a symbolic link, which the game does not follow; put the file itself in its place"
                  : Describe("cannot open", path);
      return ReadStatus::Failed;
    }
    // Cleared only once the file is open, so NotFound leaves the caller's text alone. A read that
    // fails midway leaves a part behind, so the text counts only with Ok.
    contents.clear();
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        error = Describe("cannot read", path);
        ::close(fd);
        return ReadStatus::Failed;
      }
      contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
  }

  CreateStatus CreateSynced(const std::string& path, const std::string& contents, std::string& error) override {
    // O_EXCL: two writers never share one file, and a name that is taken
    // (another writer's temporary, or a link) is never truncated. The
    // player's files are theirs alone: readable by no other user.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPlayerFileMode);
    if (fd < 0) {
      if (errno == EEXIST) return CreateStatus::Exists;
      error = Describe("cannot create", path);
      return CreateStatus::Failed;
    }
    // The file is ours alone: on any failure it goes, so no half-written
    // file is left behind.
    const auto fail = [&](const char* what) {
      error = Describe(what, path);
      ::close(fd);
      ::unlink(path.c_str());
      return CreateStatus::Failed;
    };
    std::size_t written = 0;
    while (written < contents.size()) {
      const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
      if (n < 0) {
        if (errno == EINTR) continue;
        return fail("cannot write");
      }
      // write may take fewer bytes than asked: if 4 of 10 are taken, the next round offers the
      // other 6.
      written += static_cast<std::size_t>(n);
    }
    // Without this flush, a crash after the rename could leave the target name on a file whose
    // contents never reached the disk.
    if (::fsync(fd) != 0) return fail("cannot flush");
    // Does not go through fail(), which would close the descriptor a second time. Some file
    // systems report a write error only at this point.
    if (::close(fd) != 0) {
      error = Describe("cannot close", path);
      ::unlink(path.c_str());
      return CreateStatus::Failed;
    }
    return CreateStatus::Ok;
  }

  bool Rename(const std::string& from, const std::string& to, std::string& error) override {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = Describe("cannot rename " + from + " to", to);
    return false;
  }

  bool Exists(const std::string& path) override {
    struct stat info;
    // lstat does not follow links, so even a dangling link counts as a taken name.
    return ::lstat(path.c_str(), &info) == 0;
  }

  void Remove(const std::string& path) override { ::unlink(path.c_str()); }

  void SyncFolderOf(const std::string& path) override {
    NoteStoreChanged();  // where the folder is a copy of the browser's storage, that copy is now behind
    // Flushing the folder lets the rename survive a power cut. Errors are not reported, since the
    // new file is already in place.
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }
};

}  // namespace

FileSystem& RealFileSystem() {
  static PosixFileSystem fileSystem;
  return fileSystem;
}

ReadStatus MemoryFileSystem::Read(const std::string& path, std::string& contents, std::string& error) {
  // Tested before the lookup, so a listed path gives Failed even when no such file exists.
  if (Hits(failReads, path)) {
    error = "cannot read " + path + ": simulated fault";
    return ReadStatus::Failed;
  }
  const auto found = files.find(path);
  if (found == files.end()) return ReadStatus::NotFound;
  contents = found->second;
  return ReadStatus::Ok;
}

CreateStatus MemoryFileSystem::CreateSynced(const std::string& path, const std::string& contents,
                                            std::string& error) {
  // A taken name answers Exists even when a write fault is set for it.
  if (files.count(path) != 0) return CreateStatus::Exists;
  if (Hits(failWrites, path)) {
    error = "cannot write " + path + ": simulated fault";
    return CreateStatus::Failed;
  }
  files[path] = contents;
  return CreateStatus::Ok;
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
  const auto found = files.find(from);
  // Faults are matched against the source, which in an atomic save is the temporary's name and not
  // the target's.
  if (Hits(failRenames, from) || found == files.end()) {
    error = "cannot rename " + from + " to " + to + (found == files.end() ? ": no such file" : ": simulated fault");
    return false;
  }
  // Taking the contents out and erasing before the insert keeps a file that is renamed to itself;
  // erasing last would lose it.
  std::string contents = std::move(found->second);
  files.erase(found);
  files[to] = std::move(contents);
  return true;
}

}  // namespace engine
