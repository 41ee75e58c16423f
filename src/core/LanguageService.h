#pragma once
// Localised texts by key. For now one language, English, read on first use
// from the text resource "Localization/English" and the tables in the folder
// "Localization/English/" (flat JSON objects key → text, one per screen). A key without a text shows as itself, so a missing entry is
// visible on screen but never breaks it; each such key is logged once.

#include <string>

class LanguageService {
 public:
  LanguageService() = delete;

  static std::string GetStringByKey(const std::string& key);

  // Where the table is read from; empty means the packaged assets folder.
  // The table is read again on next use.
  static void SetAssetsDirectory(const std::string& folder);
};
