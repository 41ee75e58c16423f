#pragma once
// The language the player set for the device, to pick the game's texts on
// the first start.

#include <string>

namespace engine {

// Lower-case ISO 639 code of the language the player reads ("en", "hi"):
// on a Linux desktop from LC_ALL, LC_MESSAGES, LANG and LANGUAGE as gettext
// weighs them, elsewhere SDL's first preferred locale; "en" when the system
// names none or a C/POSIX locale is set.
std::string DeviceLanguage();

// The English name of a language code ("hi" → "Hindi"), as the language
// choice compares it; the code itself for languages not listed.
std::string LanguageEnglishName(const std::string& code);

}  // namespace engine
