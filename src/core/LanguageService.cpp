/*
 * Serves localised texts from one process-wide state, built on first use. Public calls that need a
 * language go through Ready(), which runs Init() once: it reads the configuration, settles the
 * start language and hands it to Select(). Select() also handles later changes: it stores the
 * choice, builds a fresh table from the JSON resources and then announces the change on the event
 * bus. Lookups read that table, and GetStringByKey falls back to a separately kept English table
 * and finally to the key itself. Resetting or redirecting the service replaces the whole state, so
 * the next use goes through Init() again.
 */
#include "core/LanguageService.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "core/EventManager.h"
#include "core/LanguageTable.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextResources.h"
#include "engine/base/ShortestNumber.h"

namespace {

using Table = std::map<std::string, std::string>;

struct LanguageState {
  std::string assetsDirectory;
  bool initialised = false;
  std::vector<LanguageService::Language> languages;
  int current = LanguageService::kEnglish;
  // Tells a real selection from the default value of `current`. Without it, choosing English first
  // would look like no change and leave the table empty.
  bool selected = false;
  Table table;
  std::optional<Table> english;  // the fallback, read when first needed
  // Keys already logged for the current selection; Select() empties it.
  std::set<std::string> reportedMissing;
};

LanguageState& State() {
  static LanguageState state;
  static const bool registered = [] {
    // The reset assigns a fresh value to the same static object, so references to the state stay
    // valid while its contents start over.
    engine::RegisterProcessReset("core.LanguageService", [] { State() = LanguageState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// English and Hindi as shipped, for a configuration that cannot be read: the
// game must still show its texts.
std::vector<LanguageService::Language> BuiltInLanguages() {
  return {{LanguageService::kEnglish, "English", "English", {"Localization/English"}},
          {LanguageService::kHindi, "Hindi", "Hindi", {"Localization/Hindi"}}};
}

std::vector<LanguageService::Language> LanguagesOf(const std::optional<nlohmann::json>& document) {
  if (!document) return BuiltInLanguages();  // the loader logged why
  std::vector<LanguageService::Language> languages;
  // On a document that is not an object, find() gives end(), so it falls through to the built-in
  // languages below.
  const auto list = document->find("languages");
  if (list != document->end() && list->is_array()) {
    for (const auto& entry : *list) {
      LanguageService::Language language;
      // The contains() checks must come before the indexing: operator[] on a const json with a
      // missing key is undefined behaviour.
      const bool valid = entry.is_object() && entry.contains("id") && entry["id"].is_number_integer() &&
                         entry.contains("folder") && entry["folder"].is_string();
      if (!valid) {
        engine::LogWarning("LocalizationConfig: a language without a number or folder is ignored: " + entry.dump());
        continue;
      }
      language.id = entry["id"].get<int>();
      language.folder = entry["folder"].get<std::string>();
      // json::value would throw on a name that is not a text.
      const auto name = entry.find("name");
      language.name = name != entry.end() && name->is_string() ? name->get<std::string>() : language.folder;
      if (const auto files = entry.find("files"); files != entry.end() && files->is_array())
        for (const auto& file : *files)
          if (file.is_string()) language.files.push_back(file.get<std::string>());
      languages.push_back(std::move(language));
    }
  }
  if (languages.empty()) {
    engine::LogWarning("LocalizationConfig names no language; English and Hindi are used as shipped");
    return BuiltInLanguages();
  }
  return languages;
}

// With a number listed twice, the first entry wins. The pointer leads into state.languages and is
// valid only until that vector is replaced.
const LanguageService::Language* FindLanguage(const LanguageState& state, int id) {
  for (const auto& language : state.languages)
    if (language.id == id) return &language;
  return nullptr;
}

void MergeResource(const engine::TextResources& texts, const std::string& resource, Table& table) {
  const auto document = texts.LoadJson(resource);
  if (document) MergeLanguageTable(*document, resource, table);  // a missing one is logged by the loader
}

// The language's own resources, then every table of its folder in name order.
Table LoadTable(const std::string& assetsDirectory, const LanguageService::Language& language) {
  Table table;
  const engine::AssetPaths paths(assetsDirectory);
  const engine::TextResources texts(paths);
  // Merged first because a repeated key keeps its first text: these resources take precedence over
  // the folder's tables.
  for (const auto& file : language.files) MergeResource(texts, file, table);
  const std::string resourceFolder = "Localization/" + language.folder + "/";
  const std::string folder = paths.Root() + "/" + resourceFolder;
  std::error_code ec;
  std::vector<std::string> parts;
  // The error-code forms throughout: a listing that fails half-way (a file
  // system error) keeps what was read instead of ending the game.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") parts.push_back(it->path().stem().string());
  // A missing folder is left to the error below, which covers every listing that found no table.
  if (ec && ec != std::errc::no_such_file_or_directory)
    engine::LogWarning("localisation: cannot list " + folder + " (" + ec.message() + ")");
  if (parts.empty()) engine::LogError("Localization Files Not Found : " + folder);
  // Directory iteration has no defined order; sorting makes the winner among repeated keys the
  // same on every device.
  std::sort(parts.begin(), parts.end());
  for (const auto& part : parts) MergeResource(texts, resourceFolder + part, table);
  return table;
}

void Select(LanguageState& state, int id) {
  const LanguageService::Language* language = FindLanguage(state, id);
  if (language == nullptr) {
    engine::LogWarning("localisation: no language number " + std::to_string(id) + " is configured; ignored");
    return;
  }
  if (state.selected && state.current == id) return;
  state.selected = true;
  state.current = id;
  engine::Preferences& prefs = engine::Prefs();
  // Writes only when the stored value is absent or different, so starting with an already stored
  // language leaves the preferences untouched.
  if (!prefs.HasKey(LanguageService::kLanguageKey) || prefs.GetInt(LanguageService::kLanguageKey, -1) != id)
    prefs.SetInt(LanguageService::kLanguageKey, id);
  state.table = LoadTable(state.assetsDirectory, *language);
  state.reportedMissing.clear();
  // Comes last because listeners run inside this call and ask for texts at once: they must find
  // the new number and table in place.
  EventManager::TriggerEvent(LanguageService::kLanguageChange);
}

int DeviceChoice() {
  return engine::LanguageEnglishName(engine::DeviceLanguage()) == "Hindi" ? LanguageService::kHindi
                                                                          : LanguageService::kEnglish;
}

LanguageState& Ready() {
  LanguageService::Init();
  return State();
}

}  // namespace

std::vector<LanguageService::Language> LanguageService::ParseConfig(std::string_view text) {
  return LanguagesOf(engine::TextResources::ParseJson(text, "LocalizationConfig"));
}

void LanguageService::Init() {
  LanguageState& state = State();
  if (state.initialised) return;
  // Set before the work, since Select() below triggers listeners whose lookups come back through
  // Ready(); they would otherwise start Init() again.
  state.initialised = true;
  const engine::AssetPaths paths(state.assetsDirectory);
  state.languages = LanguagesOf(engine::TextResources(paths).LoadJson("LocalizationConfig"));
  engine::Preferences& prefs = engine::Prefs();
  int choice = prefs.HasKey(kLanguageKey) ? prefs.GetInt(kLanguageKey, kEnglish) : DeviceChoice();
  if (FindLanguage(state, choice) == nullptr) {
    engine::LogWarning("localisation: the stored language " + std::to_string(choice) +
                       " is not configured; English is used");
    // front() is valid because LanguagesOf never returns an empty list. With only Hindi configured
    // and 7 stored, the choice becomes 19.
    choice = FindLanguage(state, kEnglish) ? kEnglish : state.languages.front().id;
  }
  Select(state, choice);
}

int LanguageService::CurrentLanguage() { return Ready().current; }

// As the very first use, this selects the start language before the requested one, so listeners
// may hear two changes.
void LanguageService::SetCurrentLanguage(int language) { Select(Ready(), language); }

const std::vector<LanguageService::Language>& LanguageService::Languages() { return Ready().languages; }

std::string LanguageService::GetStringByKey(const std::string& key) {
  LanguageState& state = Ready();
  if (const auto found = state.table.find(key); found != state.table.end()) return found->second;
  const bool firstReport = state.reportedMissing.insert(key).second;
  if (state.current != kEnglish) {
    if (!state.english) {
      const Language* english = FindLanguage(state, kEnglish);
      // An empty table is kept when English is not configured, so the search is not repeated for
      // each missing key.
      state.english = english ? LoadTable(state.assetsDirectory, *english) : Table{};
    }
    if (const auto found = state.english->find(key); found != state.english->end()) {
      if (firstReport)
        engine::LogWarning("No text in language " + std::to_string(state.current) + " for the key \"" + key +
                           "\"; showing the English one");
      return found->second;
    }
  }
  if (firstReport) engine::LogWarning("No text for the key \"" + key + "\"; showing the key");
  return key;
}

std::optional<std::string> LanguageService::Find(const std::string& key) {
  LanguageState& state = Ready();
  if (const auto found = state.table.find(key); found != state.table.end()) return found->second;
  return std::nullopt;
}

std::string LanguageService::Format(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const std::size_t close = text.find('}', i + 1);
      std::size_t index = 0;
      if (close != std::string_view::npos && close > i + 1) {
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + close, index);
        // The whole text between the braces must be a number within range. For "Player {0} wins"
        // with {"2"}, i is 7 and close is 9; "2" is appended and i moves to 10. Inserted text is
        // not scanned again.
        if (error == std::errc() && end == text.data() + close && index < args.size()) {
          out += args[index];
          i = close + 1;
          continue;
        }
      }
    }
    // Anything else is copied one character at a time, so "{}" and "{x}" stay as written, and
    // "{{0}" still fills its inner placeholder.
    out += text[i++];
  }
  return out;
}

std::string LanguageService::Number(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  return engine::ShortestText(value);
}

void LanguageService::SetAssetsDirectory(const std::string& folder) {
  LanguageState& state = State();
  state = LanguageState{};
  state.assetsDirectory = folder;
}
