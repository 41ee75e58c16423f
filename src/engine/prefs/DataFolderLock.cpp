/*
 * Takes an exclusive flock on a folder's lock file and turns the result into what this process may
 * do there. ClaimDataFolder builds the lock, then clears leftover temporaries if it is held, or
 * turns the data read-only if another process has it. The open descriptor is the lock, so it stays
 * open until the object that owns it, possibly after a move, is released. The process id in the
 * file feeds a message and decides nothing.
 */
#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataReadOnly.h"
#include "engine/prefs/FileSystem.h"

namespace engine {
namespace {

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Gives 0 for an empty file, a read error or text without a positive number in front. Reading one
// byte less than the zeroed buffer holds keeps the text terminated for strtol.
long ReadHolder(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  return end != text && pid > 0 ? pid : 0;
}

// For the message a second copy shows; nothing depends on it. Only a plain
// file with no other name is emptied for it: a hard link planted as the
// lock would otherwise truncate the file it shares.
void WriteHolder(int fd) {
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) return;
  const std::string text = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0) return;
  if (::pwrite(fd, text.data(), text.size(), 0) < 0) return;
}

// The name alone does not tell a dead writer's temporary from a live one's, so this must run only
// while the lock is held.
int RemoveDeadWritersTemporaries(const std::string& folder) {
  int removed = 0;
  std::error_code error;
  // The error_code forms end the scan on a folder error instead of throwing.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!IsAtomicWriteTemporary(entry->path().filename().string())) continue;
    std::error_code ignored;
    if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored)) continue;
    if (std::filesystem::remove(entry->path(), ignored)) ++removed;
  }
  return removed;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
  const std::string path = WithSlash(folder) + ".lock";
  bool writable = true;
  // O_NOFOLLOW: a link planted as the lock must not have the game create or
  // write the file it points to.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPlayerFileMode);
  if (fd_ < 0 && (errno == EACCES || errno == EROFS)) {
    // Someone else's lock file, or a read-only disk: a lock on a
    // read-only descriptor still counts.
    writable = false;
    // Without O_CREAT a missing lock file makes this fail too, and the state stays Unavailable.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd_ < 0) {
    error_ = errno == ELOOP ? path + " is a symbolic link, which the game does not follow; remove it"
                            : "cannot open " + path + ": " + std::strerror(errno);
    return;
  }
  int result;
  do {
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK; only a call interrupted by a
    // signal is repeated.
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::Held;
    // The member starts out as "no folder given", so success has to clear it.
    error_.clear();
    if (writable) WriteHolder(fd_);
    return;
  }
  if (errno == EWOULDBLOCK) {
    state_ = State::InUse;
    // Reads through the descriptor, so it has to come before the close below.
    holder_ = ReadHolder(fd_);
    error_ = path + " is locked by another process";
  } else {
    error_ = "cannot lock " + path + ": " + std::strerror(errno);
  }
  ::close(fd_);
  fd_ = -1;
}

DataFolderLock::~DataFolderLock() { Release(); }

// The source is left like a default-constructed lock; with -1 as its descriptor, its destructor
// cannot release the lock that moved here.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Unavailable)),
      holder_(std::exchange(other.holder_, 0)),
      error_(std::exchange(other.error_, "no folder given")) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    // Drops a lock this object already holds, whose descriptor would otherwise leak and keep that
    // folder locked.
    Release();
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::Unavailable);
    holder_ = std::exchange(other.holder_, 0);
    error_ = std::exchange(other.error_, "no folder given");
  }
  return *this;
}

void DataFolderLock::Release() {
  // Closing the only descriptor of the lock releases it.
  if (fd_ >= 0) ::close(fd_);
  // Makes a second call harmless: the old number may by then belong to another open file.
  fd_ = -1;
  state_ = State::Unavailable;
}

DataFolderLock ClaimDataFolder(const std::string& folder) {
  DataFolderLock lock(folder);
  switch (lock.GetState()) {
    case DataFolderLock::State::Held: {
      const int removed = RemoveDeadWritersTemporaries(WithSlash(folder));
      if (removed > 0)
        LogInfo("data folder: removed " + std::to_string(removed) + " temporary file(s) of an unfinished save");
      break;
    }
    case DataFolderLock::State::InUse: {
      const std::string who = DescribeOtherDataHolder(lock.HolderProcess());
      // From here on WriteFileAtomically and SetAsideUnreadable refuse to write in this process.
      SetDataReadOnly(who + " is using the data folder " + folder);
      LogWarning("data folder: " + folder + " is in use by " + who +
                 "; this copy saves nothing, so what you do in it is lost when it closes");
      break;
    }
    case DataFolderLock::State::Unavailable:
      LogWarning("data folder: " + lock.Error() +
                 "; saving goes on, but a second copy of the game on this folder would not be noticed");
      break;
  }
  return lock;
}

}  // namespace engine
