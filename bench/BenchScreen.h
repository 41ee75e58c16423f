#pragma once
// What the screen benchmarks share: the frame of a headless run, the CPU
// clock they read, the game drawn as a phone shows it (1080 × 1920 through
// SDL's software renderer, into a frame of a window's own pixel format, so
// the figures include what converting the pictures into it costs) and the
// log kept to its errors while they run.

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"

namespace bench_screen {

// One frame of a headless run, in real seconds.
inline constexpr float kFrame = 1.0f / 60.0f;

// CPU seconds this process has used.
inline double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Only errors reach standard error while it lives, so the figures stand alone.
class ErrorsOnly {
 public:
  ErrorsOnly() {
    engine::SetLogSink([](engine::LogLevel level, const std::string& message) {
      if (level == engine::LogLevel::Error) std::fprintf(stderr, "%s\n", message.c_str());
    });
  }
  ~ErrorsOnly() { engine::SetLogSink({}); }
  ErrorsOnly(const ErrorsOnly&) = delete;
  ErrorsOnly& operator=(const ErrorsOnly&) = delete;
};

// A headless app drawing at the phone's full size; null with `error` set
// when it cannot start.
inline std::unique_ptr<engine::App> PhoneSizedApp(std::string& error) {
  engine::AppConfig config;
  config.headless = true;
  config.windowWidth = 1080;
  config.windowHeight = 1920;
  auto app = std::make_unique<engine::App>(config);
  if (!app->Init(error)) return nullptr;
  return app;
}

}  // namespace bench_screen
