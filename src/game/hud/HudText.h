#pragma once
// Localised texts of the table's screens: a key looked up through the
// language service, with "{0}", "{1}", ... filled in.

#include <initializer_list>
#include <string>

namespace hud_text {

std::string Localize(const std::string& key);
// Replaces every "{i}" of `text` by the i-th argument.
std::string Format(std::string text, std::initializer_list<std::string> args);
inline std::string Localize(const std::string& key, std::initializer_list<std::string> args) {
  return Format(Localize(key), args);
}

}  // namespace hud_text
