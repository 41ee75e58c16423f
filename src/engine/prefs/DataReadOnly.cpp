/*
 * Keeps one process-wide optional text that is both the switch and its explanation. Setting any
 * reason, even an empty one, stops writes, and a later reason replaces the earlier one. A
 * registered process reset clears it.
 */
#include "engine/prefs/DataReadOnly.h"

#include <optional>
#include <utility>

#include "engine/base/ProcessReset.h"

namespace engine {
namespace {

// Empty while writes are allowed.
std::optional<std::string>& Reason() {
  static std::optional<std::string> reason = [] {
    RegisterProcessReset("engine.prefs.readOnly", [] { Reason().reset(); });
    return std::optional<std::string>();
  }();
  return reason;
}

}  // namespace

bool DataReadOnly() { return Reason().has_value(); }

const std::string& DataReadOnlyReason() {
  static const std::string none;
  return Reason() ? *Reason() : none;
}

void SetDataReadOnly(std::string reason) { Reason() = std::move(reason); }

}  // namespace engine
