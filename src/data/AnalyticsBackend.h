#pragma once
// Where analytics events go. The game only ever logs named events with at
// most a few string parameters; a back end never reports failure to its
// caller (it queues, drops or logs on its own).

#include <map>
#include <optional>
#include <string>

using AnalyticsParams = std::map<std::string, std::string>;

class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;
  virtual void LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) = 0;
};

// Appends one JSON object per event to a file, a line each:
// {"time": "<device time, ISO>", "name": ..., "params": {...}}.
// The file is opened, appended and flushed per event so a crash loses
// nothing already reported. A failed write is logged once and the events
// are dropped.
class JsonLinesAnalytics final : public AnalyticsBackend {
 public:
  explicit JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}
  void LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) override;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  bool reportedFailure_ = false;
};
