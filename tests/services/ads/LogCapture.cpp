/*
 * Collects engine log messages so tests can count exact lines or search for a fragment.
 * Construction turns ads diagnostics on and installs a sink; destruction undoes both. The sink
 * finds its target through one shared pointer, so only one capture can be active at a time.
 */
#include <string>

#include "FakeAdService.h"
#include "engine/base/Log.h"
#include "services/ads/AdsLog.h"

namespace {
LogCapture* current = nullptr;
}

LogCapture::LogCapture() {
  current = this;
  ads_log::SetDiagnostics(true);
  engine::SetLogSink([](engine::LogLevel, const std::string& message) {
    LogCapture* capture = current;
    if (capture == nullptr) return;
    std::lock_guard lock(capture->mutex_);
    capture->lines_.push_back(message);
  });
}

LogCapture::~LogCapture() {
  ads_log::SetDiagnostics(false);
  engine::SetLogSink({});
  current = nullptr;
}

int LogCapture::Count(const std::string& line) {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& l : lines_) n += l == line;
  return n;
}

bool LogCapture::Has(const std::string& part) {
  std::lock_guard lock(mutex_);
  for (const auto& l : lines_)
    if (l.find(part) != std::string::npos) return true;
  return false;
}
