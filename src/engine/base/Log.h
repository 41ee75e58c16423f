#pragma once
// Diagnostic log lines. They go to standard error unless a sink is set
// (tests set one to read what was logged).

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& message);
inline void LogInfo(const std::string& message) { Log(LogLevel::Info, message); }
inline void LogWarning(const std::string& message) { Log(LogLevel::Warning, message); }
inline void LogError(const std::string& message) { Log(LogLevel::Error, message); }

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces the sink; an empty sink restores standard error. Returns the old one.
LogSink SetLogSink(LogSink sink);

}  // namespace engine
