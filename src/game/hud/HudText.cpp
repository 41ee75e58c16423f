/*
 * Looks texts up by key and fills in their numbered placeholders in one pass from left to right.
 */
#include "game/hud/HudText.h"

#include <vector>

#include "core/LanguageService.h"

namespace hud_text {

std::string Localize(const std::string& key) { return LanguageService::GetStringByKey(key); }

std::string Format(std::string text, std::initializer_list<std::string> args) {
  // Built afresh rather than replaced in place: a substituted text that
  // itself holds "{1}" is not expanded again.
  const std::vector<std::string> values(args);
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
    // An empty "{}" or a brace that is never closed is copied as it stands.
    if (close != std::string::npos && close > at + 1) {
      const std::string digits = text.substr(at + 1, close - at - 1);
      // At most three digits reach stoi, so it cannot overflow.
      if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4) {
        const std::size_t index = static_cast<std::size_t>(std::stoi(digits));
        // A number without an argument stays visible: "{0} of {1}" with only "3" gives "3 of {1}".
        if (index < values.size()) {
          out += values[index];
          at = close + 1;
          continue;
        }
      }
    }
    // Advances one character only, so "{a{0}" still gets its inner "{0}" filled.
    out += text[at++];
  }
  return out;
}

}  // namespace hud_text
