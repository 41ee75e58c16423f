/*
 * Writes diagnostic lines to the log only while a shared atomic switch is on; the first question
 * settles it from the environment unless SetDiagnostics has already done so.
 */
#include "services/ads/AdsLog.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace ads_log {
namespace {

std::atomic<int>& Setting() {
  // -1: not decided yet (the environment decides on first use).
  static std::atomic<int> setting{-1};
  return setting;
}

}  // namespace

void Diagnostic(const std::string& line) {
  if (DiagnosticsOn()) engine::LogInfo(line);
}

void SetDiagnostics(bool on) { Setting() = on ? 1 : 0; }

bool DiagnosticsOn() {
  int setting = Setting().load();
  if (setting < 0) {
    const char* value = std::getenv("CARROM_ADS_LOG");
    // Only the exact text 1 turns it on.
    setting = value != nullptr && std::strcmp(value, "1") == 0 ? 1 : 0;
    Setting() = setting;
  }
  return setting == 1;
}

}  // namespace ads_log
