// What happens to the player's preferences when the disk or the file goes
// wrong: nothing readable is lost, nothing unreadable is overwritten.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <utility>

#include "PrefsTestSupport.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"

namespace engine {
namespace {

using testing::PrefsTest;

class PrefsRecoveryTest : public PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    // Freezes the time that goes into the names of kept copies: this moment is written as
    // 20260305-142201.
    SetDeviceClock(std::make_unique<ManualDeviceClock>(DateTime{2026, 3, 5, 14, 22, 1}));
  }
  void TearDown() override {
    // Drops the manual clock, so the frozen time does not leak into tests that run later.
    SetDeviceClock(nullptr);
    PrefsTest::TearDown();
  }
};

// Text that is valid JSON but not an object, such as [1, 2] or null, is treated like broken text.
// Each round overwrites the good file left by the round before, so every text meets a fresh store.
TEST_F(PrefsRecoveryTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
  // The last parses as JSON, but saving it again would overflow the stack.
  const std::string bad[] = {"{\"Language\": 19", "[1, 2]", "\"just text\"", "", "\xff\xfe{}", "null",
                             "{\"Language\": 19, \"huge\": 1e999}",
                             "{\"Language\": 19, \"x\": " + std::string(60000, '[') + std::string(60000, ']') + "}"};
  int copies = 0;
  for (const std::string& text : bad) {
    WriteAll(path, text);
    logged.clear();
    Preferences prefs(path);
    EXPECT_TRUE(prefs.Entries().empty()) << text.substr(0, 40);
    ++copies;
    // The clock stands still, so every copy wants the same name. The first gets it bare and the
    // later ones end in -2, -3 and so on, which keeps earlier copies from being replaced.
    const std::string expected =
        folder + "/prefs.json.corrupt-20260305-142201" + (copies == 1 ? "" : "-" + std::to_string(copies));
    EXPECT_EQ(prefs.SetAsidePath(), expected) << text.substr(0, 40);
    EXPECT_EQ(ReadAll(expected), text) << "the copy holds the original bytes";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("kept as " + expected), std::string::npos) << logged[0];
    // The store goes on working and writes a fresh file.
    EXPECT_TRUE(prefs.SetInt("FirstEnterGame", 1));
    // Read through a second store, so the value must have reached the disk.
    EXPECT_EQ(Preferences(path).GetInt("FirstEnterGame"), 1);
  }
  // Eight copies and the fresh prefs.json make nine files; a stray temporary would raise the
  // count.
  EXPECT_EQ(FilesInFolder().size(), std::size(bad) + 1);
}

TEST_F(PrefsRecoveryTest, ARepeatedKeyKeepsTheFirstValueAndACopyOfTheFile) {
  // The tail a damaged write could leave: the game's own value comes first.
  const std::string text = R"({"Language": 19, "ChestDataSaveKey": "{\"chests\":[]}", "Language": 2})";
  WriteAll(path, text);
  Preferences prefs(path);
  EXPECT_EQ(prefs.GetInt("Language"), 19);
  // A repeated key leaves the file readable, so it stays in place and only a copy is made.
  // SetAsidePath is for files that were moved away, RepairedCopyPath for this case.
  EXPECT_TRUE(prefs.SetAsidePath().empty());
  const std::string copy = folder + "/prefs.json.repaired-20260305-142201";
  EXPECT_EQ(prefs.RepairedCopyPath(), copy);
  EXPECT_EQ(ReadAll(copy), text) << "the copy holds the file byte for byte";
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("repeated key \"Language\" 2 times; the first value is kept"), std::string::npos)
      << logged[0];
  EXPECT_NE(logged[0].find("kept as " + copy), std::string::npos) << logged[0];

  // The save writes one value per key. Without the copy, the dropped Language value of 2 would be
  // gone from the disk after this line.
  EXPECT_TRUE(prefs.SetInt("FirstEnterGame", 1));
  Preferences again(path);
  EXPECT_EQ(again.GetInt("Language"), 19);
  EXPECT_TRUE(again.RepairedCopyPath().empty()) << "the rewritten file reads clean";
  EXPECT_EQ(ReadAll(copy), text);
}

TEST_F(PrefsRecoveryTest, WithoutACopyAFileWithARepeatedKeyIsNeverOverwritten) {
  MemoryFileSystem disk;
  const std::string text = R"({"Language": 19, "Language": 2})";
  disk.files["/data/prefs.json"] = text;
  // A trailing star matches names by their beginning, so this fails the copy whatever its time
  // stamp, and leaves the temporaries of a normal save free to succeed.
  disk.failWrites.insert("/data/prefs.json.repaired*");
  Preferences prefs("/data/prefs.json", &disk);
  EXPECT_EQ(prefs.GetInt("Language"), 19);
  EXPECT_TRUE(prefs.RepairedCopyPath().empty());
  // The copy is the condition for saving: with no copy on disk, a save would destroy the only
  // record of the second value.
  EXPECT_FALSE(prefs.SetInt("Language", 3));
  EXPECT_EQ(prefs.GetInt("Language"), 3) << "the change is kept in memory";
  EXPECT_EQ(disk.files.at("/data/prefs.json"), text);
  // Neither a partial copy nor a temporary may remain beside the original.
  EXPECT_EQ(disk.files.size(), 1u);
}

// A save writes a temporary and then renames it over the file. This test fails each of the two
// steps in turn and looks at what is on the disk and what is in memory.
TEST_F(PrefsRecoveryTest, CrashBeforeRenameLeavesThePreviousFileLoadable) {
  MemoryFileSystem disk;
  {
    Preferences prefs("/data/prefs.json", &disk);
    prefs.SetInt("Language", 19);
    prefs.SetString("ChestDataSaveKey", "{\"slots\":[]}");
  }
  const std::string before = disk.files.at("/data/prefs.json");

  // The temporary is written but the rename never happens (power cut).
  disk.failRenames.insert("/data/prefs.json.tmp*");
  Preferences prefs("/data/prefs.json", &disk);
  // Cleared after loading, so the single line expected below can come only from the failed save.
  logged.clear();
  EXPECT_FALSE(prefs.SetInt("Language", 0));
  EXPECT_EQ(disk.files.at("/data/prefs.json"), before);
  EXPECT_EQ(prefs.GetInt("Language"), 0) << "the change lives on in memory";
  EXPECT_TRUE(prefs.HasUnsavedChanges());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("could not save /data/prefs.json"), std::string::npos) << logged[0];
  // A new store knows only the disk, so it still gets 19 while prefs already answers 0.
  EXPECT_EQ(Preferences("/data/prefs.json", &disk).GetInt("Language"), 19);

  // Once the disk recovers, the next write carries the kept change.
  disk.failRenames.clear();
  // No value changes here: Save retries what the failed attempt left pending, and success clears
  // the unsaved mark.
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(prefs.HasUnsavedChanges());
  EXPECT_EQ(Preferences("/data/prefs.json", &disk).GetInt("Language"), 0);

  // A failed write of the temporary does not touch the file either.
  disk.failWrites.insert("/data/prefs.json.tmp*");
  EXPECT_FALSE(prefs.SetInt("Language", 5));
  EXPECT_EQ(Preferences("/data/prefs.json", &disk).GetInt("Language"), 0);
  EXPECT_EQ(disk.files.size(), 1u) << "no temporary left behind";
}

TEST_F(PrefsRecoveryTest, StaleTemporaryFromACrashIsIgnored) {
  {
    Preferences prefs(path);
    prefs.SetInt("HasRate", 1);
  }
  // Has the shape of a temporary's name, the file's own name followed by .tmp-, a process number
  // and a counter, but belongs to another process.
  const std::string stale = path + ".tmp-4000000-1";
  WriteAll(stale, "{\"HasRate\": 1, \"Langu");  // cut off mid-write
  Preferences prefs(path);
  EXPECT_EQ(prefs.GetInt("HasRate"), 1);
  EXPECT_TRUE(prefs.SetInt("Language", 19));
  EXPECT_EQ(Preferences(path).GetInt("Language"), 19);
  // Loading and saving both leave the fragment alone, even though it lies beside the file being
  // written.
  EXPECT_EQ(ReadAll(stale), "{\"HasRate\": 1, \"Langu") << "not this writer's file";
}

TEST_F(PrefsRecoveryTest, FileThatCannotBeOpenedIsLeftUntouched) {
  // A good file that merely cannot be read this time must survive: moving
  // it aside would lose "FirstEnterGame" and rerun the tutorial.
  const std::string good = "{\"FirstEnterGame\": 1}\n";
  struct Case {
    const char* what;
    bool needsNonRoot;
  } cases[] = {{"a read fault", false}, {"a folder in its place", false}, {"no read permission", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Under root the file would open normally and the expected failure would never come.
    if (c.needsNonRoot && ::geteuid() == 0) continue;  // root reads a file of any mode
    MemoryFileSystem memory;
    FileSystem* disk = &RealFileSystem();
    // The case before may have left a folder here, and remove_all clears either kind.
    std::filesystem::remove_all(path);
    if (std::string(c.what) == "a read fault") {
      memory.files[path] = good;
      // Reads of this path fail although the file exists, which must not be taken for a missing
      // file and answered with an empty store that may save.
      memory.failReads.insert(path);
      disk = &memory;
    } else if (std::string(c.what) == "a folder in its place") {
      std::filesystem::create_directory(path);
      // A file inside shows later that the folder was neither emptied nor replaced.
      WriteAll(path + "/inside", good);
    } else {
      WriteAll(path, good);
      ::chmod(path.c_str(), 0);
    }
    logged.clear();

    Preferences prefs(path, disk);
    EXPECT_TRUE(prefs.SetAsidePath().empty());
    EXPECT_FALSE(prefs.SetInt("Language", 19)) << "nothing is written over it";
    EXPECT_EQ(prefs.GetInt("Language"), 19) << "the change lives on in memory";
    // An explicit Save is refused as well, so the protection does not depend on how the save was
    // asked for.
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    // Loading, SetInt and Save have all met the problem by now, yet only one line is logged.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("cannot read " + path), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("untouched"), std::string::npos) << logged[0];

    if (disk == &memory) {
      // This case never touches the real folder, so the whole in-memory disk is compared: the same
      // single file with the same bytes.
      EXPECT_EQ(memory.files, (std::map<std::string, std::string>{{path, good}}));
      continue;
    }
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"prefs.json"}) << "nothing set aside";
    if (std::filesystem::is_directory(path)) {
      EXPECT_EQ(ReadAll(path + "/inside"), good);
    } else {
      ::chmod(path.c_str(), 0644);
      // The mode was restored just before, since the test itself could not read the file
      // otherwise.
      EXPECT_EQ(ReadAll(path), good);
    }
  }
}

TEST_F(PrefsRecoveryTest, FileThatCannotBeMovedAsideIsNeverOverwritten) {
  MemoryFileSystem disk;
  disk.files["/data/prefs.json"] = "{broken";
  // Without a star this names the file itself, so the step that moves it aside fails.
  disk.failRenames.insert("/data/prefs.json");
  Preferences prefs("/data/prefs.json", &disk);
  EXPECT_TRUE(prefs.SetAsidePath().empty());
  // The broken text could not be moved to another name, so a save would erase the only copy of it.
  EXPECT_FALSE(prefs.SetInt("Language", 19));
  EXPECT_EQ(prefs.GetInt("Language"), 19);
  EXPECT_EQ(disk.files.at("/data/prefs.json"), "{broken");
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find("kept in memory only"), std::string::npos) << logged[0];
}

// The folder is not created on the writer's behalf. The error names the temporary because creating
// it is the first step that fails.
TEST_F(PrefsRecoveryTest, AtomicWriteIntoAMissingFolderFailsWithAReason) {
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(RealFileSystem(), folder + "/absent/prefs.json", "{}", error));
  EXPECT_NE(error.find("absent/prefs.json.tmp"), std::string::npos) << error;
  Preferences prefs(folder + "/absent/prefs.json");
  EXPECT_FALSE(prefs.SetInt("x", 1));
  EXPECT_EQ(prefs.GetInt("x"), 1);
}

// The real disk, with a hook before and after each temporary is created:
// room for another writer to act at the worst moment.
class InterleavedDisk : public FileSystem {
 public:
  ReadStatus Read(const std::string& p, std::string& contents, std::string& error) override {
    return real.Read(p, contents, error);
  }
  CreateStatus CreateSynced(const std::string& p, const std::string& contents, std::string& error) override {
    // std::exchange empties the hook before running it, so it fires once. If it stayed set, it
    // would also occupy each further name the writer tries.
    if (beforeCreate) std::exchange(beforeCreate, {})(p);
    // Noted before the attempt, so names that turn out to be taken are listed too.
    created.push_back(p);
    const CreateStatus status = real.CreateSynced(p, contents, error);
    // At this point the temporary is on disk but not yet renamed, which is the gap another writer
    // can fall into.
    if (afterCreate) std::exchange(afterCreate, {})();
    return status;
  }
  bool Rename(const std::string& from, const std::string& to, std::string& error) override {
    return real.Rename(from, to, error);
  }
  bool Exists(const std::string& p) override { return real.Exists(p); }
  void Remove(const std::string& p) override { real.Remove(p); }
  void SyncFolderOf(const std::string& p) override { real.SyncFolderOf(p); }

  FileSystem& real = RealFileSystem();
  std::function<void(const std::string&)> beforeCreate;
  std::function<void()> afterCreate;
  std::vector<std::string> created;
};

TEST_F(PrefsRecoveryTest, WritersOfOneFileNeverShareATemporary) {
  // A second writer saves the whole file while the first sits between
  // writing its temporary and renaming it: both must succeed, each with
  // its own temporary, and the file must be whole.
  InterleavedDisk disk;
  std::string secondError;
  bool secondSaved = false;
  // The second writer goes straight to the real disk, so its temporary neither triggers the hooks
  // nor appears in disk.created.
  disk.afterCreate = [&] { secondSaved = WriteFileAtomically(RealFileSystem(), path, "{\"b\": 2}", secondError); };
  std::string error;
  EXPECT_TRUE(WriteFileAtomically(disk, path, "{\"a\": 1}", error)) << error;
  EXPECT_TRUE(secondSaved) << secondError;
  // The second writer finishes inside the hook, so the first one's rename comes last and its
  // contents replace {"b": 2}.
  EXPECT_EQ(ReadAll(path), "{\"a\": 1}") << "the later rename wins, whole";
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"prefs.json"});
  ASSERT_EQ(disk.created.size(), 1u);
  // The process number in the name keeps processes apart, and what follows the last dash tells
  // apart the temporaries of one process.
  EXPECT_EQ(disk.created[0].rfind(path + ".tmp-" + std::to_string(::getpid()) + "-", 0), 0u) << disk.created[0];

  // A name that is taken (another writer's temporary) is neither truncated
  // nor removed: the writer takes the next one.
  const std::string foreign = "another writer's half-written bytes";
  std::string taken;
  // Fills the chosen name just before the writer creates it, so the creation has to notice the
  // existing file by itself.
  disk.beforeCreate = [&](const std::string& name) {
    taken = name;
    WriteAll(name, foreign);
  };
  EXPECT_TRUE(WriteFileAtomically(disk, path, "{\"c\": 3}", error)) << error;
  EXPECT_EQ(ReadAll(path), "{\"c\": 3}");
  // One name from the first write, then the occupied name and the one taken instead.
  ASSERT_EQ(disk.created.size(), 3u);
  EXPECT_EQ(disk.created[1], taken);
  EXPECT_NE(disk.created[2], taken);
  EXPECT_EQ(ReadAll(taken), foreign);
}

// A rename that fails after its temporary has gone: another process moved
// it, or a network file system reported an error for a rename it did.
class TemporaryVanishesOnRename : public MemoryFileSystem {
 public:
  bool Rename(const std::string& from, const std::string& to, std::string& error) override {
    // Only renames of temporaries are affected; any other goes through the ordinary in-memory
    // rename.
    if (from.find(".tmp-") == std::string::npos) return MemoryFileSystem::Rename(from, to, error);
    files.erase(from);
    error = "cannot rename " + from + " to " + to + ": no such file";
    return false;
  }
};

// After a failed write the message may call the previous file intact only while the temporary is
// still known not to have replaced it. Once the temporary has vanished, the rename may have
// happened after all, so the message must admit that the new contents could be in place.
TEST_F(PrefsRecoveryTest, FailedWriteSaysTheFileIsIntactOnlyWhenItIs) {
  struct Case {
    const char* what;
    const char* failWrite;
    const char* failRename;
    bool vanish;
    bool intact;
  } cases[] = {
      {"the temporary cannot be written", "/data/prefs.json.tmp*", "", false, true},
      {"the rename fails", "", "/data/prefs.json.tmp*", false, true},
      {"the temporary vanished", "", "", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryVanishesOnRename vanishing;
    MemoryFileSystem plain;
    // Rename is virtual, so the vanishing version also runs through this reference to its base
    // class.
    MemoryFileSystem& disk = c.vanish ? vanishing : plain;
    disk.files["/data/prefs.json"] = "{}";
    // An empty pattern means that this step is not made to fail, and testing the first character
    // skips it.
    if (*c.failWrite) disk.failWrites.insert(c.failWrite);
    if (*c.failRename) disk.failRenames.insert(c.failRename);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(disk, "/data/prefs.json", "{\"a\": 1}", error));
    // Compares two truth values, so the phrase must appear when the file is intact and must be
    // absent when it is not.
    EXPECT_EQ(error.find("previous file is intact") != std::string::npos, c.intact) << error;
    if (!c.intact) {
      EXPECT_NE(error.find("may already hold the new contents"), std::string::npos) << error;
    }
    // Only prefs.json may remain, whether the temporary was never written, was written and then
    // failed to be renamed, or disappeared during the rename.
    EXPECT_EQ(disk.files.size(), 1u) << "no temporary left behind";
  }
}

}  // namespace
}  // namespace engine
