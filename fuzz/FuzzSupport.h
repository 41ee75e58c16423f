#pragma once
// What every fuzz target shares: silence for the log (a reader's complaints
// about bad input are the expected outcome, and printing them slows the run
// down a hundredfold) and the split of one input into argument words.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace fuzz_support {

// Call first in LLVMFuzzerTestOneInput; only the first call does anything.
inline void QuietLogs() {
  static const bool quiet = [] {
    engine::SetLogSink([](engine::LogLevel, const std::string&) {});
    return true;
  }();
  (void)quiet;
}

// One argument per line, so the fuzzer can grow and cut whole arguments.
inline std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      args.push_back(std::move(current));
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty()) args.push_back(std::move(current));
  return args;
}

}  // namespace fuzz_support
