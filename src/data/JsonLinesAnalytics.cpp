#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "data/AnalyticsBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/DeveloperConsole.h"
#include "engine/prefs/DataReadOnly.h"
#include "engine/prefs/FileSystem.h"
#include "engine/time/DeviceClock.h"

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::optional<AnalyticsParams>& params) {
  nlohmann::json line = {{"time", engine::DeviceTime().Now().ToIso()}, {"name", name}};
  line["params"] = params ? nlohmann::json(*params) : nlohmann::json::object();
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  engine::ShowInDeveloperConsole("analytics " + text.substr(0, text.size() - 1));
  // A second copy of the game on a held data folder writes nothing there:
  // two appenders would also rotate the log under each other.
  if (engine::DataReadOnly()) return;
  if (!MakeRoomFor(text.size())) return;

  // Like every file of the data folder: never through a link, and private
  // to the player.
  const int fd =
      ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, engine::kPlayerFileMode);
  bool written = fd >= 0;
  std::size_t done = 0;
  while (written && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  const int error = errno;
  if (fd >= 0) written = ::close(fd) == 0 && written;
  if (!written) ReportOnce("cannot append to " + path_ + " (" + std::strerror(error) + ")");
}

bool JsonLinesAnalytics::MakeRoomFor(std::size_t bytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  // No file yet (or none readable): the append below starts or reports it.
  if (error || size == 0 || size + bytes <= maxBytes_) return true;
  std::filesystem::rename(path_, OlderPath(), error);
  if (!error) return true;
  ReportOnce("cannot move the full " + path_ + " to " + OlderPath() + " (" + error.message() + ")");
  return false;
}

void JsonLinesAnalytics::ReportOnce(const std::string& problem) {
  if (reportedFailure_) return;
  reportedFailure_ = true;
  engine::LogWarning("analytics: " + problem + "; analytics events are dropped");
}
