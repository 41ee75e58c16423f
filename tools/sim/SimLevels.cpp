/*
 * Reads levels and counts as long long and checks their range before narrowing, so an oversized
 * number is refused instead of wrapping in an int.
 */
#include "SimLevels.h"

#include "core/ShareClass.h"
#include "engine/base/ParseNumber.h"

// `what` goes into the message as it stands, so callers pass "--level" with its dashes; ParseCount
// adds them itself.
int ParseLevel(const std::string& text, const std::string& what) {
  long long level = 0;
  if (!engine::ParseInt(text, level) || level < 1 || level > ShareClass::kMaxLevel)
    throw UsageError(what + ": '" + text + "' is no level from 1 to " + std::to_string(ShareClass::kMaxLevel));
  return static_cast<int>(level);
}

int ParseCount(const SimArgs& args, const std::string& name) {
  const std::string text = args.String(name);
  // A million is far past any useful run; the bound keeps the int safe.
  constexpr long long kMaxCount = 1000000;
  long long count = 0;
  if (!engine::ParseInt(text, count) || count < 1 || count > kMaxCount)
    throw UsageError("--" + name + ": '" + text + "' is no count from 1 to " + std::to_string(kMaxCount));
  return static_cast<int>(count);
}
