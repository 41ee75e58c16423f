/*
 * Exercises the preferences store against a real file: values are set through one store, then a
 * new store on the same path shows what reached the disk. The cases cover round trips, reads of
 * the wrong type, deletion and refused values. The last test turns to the store shared by the
 * whole process, which has to be reset before and after use because it outlives a single test.
 */
#include "engine/prefs/Preferences.h"

#include <climits>

#include "PrefsTestSupport.h"
#include "engine/base/ProcessReset.h"

namespace engine {
namespace {

using testing::PrefsTest;

TEST_F(PrefsTest, EveryTypeSurvivesAReload) {
  const int ints[] = {0, 1, -7, INT_MAX, INT_MIN};
  const float floats[] = {0.1f, -3.5f, 1e-7f, 2.0f, 3.4e38f, 0.0f};
  const std::string strings[] = {"", "03/05/2024 00:00:00", "हिंदी", "quote \" and \\ and \n newline",
                                 R"({"slots":[{"type":5}]})"};
  {
    // The block ends this store before the next one opens, so the values checked below come from
    // the file.
    Preferences prefs(path);
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_TRUE(prefs.SetInt("int" + std::to_string(i), ints[i]));
    for (std::size_t i = 0; i < std::size(floats); ++i) prefs.SetFloat("float" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) prefs.SetString("text" + std::to_string(i), strings[i]);
  }
  Preferences reloaded(path);
  // The fallback 42 is none of the stored numbers, so a lost key cannot pass for a saved one.
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(reloaded.GetInt("int" + std::to_string(i), 42), ints[i]);
  // Compared exactly, not within a tolerance: the text in the file must lead back to the same
  // float, even for 1e-7f and 3.4e38f.
  for (std::size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(reloaded.GetFloat("float" + std::to_string(i), 42.0f), floats[i]) << i;
  for (std::size_t i = 0; i < std::size(strings); ++i)
    EXPECT_EQ(reloaded.GetString("text" + std::to_string(i), "x"), strings[i]);
  EXPECT_TRUE(logged.empty());
  // A person reading the file sees the float as written, not its binary noise.
  EXPECT_NE(ReadAll(path).find("\"float0\": 0.1,"), std::string::npos) << ReadAll(path);
}

TEST_F(PrefsTest, MissingKeyOrOtherTypeGivesTheDefault) {
  // Numbers do not cross types: 5 is no float, and 2.0 is no int although it is whole. 4294967296
  // is 2 to the power 32, too large for an int, so it gives the default instead of wrapping to 0.
  WriteAll(path, R"({"i": 5, "f": 2.5, "whole": 2.0, "s": "5", "b": true, "big": 4294967296, "neg": -1})");
  Preferences prefs(path);
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  } cases[] = {
      {"i", 5, -1.0f, "d"},     {"f", -9, 2.5f, "d"},     {"whole", -9, 2.0f, "d"}, {"s", -9, -1.0f, "5"},
      {"b", -9, -1.0f, "d"},    {"big", -9, -1.0f, "d"},  {"neg", -1, -1.0f, "d"},  {"absent", -9, -1.0f, "d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(prefs.GetInt(c.key, -9), c.asInt) << c.key;
    EXPECT_EQ(prefs.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
    EXPECT_EQ(prefs.GetString(c.key, "d"), c.asString) << c.key;
  }
  // A key counts as present even when each of the three getters falls back to its default for it.
  EXPECT_TRUE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("absent"));
  // Entries of kinds the store never writes are still kept on save.
  prefs.SetInt("i", 6);
  EXPECT_TRUE(Preferences(path).HasKey("b"));
}

TEST_F(PrefsTest, DeletionsAreWrittenAtOnce) {
  {
    Preferences prefs(path);
    prefs.SetInt("FirstEnterGame", 1);
    prefs.SetInt("HasRate", 1);
    prefs.SetString("Language", "19");
    EXPECT_TRUE(prefs.DeleteKey("HasRate"));
    // Deleting a key that was never set counts as success.
    EXPECT_TRUE(prefs.DeleteKey("NeverSet"));
  }
  {
    // Nobody called Save, so a missing "HasRate" here means the deletion itself wrote the file.
    Preferences prefs(path);
    EXPECT_FALSE(prefs.HasKey("HasRate"));
    EXPECT_TRUE(prefs.HasKey("FirstEnterGame"));
    prefs.DeleteAll();
  }
  EXPECT_TRUE(Preferences(path).Entries().empty());
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"prefs.json"}) << "no temporary left behind";
}

TEST_F(PrefsTest, NonFiniteFloatIsRefused) {
  Preferences prefs(path);
  prefs.SetFloat("volume", 0.5f);
  // The refused value leaves the earlier 0.5 in the file and adds one log line.
  EXPECT_FALSE(prefs.SetFloat("volume", std::numeric_limits<float>::infinity()));
  EXPECT_EQ(Preferences(path).GetFloat("volume"), 0.5f);
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(PrefsTest, ProcessStoreIsInMemoryUntilOpenedAndResets) {
  // Another test in the same process may have left the shared store open on a file, so start from
  // the reset state.
  ResetProcessState();
  Prefs().SetInt("FirstInstall", 1);
  EXPECT_FALSE(Prefs().IsPersistent());
  EXPECT_TRUE(FilesInFolder().empty());

  OpenPrefs(path).SetInt("FirstEnterGame", 1);
  // Opening a file replaces what the store held in memory; "FirstInstall" is not carried over.
  EXPECT_FALSE(Prefs().HasKey("FirstInstall"));
  EXPECT_EQ(Preferences(path).GetInt("FirstEnterGame"), 1);

  ResetProcessState();
  EXPECT_FALSE(Prefs().IsPersistent());
  EXPECT_FALSE(Prefs().HasKey("FirstEnterGame"));
}

}  // namespace
}  // namespace engine
