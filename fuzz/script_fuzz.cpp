// Arbitrary bytes as a headless script: reading never crashes, a refusal
// names its line and keeps no commands, and what is accepted holds sane
// values.

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  const engine::ScriptParseResult result = engine::ParseScript(source);
  if (!result.Ok()) {
    if (!result.commands.empty() || result.error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  int previousLine = 0;
  for (const engine::ScriptCommand& command : result.commands) {
    if (command.line <= previousLine) std::abort();
    previousLine = command.line;
    if (!std::isfinite(command.seconds) || command.seconds < 0.0f) std::abort();
    if (!std::isfinite(command.from.x) || !std::isfinite(command.from.y)) std::abort();
    const bool needsText = command.verb == engine::ScriptVerb::ClickPath ||
                           command.verb == engine::ScriptVerb::Screenshot ||
                           command.verb == engine::ScriptVerb::ExpectScene ||
                           command.verb == engine::ScriptVerb::ExpectText ||
                           command.verb == engine::ScriptVerb::ExpectCheck;
    if (needsText && command.text.empty()) std::abort();
    // What an expectation compares has no blanks around it, or it could never match.
    if (needsText && (std::isspace(static_cast<unsigned char>(command.text.front())) ||
                      std::isspace(static_cast<unsigned char>(command.text.back()))))
      std::abort();
    if ((command.verb == engine::ScriptVerb::ExpectCheck) == command.check.empty()) std::abort();
  }
  return 0;
}
