#pragma once
// Where a played script's outcome goes besides the exit status: nowhere
// else on the desktop (the shell has the status, standard error the
// message); in the browser, which has no exit status, to the page, so a
// test driver reads whether the script passed (window.carromScript and the
// page's title: "script passed" or "script failed: line N: ...").

#include <string>

namespace engine {

void ReportScriptOutcome(int status, const std::string& error);

}  // namespace engine
