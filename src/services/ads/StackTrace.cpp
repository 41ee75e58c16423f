/*
 * Turns the calling thread's stack into text where execinfo.h exists, and returns a fixed message
 * elsewhere.
 */
#include "services/ads/StackTrace.h"

#if __has_include(<execinfo.h>)
#include <execinfo.h>

#include <cstdlib>
#endif

std::string CurrentStackTrace() {
#if __has_include(<execinfo.h>)
  void* frames[32];
  const int count = backtrace(frames, 32);
  char** names = backtrace_symbols(frames, count);
  if (names == nullptr) return "(no stack trace)";
  std::string text;
  // Frame 0 is this function itself, so the listing starts at 1.
  for (int i = 1; i < count; ++i) text += std::string("  at ") + names[i] + "\n";
  // The names share one allocated block, so a single free releases them.
  std::free(names);
  return text;
#else
  return "(no stack trace on this platform)";
#endif
}
