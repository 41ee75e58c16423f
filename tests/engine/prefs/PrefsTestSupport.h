/*
 * Base fixture for tests that work on real files and check what was logged. SetUp creates the
 * folder, names a prefs.json in it without creating it, and diverts the log; TearDown undoes this.
 * A derived fixture that overrides either must call the base version too.
 */
#pragma once
// A fresh folder per test and captured log lines.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace engine::testing {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "carrom-prefs-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the pattern must be writable and
    // afterwards holds the real name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    path = folder + "/prefs.json";
    previousSink_ = SetLogSink([this](LogLevel level, const std::string& line) {
      // Info lines are dropped, so tests can count the remaining ones exactly.
      if (level != LogLevel::Info) logged.push_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must go before the fixture does.
    SetLogSink(previousSink_);
    std::filesystem::remove_all(folder);
  }

  static std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteAll(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string folder;
  std::string path;
  std::vector<std::string> logged;

 private:
  LogSink previousSink_;
};

}  // namespace engine::testing
