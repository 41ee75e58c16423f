/*
 * Loads the addresses and caches them for the process. Load and Parse differ only in where the
 * JSON comes from; both pass it to FromDocument, which starts from the struct's defaults and lets
 * Take overwrite one field at a time. Current fills the cache on first use, and SetAssetsDirectory
 * empties it.
 */
#include "services/AppSettings.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/platform/Url.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextResources.h"

namespace {

struct SettingsState {
  std::string assetsDirectory;
  std::optional<AppSettings> settings;
};

// The reset hook is registered once, on the first call. It assigns a fresh value to the same
// static object, so references to the state stay valid while its contents start over.
SettingsState& State() {
  static SettingsState state;
  static const bool registered = [] {
    engine::RegisterProcessReset("services.AppSettings", [] { State() = SettingsState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

void Take(const nlohmann::json& document, const char* key, bool isAddress, std::string& field) {
  const auto found = document.find(key);
  if (found == document.end()) {
    engine::LogWarning(std::string("AppSettings: no \"") + key + "\"; using " + field);
    return;
  }
  // A value that is not a string becomes empty here and fails the test below: for 42 the entry is
  // logged and field keeps its default.
  const std::string value = found->is_string() ? found->get<std::string>() : std::string();
  const bool usable = !value.empty() && (!isAddress || engine::IsOpenableUrl(value));
  if (!usable) {
    engine::LogWarning(std::string("AppSettings: \"") + key + "\" is not usable (" + found->dump() + "); using " +
                       field);
    return;
  }
  field = value;
}

}  // namespace

AppSettings AppSettings::Load(const std::string& assetsDirectory) {
  const engine::AssetPaths paths(assetsDirectory);
  return FromDocument(engine::TextResources(paths).LoadJson("AppSettings"), paths.FullPath("AppSettings.json"));
}

AppSettings AppSettings::Parse(std::string_view text, const std::string& name) {
  return FromDocument(engine::TextResources::ParseJson(text, name), name);
}

AppSettings AppSettings::FromDocument(const std::optional<nlohmann::json>& document, const std::string& name) {
  AppSettings settings;
  if (!document || !document->is_object()) {
    engine::LogWarning("AppSettings: no readable settings in " + name + "; the built-in addresses are used");
    return settings;
  }
  Take(*document, "supportMail", false, settings.supportMail);
  Take(*document, "storePage", true, settings.storePage);
  Take(*document, "privacyPage", true, settings.privacyPage);
  Take(*document, "probeSite", true, settings.probeSite);
  return settings;
}

// The reference points into the cache, so do not keep it across SetAssetsDirectory or a process
// reset.
const AppSettings& AppSettings::Current() {
  SettingsState& state = State();
  if (!state.settings) state.settings = Load(state.assetsDirectory);
  return *state.settings;
}

void AppSettings::SetAssetsDirectory(const std::string& folder) {
  State() = SettingsState{};
  State().assetsDirectory = folder;
}
