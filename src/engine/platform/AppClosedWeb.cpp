// A page cannot close its own tab (browsers allow that only to windows a
// script opened), so the page says the game has closed and offers to start
// it again; from then on the browser's back button leaves the page as usual
// (web/library_platform.js).
#include "engine/platform/AppClosed.h"

extern "C" void carrom_platform_app_closed();

namespace engine {

void ReportAppClosed() { carrom_platform_app_closed(); }

}  // namespace engine
