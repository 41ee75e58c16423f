#include "engine/platform/DeviceLanguage.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "hi_IN.UTF-8@x" → "hi"; "" for the C and POSIX locales, which name no language.
std::string CodeOf(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_.@-:");
  std::string code = Lower(std::string(locale.substr(0, end)));
  return code == "c" || code == "posix" ? std::string() : code;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The language messages are shown in, as gettext picks it: LC_ALL, then
// LC_MESSAGES, then LANG decide the locale; when that locale names a
// language, the first entry of the colon-separated LANGUAGE list (if any)
// takes precedence over it.
std::string FromEnvironment() {
  std::string locale = Environment("LC_ALL");
  if (locale.empty()) locale = Environment("LC_MESSAGES");
  if (locale.empty()) locale = Environment("LANG");
  const std::string code = CodeOf(locale);
  if (code.empty()) return {};
  const std::string list = Environment("LANGUAGE");
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t colon = list.find(':', start);
    const std::string preferred =
        CodeOf(std::string_view(list).substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (!preferred.empty()) return preferred;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return code;
}

}  // namespace

std::string DeviceLanguage() {
#if defined(__unix__) && !defined(__ANDROID__)
  // SDL reads LANG and LANGUAGE only, so a LC_ALL or LC_MESSAGES set for the
  // session would be missed; the environment is read the way the desktop's
  // own programs read it.
  if (std::string code = FromEnvironment(); !code.empty()) return code;
  const bool localeSet = !Environment("LC_ALL").empty() || !Environment("LC_MESSAGES").empty() ||
                         !Environment("LANG").empty();
  if (localeSet) return "en";  // a C or POSIX locale
#endif
  std::string code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language != nullptr) code = locales[0].language;
    SDL_free(locales);
  }
  code = CodeOf(code);
  return code.empty() ? "en" : code;
}

std::string LanguageEnglishName(const std::string& code) {
  struct Name {
    const char* code;
    const char* name;
  };
  static const Name kNames[] = {{"en", "English"},  {"hi", "Hindi"},   {"bn", "Bengali"}, {"mr", "Marathi"},
                                {"ta", "Tamil"},    {"te", "Telugu"},  {"ur", "Urdu"},    {"gu", "Gujarati"},
                                {"kn", "Kannada"},  {"ml", "Malayalam"}, {"pa", "Punjabi"}, {"ne", "Nepali"},
                                {"es", "Spanish"},  {"fr", "French"},  {"de", "German"},  {"pt", "Portuguese"},
                                {"ru", "Russian"},  {"ar", "Arabic"},  {"zh", "Chinese"}, {"ja", "Japanese"}};
  for (const auto& entry : kNames)
    if (code == entry.code) return entry.name;
  return code;
}

}  // namespace engine
