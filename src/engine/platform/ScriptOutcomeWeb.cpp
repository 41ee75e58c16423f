/*
 * Forwards the status and the error text to a C function of the page.
 */
#include "engine/platform/ScriptOutcome.h"

extern "C" void carrom_platform_script_outcome(int status, const char* error);

namespace engine {

void ReportScriptOutcome(int status, const std::string& error) {
  carrom_platform_script_outcome(status, error.c_str());
}

}  // namespace engine
