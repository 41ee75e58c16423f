// One copy of the game writes a data folder; a second one on the same
// folder reads it and writes nothing.

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "PrefsTestSupport.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/DataReadOnly.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

class DataFolderTest : public testing::PrefsTest {
 protected:
  void TearDown() override {
    ResetProcessState();
    PrefsTest::TearDown();
  }

  // What a lock taken in a separate process finds: 0 held, 1 in use,
  // 2 unavailable.
  int StateSeenByAnotherProcess() const {
    const pid_t child = ::fork();
    if (child == 0) _exit(static_cast<int>(DataFolderLock(folder).GetState()));
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

constexpr int kHeld = static_cast<int>(DataFolderLock::State::Held);
constexpr int kInUse = static_cast<int>(DataFolderLock::State::InUse);

TEST_F(DataFolderTest, SecondCopyOnAFolderRunsReadOnly) {
  const DataFolderLock first = ClaimDataFolder(folder);
  ASSERT_TRUE(first.Held()) << first.Error();
  EXPECT_FALSE(DataReadOnly());
  EXPECT_TRUE(logged.empty());
  ASSERT_TRUE(Preferences(path).SetInt("FirstEnterGame", 1));
  const std::string before = ReadAll(path);
  WriteAll(folder + "/broken.json", "{broken");

  // The second copy (here: the same process opening the lock again, which
  // the kernel treats as another holder) is told so once and turns read-only.
  const DataFolderLock second = ClaimDataFolder(folder);
  EXPECT_EQ(second.GetState(), DataFolderLock::State::InUse);
  EXPECT_EQ(second.HolderProcess(), ::getpid());
  EXPECT_TRUE(DataReadOnly());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find(folder + " is in use by another copy of the game (process " + std::to_string(::getpid())),
            std::string::npos)
      << logged[0];
  logged.clear();

  // It reads everything and writes nothing: no save, no file set aside.
  Preferences prefs(path);
  EXPECT_EQ(prefs.GetInt("FirstEnterGame"), 1);
  EXPECT_FALSE(prefs.SetInt("Language", 19));
  EXPECT_EQ(prefs.GetInt("Language"), 19) << "kept in memory";
  EXPECT_TRUE(logged.empty()) << "said once, not at every change";
  Preferences broken(folder + "/broken.json");
  EXPECT_TRUE(broken.SetAsidePath().empty());
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(RealFileSystem(), path, "{}", error));
  EXPECT_NE(error.find("another copy of the game"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(ReadAll(folder + "/broken.json"), "{broken");
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{".lock", "broken.json", "prefs.json"}));
}

TEST_F(DataFolderTest, LockHoldsAgainstOtherProcessesUntilItsHolderEnds) {
  {
    const DataFolderLock lock(folder);
    ASSERT_TRUE(lock.Held()) << lock.Error();
    EXPECT_EQ(StateSeenByAnotherProcess(), kInUse);
  }
  EXPECT_EQ(StateSeenByAnotherProcess(), kHeld) << "released with its object";

  // A holder killed outright frees the folder too: nothing stale to clear.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    const DataFolderLock lock(folder);
    const char state = static_cast<char>(lock.GetState());
    if (::write(ready[1], &state, 1) != 1) _exit(1);
    for (;;) ::pause();
  }
  char state = -1;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, kHeld);
  EXPECT_EQ(DataFolderLock(folder).GetState(), DataFolderLock::State::InUse);
  EXPECT_EQ(DataFolderLock(folder).HolderProcess(), holder);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(DataFolderLock(folder).Held());
}

TEST_F(DataFolderTest, HolderRemovesOnlyTheTemporariesOfDeadWriters) {
  struct Entry {
    const char* name;
    bool removed;
  } entries[] = {
      {"prefs.json", false},           {"prefs.json.tmp-4000000-1", true}, {"data.json.tmp-17-30", true},
      {"prefs.json.tmp", false},       {"notes.tmp-1", false},             {"prefs.json.tmp-12-", false},
      {"prefs.json.tmp-x1-2", false},  {".tmp-1-2", false},
  };
  for (const auto& entry : entries) WriteAll(folder + "/" + entry.name, "x");
  std::filesystem::create_directory(folder + "/saves.tmp-1-2");

  {
    // A second copy must not touch them: the holder may be mid-save.
    const DataFolderLock holder(folder);
    ASSERT_TRUE(holder.Held());
    const auto all = FilesInFolder();
    { const DataFolderLock second = ClaimDataFolder(folder); }
    EXPECT_EQ(FilesInFolder(), all);
  }
  ResetProcessState();
  { const DataFolderLock mine = ClaimDataFolder(folder + "/"); }  // the next start on that folder
  std::vector<std::string> kept = {".lock", "saves.tmp-1-2"};
  for (const auto& entry : entries)
    if (!entry.removed) kept.push_back(entry.name);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(FilesInFolder(), kept);
}

TEST_F(DataFolderTest, FolderThatCannotBeLockedIsSaidAndStaysWritable) {
  const DataFolderLock lock = ClaimDataFolder(folder + "/absent");
  EXPECT_EQ(lock.GetState(), DataFolderLock::State::Unavailable);
  EXPECT_FALSE(DataReadOnly());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("cannot open " + folder + "/absent/.lock"), std::string::npos) << logged[0];
}

// What a link or a second name planted in the data folder points at is
// never created, emptied or written by the game.
TEST_F(DataFolderTest, LinksInTheDataFolderAreNotFollowed) {
  const std::string victim = folder + "/victim.txt";
  const std::string absent = folder + "/absent.txt";
  WriteAll(victim, "the player's own notes\n");
  const std::string lockPath = folder + "/.lock";

  for (const std::string& target : {victim, absent}) {
    ASSERT_EQ(::symlink(target.c_str(), lockPath.c_str()), 0);
    logged.clear();
    const DataFolderLock lock = ClaimDataFolder(folder);
    EXPECT_EQ(lock.GetState(), DataFolderLock::State::Unavailable) << target;
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(".lock is a symbolic link"), std::string::npos) << logged[0];
    ::unlink(lockPath.c_str());
  }
  // A hard link shares the file itself: the lock may use it, but not empty it.
  ASSERT_EQ(::link(victim.c_str(), lockPath.c_str()), 0);
  EXPECT_TRUE(ClaimDataFolder(folder).Held());
  ::unlink(lockPath.c_str());

  // Preferences behind a link are neither read nor replaced.
  ASSERT_EQ(::symlink(victim.c_str(), path.c_str()), 0);
  logged.clear();
  Preferences prefs(path);
  EXPECT_TRUE(prefs.Entries().empty());
  EXPECT_FALSE(prefs.SetInt("FirstEnterGame", 1));
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find("is a symbolic link"), std::string::npos) << logged[0];

  EXPECT_EQ(ReadAll(victim), "the player's own notes\n");
  EXPECT_FALSE(std::filesystem::exists(absent));
  EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(DataFolderTest, FilesTheGameCreatesAreReadableByThePlayerAlone) {
  const mode_t previous = ::umask(022);
  const DataFolderLock lock = ClaimDataFolder(folder);
  ASSERT_TRUE(lock.Held());
  ASSERT_TRUE(Preferences(path).SetInt("FirstEnterGame", 1));
  std::string error;
  const std::string copy = FreeStampedName(RealFileSystem(), path, "repaired");
  ASSERT_TRUE(WriteFileAtomically(RealFileSystem(), copy, "{}", error)) << error;
  ::umask(previous);
  for (const std::string& file : {folder + "/.lock", path, copy}) {
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
  }
}

}  // namespace
}  // namespace engine
