#pragma once
// The deployment's addresses: where the support mail goes, the store
// listing, the privacy page and the site the network probe asks. Read once
// from the resource "AppSettings" (assets/AppSettings.json); a missing or
// malformed file, or a missing or unusable entry, is logged and the
// built-in value of the same name is used.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

struct AppSettings {
  std::string supportMail = "carrom.support@example.com";
  std::string storePage = "https://play.google.com/store/apps/details?id=com.carrom.board";
  std::string privacyPage = "https://carrom.example.com/privacy";
  std::string probeSite = "https://www.google.com/";

  // Read on first use from the packaged assets (or the folder set below).
  static const AppSettings& Current();
  // Reads the settings of an assets folder ("" = the packaged one).
  static AppSettings Load(const std::string& assetsDirectory);
  // The same from the file's text; `name` names it in the log.
  static AppSettings Parse(std::string_view text, const std::string& name);
  // Where Current reads from; the next Current reads again.
  static void SetAssetsDirectory(const std::string& folder);

 private:
  static AppSettings FromDocument(const std::optional<nlohmann::json>& document, const std::string& name);
};
