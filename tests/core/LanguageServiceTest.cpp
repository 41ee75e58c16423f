/*
 * Checks how texts are found, filled in and shown in the player's language, against small tables
 * written to a temporary folder. The fixture builds that folder, collects every log line and
 * counts language-change events, so a test can check what was reported as well as what was
 * returned. Most tests write their JSON first and then call UseTables, which makes the service
 * start over from those files, the stored preference and the device's locale. The label tests
 * build nodes on top of the same fixture. The last test leaves the temporary folder aside and
 * compares the shipped English and Hindi tables.
 */
#include "core/LanguageService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/LanguageText.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/prefs/Preferences.h"
#include "../support/ScopedEnv.h"

namespace {

using test_support::ScopedEnv;

// A device whose only locale setting is LANG.
struct DeviceLocale {
  explicit DeviceLocale(const char* lang) : lang_("LANG", lang) {}
  // LC_ALL and LC_MESSAGES outrank LANG in POSIX locale lookup, and gettext's LANGUAGE does too,
  // so a value set on the machine running the tests could hide the one given here.
  ScopedEnv all_{"LC_ALL", nullptr}, messages_{"LC_MESSAGES", nullptr}, language_{"LANGUAGE", nullptr};
  ScopedEnv lang_;
};

class LanguageServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The language, the preferences and the listeners are shared by the whole process, so the
    // reset has to come before this test's own listener is added below.
    engine::ResetProcessState();
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the path, so TearDown has to delete it.
    root_ = std::filesystem::temp_directory_path() / ("lang-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Localization" / "English");
    std::filesystem::create_directories(root_ / "Localization" / "Hindi");
    // With ids 0 and 19 an id cannot be mistaken for a place in the list: choosing Hindi must
    // store 19, not 1.
    Write("LocalizationConfig.json", R"({"languages": [
      {"id": 0, "name": "English", "folder": "English", "files": ["Localization/English"]},
      {"id": 19, "name": "Hindi", "folder": "Hindi", "files": ["Localization/Hindi"]}]})");
    previousSink_ = engine::SetLogSink([this](engine::LogLevel, const std::string& m) { logged_.push_back(m); });
    EventManager::StartListening(LanguageService::kLanguageChange, EventCallback<>(this, "count", [this] { ++changes_; }));
  }
  void TearDown() override {
    // The sink writes to logged_ through this, so the former one goes back before the fixture is
    // destroyed.
    engine::SetLogSink(previousSink_);
    std::filesystem::remove_all(root_);
    engine::ResetProcessState();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next line runs. It creates files but no folders, so the parent has to be one made in SetUp.
  void Write(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }
  void UseTables() { LanguageService::SetAssetsDirectory(root_.string()); }
  // Counts log lines, not occurrences: a line that holds the part twice adds one.
  int Mentions(const std::string& part) const {
    int mentions = 0;
    for (const auto& m : logged_) mentions += m.find(part) != std::string::npos;
    return mentions;
  }

  std::filesystem::path root_;
  std::vector<std::string> logged_;
  engine::LogSink previousSink_;
  int changes_ = 0;
  // As a member it is in place before SetUp and lasts past TearDown, so a test runs on an English
  // device unless it lays another DeviceLocale over this one.
  DeviceLocale english_{"en_US.UTF-8"};
};

TEST_F(LanguageServiceTest, MergesTheMainTableWithEachScreensTable) {
  Write("Localization/English.json", R"({"Coins": "Coins", "Gems": "Gems"})");
  Write("Localization/English/Table.json", R"({"Foul": "Foul!", "Coins": "Money"})");
  Write("Localization/English/Practice.json", R"({"Player {0} wins this game!": "Player {0} wins this game!"})");
  UseTables();

  EXPECT_EQ(LanguageService::GetStringByKey("Foul"), "Foul!");
  // The lookup uses the key with its {0} still in it; the 2 is put into the text that was found.
  EXPECT_EQ(LanguageService::GetStringByKey("Player {0} wins this game!", 2), "Player 2 wins this game!");
  // The main table wins a clash, and the clash is reported.
  EXPECT_EQ(LanguageService::GetStringByKey("Coins"), "Coins");
  // The report names the key and then the text that lost, here the one from Table.json.
  EXPECT_EQ(Mentions("Duplicate string : Coins Money"), 1);
}

TEST_F(LanguageServiceTest, AMissingKeyShowsEnglishOrElseItselfLoggedOnce) {
  Write("Localization/English.json", R"({"Prize": "Prize"})");
  // Cut off after the colon, so it does not parse; the lookups below must still work.
  Write("Localization/English/Broken.json", R"({"Half": )");
  Write("Localization/Hindi/Table.json", R"({"Foul": "फ़ाउल!"})");
  UseTables();
  EXPECT_EQ(LanguageService::GetStringByKey("Nowhere"), "Nowhere");
  EXPECT_EQ(LanguageService::GetStringByKey("Nowhere"), "Nowhere");
  EXPECT_EQ(Mentions("\"Nowhere\""), 1);

  // Hindi has Foul but not Prize, so the first lookup below stays in Hindi and the next two fall
  // back to English.
  LanguageService::SetCurrentLanguage(LanguageService::kHindi);
  EXPECT_EQ(LanguageService::GetStringByKey("Foul"), "फ़ाउल!");
  EXPECT_EQ(LanguageService::GetStringByKey("Prize"), "Prize");
  EXPECT_EQ(LanguageService::GetStringByKey("Prize"), "Prize");
  // The English text equals its key here, so only this line shows that the English table was used
  // and not the key itself.
  EXPECT_EQ(Mentions("\"Prize\"; showing the English one"), 1);
}

TEST_F(LanguageServiceTest, FillsPlaceholdersWithTextsAndNumbers) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* shown;
  } cases[] = {
      {"{0} of {1}", {"3", "5"}, "3 of 5"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{0}{1}", {"{1}", "x"}, "{1}x"},  // an argument is never filled in itself
      {"{0} and {2}", {"x"}, "x and {2}"},
      {"{} {x} {-1} {0", {"x"}, "{} {x} {-1} {0"},
      {"no placeholders", {"x"}, "no placeholders"},
  };
  // An index with no argument stays as written: with one argument {0} is filled and {2} is kept.
  // Empty, named, negative and unclosed braces are ordinary text.
  for (const auto& c : cases) EXPECT_EQ(LanguageService::Format(c.text, c.args), c.shown) << c.text;

  Write("Localization/English/Table.json", R"({"Pot": "Pot {0} after {1} s: {2}"})");
  UseTables();
  // Numbers appear in their short form: 1.5, not the 1.500000 that std::to_string would give.
  EXPECT_EQ(LanguageService::GetStringByKey("Pot", 2500, 1.5, std::string("ok")), "Pot 2500 after 1.5 s: ok");
}

TEST_F(LanguageServiceTest, SelectingStoresReloadsAndTellsOnlyOnAChange) {
  Write("Localization/English/Table.json", R"({"Prize": "Prize"})");
  Write("Localization/Hindi/Table.json", R"({"Prize": "इनाम"})");
  UseTables();
  EXPECT_EQ(LanguageService::CurrentLanguage(), LanguageService::kEnglish);
  EXPECT_EQ(changes_, 1) << "the first selection";
  // The default of -1 tells "nothing stored" from English, whose id is 0.
  EXPECT_EQ(engine::Prefs().GetInt("Language", -1), 0);

  LanguageService::SetCurrentLanguage(LanguageService::kHindi);
  EXPECT_EQ(LanguageService::GetStringByKey("Prize"), "इनाम");
  EXPECT_EQ(engine::Prefs().GetInt("Language", -1), 19);
  EXPECT_EQ(changes_, 2);
  // Neither choosing the current language again nor an unknown id may raise the event, so the
  // count stays at 2; the unknown id also leaves Hindi selected.
  LanguageService::SetCurrentLanguage(LanguageService::kHindi);
  LanguageService::SetCurrentLanguage(7);  // not configured
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(LanguageService::CurrentLanguage(), LanguageService::kHindi);
  EXPECT_EQ(Mentions("no language number 7"), 1);
}

TEST_F(LanguageServiceTest, FirstStartFollowsTheDeviceThenTheStoredChoiceWins) {
  Write("Localization/Hindi/Table.json", R"({"Prize": "इनाम"})");
  Write("Localization/English/Table.json", R"({"Prize": "Prize"})");
  {
    // Covers the fixture's English locale until the block ends. Because the device's language is
    // stored at once, the next start finds 19 and no longer asks the device.
    DeviceLocale hindi("hi_IN.UTF-8");
    UseTables();
    EXPECT_EQ(LanguageService::CurrentLanguage(), LanguageService::kHindi);
    EXPECT_EQ(engine::Prefs().GetInt("Language", -1), 19) << "stored at once";
  }
  // A later start on an English device keeps the stored Hindi...
  UseTables();
  EXPECT_EQ(LanguageService::CurrentLanguage(), LanguageService::kHindi);
  // ...and a stored English wins on a Hindi device.
  engine::Prefs().SetInt("Language", 0);
  DeviceLocale hindi("hi_IN.UTF-8");
  UseTables();
  EXPECT_EQ(LanguageService::CurrentLanguage(), LanguageService::kEnglish);
}

TEST_F(LanguageServiceTest, AnEmptyFolderOrConfigurationIsLoggedAndTheGameGoesOn) {
  UseTables();
  EXPECT_EQ(LanguageService::GetStringByKey("Prize"), "Prize");
  // SetUp made the folder but put no table in it, so the lookup gives back the key and the log
  // names the folder searched.
  EXPECT_EQ(Mentions("Localization Files Not Found : " + root_.string() + "/Localization/English/"), 1);

  // Replaces SetUp's configuration with valid JSON whose list is a text. The built-in languages
  // take over, and their Hindi folder is the one written to next.
  Write("LocalizationConfig.json", R"({"languages": "none"})");
  Write("Localization/Hindi/Table.json", R"({"Prize": "इनाम"})");
  UseTables();
  LanguageService::SetCurrentLanguage(LanguageService::kHindi);
  EXPECT_EQ(LanguageService::GetStringByKey("Prize"), "इनाम") << "English and Hindi as shipped";
}

TEST_F(LanguageServiceTest, AConfigurationOfTheWrongShapeStillGivesLanguagesToStartIn) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"a name that is not a text", R"({"languages": [{"id": 0, "folder": "English", "name": 5}]})", {"English"}},
      {"nested too deep", R"({"languages": )" + std::string(60000, '[') + std::string(60000, ']') + "}",
       {"English", "Hindi"}},
      {"not JSON", "{\"languages\": [", {"English", "Hindi"}},
  };
  // A bad name costs only the name: that entry still comes back as the single language English.
  // Text that is nested too deep or does not parse gives the whole built-in pair.
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const auto& language : LanguageService::ParseConfig(c.text)) names.push_back(language.name);
    EXPECT_EQ(names, c.names) << c.what;
  }
}

class LanguageTextTest : public LanguageServiceTest {
 protected:
  // LanguageText shows its string through the Text on the same node, so each label gets one before
  // Attach.
  engine::Node& Label(engine::Node& parent, const std::string& name) {
    engine::Node& node = parent.AddChild(name);
    node.AddComponent<engine::Text>();
    return node;
  }
  static std::string Shown(engine::Node& node) { return node.GetComponent<engine::Text>()->String(); }
};

TEST_F(LanguageTextTest, EveryLabelFollowsTheLanguageUntilItsNodeGoes) {
  Write("Localization/English/Table.json", R"({"Prize": "Prize", "Win": "Player {0} wins"})");
  Write("Localization/Hindi/Table.json", R"({"Prize": "इनाम", "Win": "खिलाड़ी {0} जीता"})");
  UseTables();
  engine::SceneTree& tree = engine::SceneTree::Instance();
  engine::Node& root = tree.PersistentRoot().AddChild("Canvas");
  engine::Node& prize = Label(root, "Prize");
  engine::Node& hidden = Label(root, "Hidden");
  engine::Node& win = Label(root.AddChild("Row"), "Win");
  // The third argument asks for capitals, so "Prize" shows as "PRIZE"; the other labels leave it
  // out.
  LanguageText::Attach(prize, "Prize", true);
  LanguageText::Attach(hidden, "Prize");
  LanguageText::Attach(win, "Win").SetArgs({"2"});
  hidden.SetActive(false);
  EXPECT_EQ(Shown(prize), "PRIZE") << "shown at once";
  EXPECT_EQ(Shown(win), "Player 2 wins");
  tree.Update(0.0f);

  // No Update comes between this call and the checks, so the labels have to change within the
  // call, the inactive one included. The argument "2" must survive the change and fill the Hindi
  // text.
  LanguageService::SetCurrentLanguage(LanguageService::kHindi);
  EXPECT_EQ(Shown(prize), "इनाम") << "Devanagari has no case";
  EXPECT_EQ(Shown(hidden), "इनाम") << "right when it shows";
  EXPECT_EQ(Shown(win), "खिलाड़ी 2 जीता");

  const std::size_t listeners = EventManager::ListenerCount(LanguageService::kLanguageChange);
  win.Destroy();
  // Carries out the Destroy without a whole frame. The reference win must not be used after this,
  // and its listener has to be gone before the next language change calls the remaining ones.
  tree.ApplyStructuralChanges();
  EXPECT_EQ(EventManager::ListenerCount(LanguageService::kLanguageChange), listeners - 1);
  LanguageService::SetCurrentLanguage(LanguageService::kEnglish);
  EXPECT_EQ(Shown(prize), "PRIZE");

  engine::Node& bare = root.AddChild("NoText");
  LanguageText::Attach(bare, "Prize");
  LanguageService::SetCurrentLanguage(LanguageService::kHindi);
  // Both the Attach and the language change come before this count, and together they may log the
  // missing Text only once.
  EXPECT_EQ(Mentions("Canvas/NoText has no Text"), 1);
}

// The shipped tables: each language has every key of the other, and no key twice.
TEST_F(LanguageServiceTest, ShippedLanguagesHaveTheSameKeys) {
  LanguageService::SetAssetsDirectory(CARROM_ASSETS_DIR);
  const auto& languages = LanguageService::Languages();
  // Stops the test here if the count is wrong, since keys[0] and keys[1] are indexed below. The
  // messages there take English to be first and Hindi second.
  ASSERT_EQ(languages.size(), 2u);
  std::vector<std::set<std::string>> keys;
  const std::filesystem::path localization = std::filesystem::path(CARROM_ASSETS_DIR) / "Localization";
  for (const auto& language : languages) {
    std::set<std::string> found;
    // A language's keys come from the main table beside its folder plus each .json file directly
    // inside it.
    std::vector<std::filesystem::path> files = {localization / (language.folder + ".json")};
    for (const auto& entry : std::filesystem::directory_iterator(localization / language.folder))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    for (const auto& file : files) {
      std::ifstream in(file);
      const nlohmann::json table = nlohmann::json::parse(in);
      // The set swallows a key that appears in two files, so repeats are caught by the "Duplicate
      // string" count at the end instead.
      for (const auto& [key, text] : table.items()) found.insert(key);
    }
    keys.push_back(std::move(found));
  }
  for (const auto& key : keys[0]) EXPECT_TRUE(keys[1].count(key)) << "Hindi has no \"" << key << "\"";
  for (const auto& key : keys[1]) EXPECT_TRUE(keys[0].count(key)) << "English has no \"" << key << "\"";
  // Selecting each language in turn makes the service load both sets of tables, so the two log
  // counts below cover both.
  for (const int id : {LanguageService::kEnglish, LanguageService::kHindi}) {
    LanguageService::SetCurrentLanguage(id);
    EXPECT_NE(LanguageService::GetStringByKey("Notification2"), "Notification2");
  }
  EXPECT_EQ(Mentions("Duplicate string"), 0);
  EXPECT_EQ(Mentions("Not Found"), 0);
}

}  // namespace
