// What happens to the player's preferences when the disk or the file goes
// wrong: nothing readable is lost, nothing unreadable is overwritten.

#include <sys/stat.h>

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
    SetDeviceClock(std::make_unique<ManualDeviceClock>(DateTime{2026, 3, 5, 14, 22, 1}));
  }
  void TearDown() override {
    SetDeviceClock(nullptr);
    PrefsTest::TearDown();
  }
};

TEST_F(PrefsRecoveryTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
  const char* bad[] = {"{\"Language\": 19", "[1, 2]", "\"just text\"", "", "\xff\xfe{}", "null",
                       "{\"Language\": 19, \"huge\": 1e999}"};
  int copies = 0;
  for (const char* text : bad) {
    WriteAll(path, text);
    logged.clear();
    Preferences prefs(path);
    EXPECT_TRUE(prefs.Entries().empty()) << text;
    ++copies;
    const std::string expected =
        folder + "/prefs.json.corrupt-20260305-142201" + (copies == 1 ? "" : "-" + std::to_string(copies));
    EXPECT_EQ(prefs.SetAsidePath(), expected) << text;
    EXPECT_EQ(ReadAll(expected), text) << "the copy holds the original bytes";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("kept as " + expected), std::string::npos) << logged[0];
    // The store goes on working and writes a fresh file.
    EXPECT_TRUE(prefs.SetInt("FirstEnterGame", 1));
    EXPECT_EQ(Preferences(path).GetInt("FirstEnterGame"), 1);
  }
  EXPECT_EQ(FilesInFolder().size(), std::size(bad) + 1);
}

TEST_F(PrefsRecoveryTest, CrashBeforeRenameLeavesThePreviousFileLoadable) {
  MemoryFileSystem disk;
  {
    Preferences prefs("/data/prefs.json", &disk);
    prefs.SetInt("Language", 19);
    prefs.SetString("ChestDataSaveKey", "{\"slots\":[]}");
  }
  const std::string before = disk.files.at("/data/prefs.json");

  // The temporary is written but the rename never happens (power cut).
  disk.failRenames.insert("/data/prefs.json.tmp");
  Preferences prefs("/data/prefs.json", &disk);
  logged.clear();
  EXPECT_FALSE(prefs.SetInt("Language", 0));
  EXPECT_EQ(disk.files.at("/data/prefs.json"), before);
  EXPECT_EQ(prefs.GetInt("Language"), 0) << "the change lives on in memory";
  EXPECT_TRUE(prefs.HasUnsavedChanges());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("could not save /data/prefs.json"), std::string::npos) << logged[0];
  EXPECT_EQ(Preferences("/data/prefs.json", &disk).GetInt("Language"), 19);

  // Once the disk recovers, the next write carries the kept change.
  disk.failRenames.clear();
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(prefs.HasUnsavedChanges());
  EXPECT_EQ(Preferences("/data/prefs.json", &disk).GetInt("Language"), 0);

  // A failed write of the temporary does not touch the file either.
  disk.failWrites.insert("/data/prefs.json.tmp");
  EXPECT_FALSE(prefs.SetInt("Language", 5));
  EXPECT_EQ(Preferences("/data/prefs.json", &disk).GetInt("Language"), 0);
  EXPECT_EQ(disk.files.count("/data/prefs.json.tmp"), 0u);
}

TEST_F(PrefsRecoveryTest, StaleTemporaryFromACrashIsIgnoredAndReplaced) {
  {
    Preferences prefs(path);
    prefs.SetInt("HasRate", 1);
  }
  WriteAll(path + ".tmp", "{\"HasRate\": 1, \"Langu");  // cut off mid-write
  Preferences prefs(path);
  EXPECT_EQ(prefs.GetInt("HasRate"), 1);
  EXPECT_TRUE(prefs.SetInt("Language", 19));
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"prefs.json"});
  EXPECT_EQ(Preferences(path).GetInt("Language"), 19);
}

TEST_F(PrefsRecoveryTest, FileThatCannotBeMovedAsideIsNeverOverwritten) {
  MemoryFileSystem disk;
  disk.files["/data/prefs.json"] = "{broken";
  disk.failRenames.insert("/data/prefs.json");
  Preferences prefs("/data/prefs.json", &disk);
  EXPECT_TRUE(prefs.SetAsidePath().empty());
  EXPECT_FALSE(prefs.SetInt("Language", 19));
  EXPECT_EQ(prefs.GetInt("Language"), 19);
  EXPECT_EQ(disk.files.at("/data/prefs.json"), "{broken");
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find("kept in memory only"), std::string::npos) << logged[0];
}

TEST_F(PrefsRecoveryTest, AtomicWriteIntoAMissingFolderFailsWithAReason) {
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(RealFileSystem(), folder + "/absent/prefs.json", "{}", error));
  EXPECT_NE(error.find("absent/prefs.json.tmp"), std::string::npos) << error;
  Preferences prefs(folder + "/absent/prefs.json");
  EXPECT_FALSE(prefs.SetInt("x", 1));
  EXPECT_EQ(prefs.GetInt("x"), 1);
}

}  // namespace
}  // namespace engine
