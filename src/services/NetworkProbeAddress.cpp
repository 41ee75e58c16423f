// Which addresses the network probe may ask, shared by the desktop's and the
// browser's probe.
#include "services/NetworkProbe.h"

#include <cctype>

namespace {

std::string LowerScheme(const std::string& url) {
  const auto colon = url.find("://");
  if (colon == std::string::npos) return {};
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

}  // namespace

bool NetworkProbe::IsProbeAddress(const std::string& url) {
  const std::string scheme = LowerScheme(url);
  if (scheme != "http" && scheme != "https") return false;
  const std::string rest = url.substr(scheme.size() + 3);
  if (rest.empty() || rest[0] == '/') return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return true;
}
