/*
 * Tests built on this fixture act through Frames or direct calls and then look at three lists:
 * events_, opened_ and logged_. The recording hooks write straight into those members, so they are
 * installed after the reset in SetUp and have to be gone before the fixture is destroyed. A
 * derived fixture should call the base SetUp before its own steps and the base TearDown after
 * them.
 */
#pragma once
// A fresh process state for each services test: the tree, the clocks, the
// player's data in memory, analytics recorded, addresses recorded instead of
// opened, and the log kept.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/AnalyticsBackend.h"
#include "data/AnalyticsManager.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "engine/platform/Url.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"

struct RecordedEvent {
  std::string name;
  // Empty for an event logged without parameters, which States skips.
  std::optional<AnalyticsParams> params;
};

class RecordingAnalytics final : public AnalyticsBackend {
 public:
  explicit RecordingAnalytics(std::vector<RecordedEvent>& events) : events_(events) {}
  void LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) override {
    events_.push_back({name, params});
  }

 private:
  // Refers to the fixture's list, so the list must outlive this backend.
  std::vector<RecordedEvent>& events_;
};

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    AnalyticsManager::SetBackend(std::make_unique<RecordingAnalytics>(events_));
    engine::SetUrlOpener([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
    // The sink that was there is kept, because TearDown has to put it back.
    previousSink_ = engine::SetLogSink([this](engine::LogLevel, const std::string& m) { logged_.push_back(m); });
  }
  void TearDown() override {
    // Resets while the lists still exist and the sink still records; the old sink returns last,
    // since the recording one captures this fixture.
    engine::ResetProcessState();
    engine::SetLogSink(previousSink_);
  }

  void Frames(int count, float seconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) loop_.Step(seconds);
  }
  // The "state" values of the events of that name, in order.
  std::vector<std::string> States(const std::string& name) const {
    // An event that has parameters but no "state" makes at() throw, so ask only for names that
    // carry it.
    std::vector<std::string> states;
    for (const auto& e : events_)
      if (e.name == name && e.params) states.push_back(e.params->at("state"));
    return states;
  }
  bool Logged(const std::string& part) const {
    for (const auto& line : logged_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<RecordedEvent> events_;
  std::vector<std::string> opened_;
  std::vector<std::string> logged_;
  engine::LogSink previousSink_;
  // Built together with the fixture and therefore before SetUp runs, so it has to stay usable
  // across the reset there.
  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};
