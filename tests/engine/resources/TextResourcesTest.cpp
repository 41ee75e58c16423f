/*
 * Checks that JSON and text resources are read from a folder or a string, and that bad JSON gives
 * an empty result and a log line. The fixture diverts the log into a list for the tests to
 * inspect, and restores the previous sink when it ends.
 */
#include "engine/resources/TextResources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class TextResourcesTest : public ::testing::Test {
 protected:
  TextResourcesTest() {
    root_ = fs::temp_directory_path() / ("carrom_texts_" + std::to_string(::getpid()));
    fs::create_directories(root_);
    // The sink captures this fixture, so it must be replaced before the fixture is gone.
    previous_ = SetLogSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
  }
  ~TextResourcesTest() override {
    SetLogSink(previous_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Binary mode writes the bytes unchanged, including line ends and a byte order mark.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name, std::ios::binary) << text; }
  std::string Root() const { return root_.string(); }

  std::vector<std::string> logged;

 private:
  fs::path root_;
  LogSink previous_;
};

// Whatever the text, parsing gives a document or a log line, never an
// exception: a number beyond a double's range once escaped as one.
TEST_F(TextResourcesTest, ParsingNeverThrows) {
  struct Case {
    const char* text;
    bool parses;
  } cases[] = {
      {"{\"a\": [1, 2.5, \"x\"]}", true},
      {"\xEF\xBB\xBF{\"a\": 1}", true},
      {"[1e500]", false},
      {"{\"a\": -1e400}", false},
      {"{\"a\": 1", false},
      {"", false},
      {"\xEF\xBB\xBF", false},
      {"[\"\xFF\"]", false},
  };
  for (const auto& c : cases) {
    // Cleared for each case so that exactly one line can be expected from a failure.
    logged.clear();
    std::optional<nlohmann::json> document;
    EXPECT_NO_THROW(document = TextResources::ParseJson(c.text, "Sample")) << c.text;
    EXPECT_EQ(document.has_value(), c.parses) << c.text;
    if (!c.parses) {
      // Fatal, because the next check reads the first line and needs it to exist.
      ASSERT_EQ(logged.size(), 1u) << c.text;
      EXPECT_NE(logged[0].find("\"Sample\" is not valid JSON"), std::string::npos) << logged[0];
    }
  }
}

TEST_F(TextResourcesTest, LoadingAFileWithAHugeNumberLogsItAndGivesNothing) {
  Write("EquipConfig.json", "{\"strikers\": [{\"quality\": 1e999}]}");
  const AssetPaths paths(Root(), Root());
  EXPECT_FALSE(TextResources(paths).LoadJson("EquipConfig").has_value());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("number overflow"), std::string::npos) << logged[0];

  Write("Names.txt", "\xEF\xBB\xBFRavi\n");
  // The three bytes of the byte order mark are removed, but the line end stays.
  EXPECT_EQ(TextResources(paths).LoadText("Names"), "Ravi\n");
}

}  // namespace
}  // namespace engine
