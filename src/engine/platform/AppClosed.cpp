#include "engine/platform/AppClosed.h"

namespace engine {

// The window closes with the process; nothing is left to tell.
void ReportAppClosed() {}

}  // namespace engine
