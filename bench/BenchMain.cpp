// The benchmarks' main. The code under measure logs as it does in the game
// (the opponent narrates every choice it makes); a benchmark prints its
// figures only, so here informational lines are dropped and only warnings
// and errors reach standard error.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
  engine::SetLogSink([](engine::LogLevel level, const std::string& message) {
    if (level == engine::LogLevel::Info) return;
    std::fprintf(stderr, "[%s] %s\n", level == engine::LogLevel::Warning ? "warning" : "error", message.c_str());
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
