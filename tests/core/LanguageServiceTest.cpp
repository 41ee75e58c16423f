#include "core/LanguageService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"

namespace {

class LanguageServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    root_ = std::filesystem::temp_directory_path() / ("lang-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Localization" / "English");
    previousSink_ = engine::SetLogSink([this](engine::LogLevel, const std::string& m) { logged_.push_back(m); });
  }
  void TearDown() override {
    engine::SetLogSink(previousSink_);
    std::filesystem::remove_all(root_);
    engine::ResetProcessState();
  }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root_ / relative) << text;
  }

  std::filesystem::path root_;
  std::vector<std::string> logged_;
  engine::LogSink previousSink_;
};

TEST_F(LanguageServiceTest, MergesTheMainTableWithEachScreensTable) {
  Write("Localization/English.json", R"({"Coins": "Coins", "Gems": "Gems"})");
  Write("Localization/English/Table.json", R"({"Foul": "Foul!", "Coins": "Money"})");
  Write("Localization/English/Practice.json", R"({"Player {0} wins this game!": "Player {0} wins this game!"})");
  LanguageService::SetAssetsDirectory(root_.string());

  EXPECT_EQ(LanguageService::GetStringByKey("Foul"), "Foul!");
  EXPECT_EQ(LanguageService::GetStringByKey("Player {0} wins this game!"), "Player {0} wins this game!");
  // The main table wins a clash, and the clash is reported.
  EXPECT_EQ(LanguageService::GetStringByKey("Coins"), "Coins");
  ASSERT_FALSE(logged_.empty());
  EXPECT_NE(logged_.front().find("\"Coins\" is already defined"), std::string::npos);
}

TEST_F(LanguageServiceTest, AMissingKeyShowsItselfAndIsLoggedOnce) {
  Write("Localization/English.json", R"({})");
  Write("Localization/English/Broken.json", R"({"Half": )");
  LanguageService::SetAssetsDirectory(root_.string());
  EXPECT_EQ(LanguageService::GetStringByKey("Nowhere"), "Nowhere");
  EXPECT_EQ(LanguageService::GetStringByKey("Nowhere"), "Nowhere");
  int mentions = 0;
  for (const auto& m : logged_) mentions += m.find("\"Nowhere\"") != std::string::npos;
  EXPECT_EQ(mentions, 1);
}

}  // namespace
