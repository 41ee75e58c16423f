/*
 * Collects facts about the machine on request: the system text from uname, the model from a sysfs
 * file and the screen size from an installed callback. Each has a fallback value, so callers
 * handle no errors. Only the callback is kept between calls, and a process reset clears it.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <utility>

#include "engine/base/ProcessReset.h"

namespace engine {
namespace {

std::function<ScreenSize()>& Source() {
  static std::function<ScreenSize()> source;
  static const bool registered = [] {
    RegisterProcessReset("engine.screenpixels", [] { Source() = nullptr; });
    return true;
  }();
  (void)registered;
  return source;
}

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text must leave here, since substr throws when it starts at npos.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string OperatingSystemDescription() {
  utsname name{};
  if (uname(&name) != 0) return "Unknown";
  return std::string(name.sysname) + " " + name.release + " " + name.version + " " + name.machine;
}

std::string DeviceModel() {
  std::ifstream in("/sys/class/dmi/id/product_name");
  std::string line;
  if (in && std::getline(in, line)) {
    line = Trimmed(line);
    // Firmware that leaves the field unset fills it with placeholders.
    if (!line.empty() && line != "To be filled by O.E.M." && line != "System Product Name") return line;
  }
  return "Desktop";
}

ScreenSize ScreenPixels() {
  const auto& source = Source();
  // Calling an empty std::function would throw, hence the test. The size is asked for on each call
  // and not cached.
  return source ? source() : ScreenSize{};
}

void SetScreenPixelsSource(std::function<ScreenSize()> source) { Source() = std::move(source); }

}  // namespace engine
