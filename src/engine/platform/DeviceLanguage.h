#pragma once
// The language the player set for the device, to pick the game's texts on
// the first start.

#include <string>

namespace engine {

// Lower-case ISO 639 code of the first preferred locale ("en", "hi"); "en"
// when the system names none.
std::string DeviceLanguage();

// The English name of a language code ("hi" → "Hindi"), as the language
// choice compares it; the code itself for languages not listed.
std::string LanguageEnglishName(const std::string& code);

}  // namespace engine
