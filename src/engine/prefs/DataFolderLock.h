#pragma once
// One copy of the game at a time writes a data folder. The copy that starts
// first holds an advisory lock (flock) on "<folder>/.lock" for as long as it
// runs; the kernel lets go of it when the process ends, however it ends, so
// a crash never leaves the folder locked. The file itself stays: removing a
// lock file while another process opens it would let two copies in.

#include <string>

namespace engine {

class DataFolderLock {
 public:
  enum class State {
    Held,         // this process holds the folder
    InUse,        // another process holds it
    Unavailable,  // no lock could be taken at all (Error() says why)
  };

  // Holds nothing.
  DataFolderLock() = default;
  // Tries once, without waiting. The folder must exist.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State GetState() const { return state_; }
  bool Held() const { return state_ == State::Held; }
  // InUse: the process id the holder wrote into the lock file, or 0 when
  // it could not be read.
  long HolderProcess() const { return holder_; }
  const std::string& Error() const { return error_; }

 private:
  void Release();

  int fd_ = -1;
  State state_ = State::Unavailable;
  long holder_ = 0;
  std::string error_ = "no folder given";
};

// Who holds a folder that is in use, as the player reads it: "another copy
// of the game (process 1234)" on the desktop, "another tab of this game" in
// the browser, where every tab reports the same process id.
std::string DescribeOtherDataHolder(long holderProcess);

// Start-up of a process that writes `folder`: takes the lock and keeps it
// in the returned object, which must live as long as the process writes.
// - Held: temporaries left by writers that died mid-save are removed.
// - InUse: the data folder turns read-only for this process (DataReadOnly)
//   and one warning line says so.
// - Unavailable (a read-only disk, a file system without locks): a warning,
//   and writing goes on as without a lock.
DataFolderLock ClaimDataFolder(const std::string& folder);

}  // namespace engine
