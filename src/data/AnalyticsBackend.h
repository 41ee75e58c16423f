#pragma once
// Where analytics events go. The game only ever logs named events with at
// most a few string parameters; a back end never reports failure to its
// caller (it queues, drops or logs on its own).

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

using AnalyticsParams = std::map<std::string, std::string>;

class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;
  virtual void LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) = 0;
};

// Appends one JSON object per event to a file, a line each:
// {"time": "<device time, ISO>", "name": ..., "params": {...}}.
// The file is opened, appended and flushed per event so a crash loses
// nothing already reported. It stays within `maxBytes`: a line that would
// pass the limit first moves the file to "<path>.1", replacing the older
// one, and starts a new file, so at most about twice the limit is ever on
// the disk. A failed write or move is logged once and the events are
// dropped.
class JsonLinesAnalytics final : public AnalyticsBackend {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

  explicit JsonLinesAnalytics(std::string path, std::uintmax_t maxBytes = kDefaultMaxBytes)
      : path_(std::move(path)), maxBytes_(maxBytes) {}
  void LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) override;
  const std::string& Path() const { return path_; }
  std::string OlderPath() const { return path_ + ".1"; }

 private:
  // False when the file is full and cannot be moved aside.
  bool MakeRoomFor(std::size_t bytes);
  void ReportOnce(const std::string& problem);

  std::string path_;
  std::uintmax_t maxBytes_;
  bool reportedFailure_ = false;
};
