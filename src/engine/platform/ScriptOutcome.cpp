/*
 * Ignores both values, which is why the parameters have no names.
 */
#include "engine/platform/ScriptOutcome.h"

namespace engine {

void ReportScriptOutcome(int, const std::string&) {}

}  // namespace engine
