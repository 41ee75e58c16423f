#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "data/AnalyticsBackend.h"
#include "engine/base/Log.h"
#include "engine/time/DeviceClock.h"

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) {
  nlohmann::json line = {{"time", engine::DeviceTime().Now().ToIso()}, {"name", name}};
  line["params"] = params ? nlohmann::json(*params) : nlohmann::json::object();
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  std::FILE* file = std::fopen(path_.c_str(), "ab");
  bool written = file != nullptr;
  if (written) {
    written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fflush(file) == 0 && written;
  }
  const int error = errno;
  if (file != nullptr) written = std::fclose(file) == 0 && written;
  if (!written && !reportedFailure_) {
    reportedFailure_ = true;
    engine::LogWarning("analytics: cannot append to " + path_ + " (" + std::strerror(error) +
                       "); analytics events are dropped");
  }
}
