#pragma once
// The bridge's diagnostic trail ("Enter initialAdManager", "max finished",
// ...): development lines that say how the start-up went. They are written
// only when asked for (CARROM_ADS_LOG=1, or SetDiagnostics), so a normal
// run's log, and a script's one-line faults, stay clean. Failures are
// always logged, as warnings and errors, by the code that meets them.
// Any thread.

#include <string>

namespace ads_log {

void Diagnostic(const std::string& line);
void SetDiagnostics(bool on);
bool DiagnosticsOn();

}  // namespace ads_log
