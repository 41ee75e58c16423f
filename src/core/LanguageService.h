#pragma once
// Localised texts by key, in the language the player chose.
//
// Languages are listed by the resource "LocalizationConfig": for each one its
// number (0 English, 19 Hindi), its English name, its folder under
// "Localization/" and the text resources read before that folder. Selecting
// a language reads those resources and then every table of
// "Localization/<folder>/" (flat JSON objects key → text, one per screen, in
// name order) into a fresh table, stores the choice in the preference
// "Language" and triggers "LanguageChange" (no argument) so every label
// shows its text again (see LanguageText).
//
// The first use picks the language: the stored "Language" when there is one,
// else the device's (a device set to Hindi gives 19, anything else 0), which
// is then stored. The game calls Init() at start-up; tests and tools may just
// ask for a text.
//
// A key missing from the current language shows its English text, or the key
// itself when English has none either; each such key is logged once. Every
// key the screens use is meant to be present in every language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class LanguageService {
 public:
  LanguageService() = delete;

  static constexpr int kEnglish = 0;
  static constexpr int kHindi = 19;
  static constexpr const char* kLanguageChange = "LanguageChange";
  static constexpr const char* kLanguageKey = "Language";

  struct Language {
    int id = 0;
    std::string name;    // English name, as the device reports it ("Hindi")
    std::string folder;  // under "Localization/"
    std::vector<std::string> files;  // text resources read before the folder
  };

  // Reads the configuration and selects the start language (see above);
  // later calls change nothing.
  static void Init();

  static int CurrentLanguage();
  // Selects a language by number. One the configuration does not list is
  // logged and ignored. Selecting the current one again changes nothing.
  static void SetCurrentLanguage(int language);
  // The configured languages, in the configuration's order.
  static const std::vector<Language>& Languages();
  // The languages a "LocalizationConfig" text lists; English and Hindi as
  // shipped when it lists none or cannot be read (logged). Never empty.
  static std::vector<Language> ParseConfig(std::string_view text);

  // The text of the key, with "{0}", "{1}", ... replaced by the arguments
  // (texts or numbers; numbers in the invariant format: 3, 2.5).
  static std::string GetStringByKey(const std::string& key);
  template <class... Args>
  static std::string GetStringByKey(const std::string& key, const Args&... args) {
    return Format(GetStringByKey(key), {Argument(args)...});
  }

  // The current language's own text of the key, without falling back or
  // logging (a script asking whether a text is a key's).
  static std::optional<std::string> Find(const std::string& key);

  // "{n}" replaced by args[n]; a placeholder without an argument stays.
  static std::string Format(std::string_view text, const std::vector<std::string>& args);

  // Where the tables are read from; empty means the packaged assets folder.
  // Forgets the loaded tables and the selection: the next use starts afresh.
  static void SetAssetsDirectory(const std::string& folder);

 private:
  static std::string Argument(const std::string& s) { return s; }
  static std::string Argument(std::string_view s) { return std::string(s); }
  static std::string Argument(const char* s) { return s; }
  static std::string Argument(char c) { return std::string(1, c); }
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::string Argument(T value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
    else if constexpr (std::is_integral_v<T>) return std::to_string(value);
    else return Number(static_cast<double>(value));
  }
  static std::string Number(double value);
};
