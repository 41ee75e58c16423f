/*
 * Gives each data test its own temporary folder and process state, and lets it see what the code
 * under test logs and reports. SetUp resets the process before it installs anything, since a later
 * reset could undo the settings; TearDown takes out the log sink and the clock, resets again and
 * deletes the folder last. The sink and the analytics back end write into the fixture's own
 * vectors, logged and events, so neither may be used once the fixture is gone.
 */
#pragma once
// A clean process, the fixture catalogue, a fresh data folder, a fixed
// device clock, captured log lines and a recording analytics back end.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/AnalyticsManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/time/DeviceClock.h"

namespace data_testing {

struct RecordedEvent {
  std::string name;
  std::optional<AnalyticsParams> params;
  // An event without parameters differs from one with an empty set of them.
  bool operator==(const RecordedEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RecordedEvent& event) {
  out << event.name;
  if (event.params)
    for (const auto& [key, value] : *event.params) out << " " << key << "=" << value;
  return out;
}

class RecordingAnalytics : public AnalyticsBackend {
 public:
  explicit RecordingAnalytics(std::vector<RecordedEvent>& events) : events_(events) {}
  void LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) override {
    events_.push_back({name, params});
  }

 private:
  std::vector<RecordedEvent>& events_;
};

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    // mkdtemp writes the real name over the X's in place, so the string must be modifiable.
    std::string pattern = (std::filesystem::temp_directory_path() / "carrom-data-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern + "/";
    GameData::SetAssetsDirectory(CARROM_DATA_FIXTURES);
    GameData::SetDataDirectory(folder);
    clock = &static_cast<engine::ManualDeviceClock&>(
        engine::SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(engine::DateTime{2026, 3, 5, 14, 22, 1})));
    AnalyticsManager::SetBackend(std::make_unique<RecordingAnalytics>(events));
    // Info lines are dropped, so an empty logged means that no line of another level came in.
    previousSink_ = engine::SetLogSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) logged.push_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this, so it is replaced while the fixture still exists.
    engine::SetLogSink(previousSink_);
    engine::SetDeviceClock(nullptr);
    engine::ResetProcessState();
    std::filesystem::remove_all(folder);
  }

  std::string SavePath() const { return folder + "data.json"; }
  static std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteAll(const std::string& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the caller goes on.
    std::ofstream(file, std::ios::binary) << text;
  }
  // Forgets the loaded tree, as a new run of the game would.
  void Restart() { GameData::SetDataDirectory(folder); }

  std::string folder;
  engine::ManualDeviceClock* clock = nullptr;
  std::vector<RecordedEvent> events;
  std::vector<std::string> logged;

 private:
  engine::LogSink previousSink_;
};

}  // namespace data_testing
