#include "engine/platform/DeviceLanguage.h"

#include <SDL.h>

#include <cctype>

namespace engine {

std::string DeviceLanguage() {
  std::string code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language != nullptr) code = locales[0].language;
    SDL_free(locales);
  }
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "C" and "POSIX" locales name no language.
  if (code.empty() || code == "c" || code == "posix") return "en";
  return code;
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
