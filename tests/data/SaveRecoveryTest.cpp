// Nothing the player owns is lost when the disk or the file goes wrong.

#include "DataTestSupport.h"
#include "engine/prefs/DataReadOnly.h"
#include "engine/prefs/FileSystem.h"

namespace {

using data_testing::DataTest;

// Puts GameData in front of damaged files and failing disks, and checks both what the game holds
// in memory and which bytes stay in the files. The first test works in a real folder, the others
// on an in-memory disk whose faults are set by path. Data is read at the first access after a
// restart or a SetDataDirectory call, so a test can still place a file or a fault between that
// call and the first Coin().
TEST_F(DataTest, UnreadableFileIsKeptAsideAndDefaultsAreUsed) {
  const char* bad[] = {"{\"userData\": {\"coin\": 5", "[]", "\xff\xfe", ""};
  int copy = 0;
  for (const char* text : bad) {
    WriteAll(SavePath(), text);
    Restart();
    logged.clear();
    EXPECT_EQ(GameData::Coin(), 1000) << text;
    ++copy;
    // The time stamp is the same on every pass, so the second to fourth copies are told apart by
    // -2, -3 and -4.
    const std::string kept =
        SavePath() + ".corrupt-20260305-142201" + (copy == 1 ? "" : "-" + std::to_string(copy));
    EXPECT_EQ(GameData::SetAsidePath(), kept);
    EXPECT_EQ(ReadAll(kept), text) << "the copy holds the original bytes";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("kept as " + kept), std::string::npos) << logged[0];
    // A fresh file with the defaults replaces it and loads again.
    GameData::SetCoin(77);
    Restart();
    EXPECT_EQ(GameData::Coin(), 77);
  }
}

class MemoryDiskTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    GameData::SetFileSystem(&disk);
    GameData::SetDataDirectory("/data");
  }
  engine::MemoryFileSystem disk;
  const std::string path = "/data/data.json";
};

TEST_F(MemoryDiskTest, FailedWriteLeavesThePreviousFileLoadable) {
  GameData::SetCoin(500);
  const std::string before = disk.files.at(path);
  for (auto* faults : {&disk.failWrites, &disk.failRenames}) {
    // A save writes a temporary file and then renames it over data.json. The first pass breaks the
    // write, the second the rename, and neither touches the old file.
    faults->insert(path + ".tmp*");
    logged.clear();
    GameData::SetCoin(600);
    EXPECT_EQ(GameData::Coin(), 600) << "the change stays in memory";
    EXPECT_EQ(disk.files.at(path), before);
    EXPECT_EQ(disk.files.size(), 1u) << "no temporary left behind";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("previous file is intact"), std::string::npos) << logged[0];
    faults->clear();

    GameData::SetDataDirectory("/data");  // a new run
    // The 600 never reached the disk, so a new run finds 500 again, which also resets the state
    // for the second pass.
    EXPECT_EQ(GameData::Coin(), 500);
  }
}

TEST_F(MemoryDiskTest, FileThatCannotBeMovedAsideIsNeverOverwritten) {
  disk.files[path] = "{broken";
  // The fault is on the save file's own name, so moving it aside fails while writing a temporary
  // would still work.
  disk.failRenames.insert(path);
  EXPECT_EQ(GameData::Coin(), 1000);
  GameData::SetCoin(5);
  EXPECT_FALSE(GameData::SaveData());
  EXPECT_EQ(disk.files.at(path), "{broken");
  EXPECT_EQ(GameData::Coin(), 5) << "play goes on from memory";
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find("nor moved aside"), std::string::npos) << logged[0];
}

// A failed read says nothing about the contents, which may be good, so the file is neither moved
// nor replaced.
TEST_F(MemoryDiskTest, FileThatCannotBeReadIsLeftAlone) {
  disk.files[path] = R"({"userData":{"coin":4321}})";
  disk.failReads.insert(path);
  EXPECT_EQ(GameData::Coin(), 1000);
  GameData::SetCoin(5);
  EXPECT_EQ(disk.files.at(path), R"({"userData":{"coin":4321}})");
  EXPECT_EQ(disk.files.size(), 1u) << "nothing set aside";
}

TEST_F(MemoryDiskTest, ReadOnlyDataFolderIsNeverWritten) {
  // Another copy of the game holds the folder: this one plays from memory.
  disk.files[path] = R"({"userData":{"coin":4321}})";
  // Read-only stops writing, not reading: the 4321 on the disk is still loaded.
  engine::SetDataReadOnly("another copy of the game is using the data folder /data");
  EXPECT_EQ(GameData::Coin(), 4321);
  GameData::SetCoin(5);
  EXPECT_FALSE(GameData::SaveData());
  EXPECT_EQ(GameData::Coin(), 5);
  EXPECT_TRUE(logged.empty()) << "said once at start-up, not at every save";

  // Nor is an unreadable file set aside, nor a missing one created.
  disk.files[path] = "{broken";
  GameData::SetDataDirectory("/data");
  EXPECT_EQ(GameData::Coin(), 1000);
  GameData::SetDataDirectory("/elsewhere");
  EXPECT_EQ(GameData::Coin(), 1000);
  // Comparing the whole map also rules out a stray copy, a temporary or a new file in /elsewhere.
  EXPECT_EQ(disk.files, (std::map<std::string, std::string>{{path, "{broken"}}));
}

}  // namespace
