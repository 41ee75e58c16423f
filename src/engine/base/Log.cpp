/*
 * Sends each message either to the installed sink or, when none is set, to standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Built on first use, so logging works even from another file's static initialisers.
LogSink& Sink() {
  static LogSink sink;
  return sink;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log(LogLevel level, const std::string& message) {
  if (Sink()) {
    Sink()(level, message);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace engine
