/*
 * Turns the shipped JSON settings into an AdSettings, and a fallback configuration into the list
 * of rewarded placements. Load reads the text and hands it to Parse, which keeps the "ad" object
 * as text instead of interpreting it. RewardedPlacements parses such text afresh, so problems
 * inside the rewarded list surface there and not while loading. Wrongly shaped input is logged or
 * reported through `error`, and what remains usable is returned.
 */
#include "services/ads/AdSettings.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/TextResources.h"
#include "engine/base/JsonText.h"

namespace {

constexpr const char* kFile = "AdConfig";

// Accepts either letter case. The cast matters: isxdigit is undefined for a negative char, which a
// non-ASCII byte can be.
bool IsHex16(const std::string& id) {
  if (id.size() != 16) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

AdSettings AdSettings::Load(const std::string& assetsDirectory) {
  const engine::AssetPaths paths(assetsDirectory);
  const auto text = engine::TextResources(paths).LoadText(kFile);
  if (!text) {
    engine::LogWarning("ads: no settings in " + paths.FullPath("AdConfig.json") + "; no reward videos");
    return {};
  }
  return Parse(*text, paths.FullPath("AdConfig.json"));
}

AdSettings AdSettings::Parse(const std::string& text, const std::string& name) {
  AdSettings settings;
  const engine::JsonText parsed = engine::ParseJsonText(text);
  const nlohmann::json& document = parsed.value;
  if (!parsed.ok || !document.is_object()) {
    engine::LogWarning("ads: " + name + (parsed.ok ? " is not a JSON object" : " is " + parsed.error) +
                       "; no reward videos");
    return settings;
  }
  // Each key is checked on its own, so a missing domain still lets the devices and the "ad" object
  // through. The type test comes first because get<std::string>() throws on any other type.
  if (const auto domain = document.find("publisherDomain"); domain != document.end() && domain->is_string())
    settings.publisherDomain = domain->get<std::string>();
  else
    engine::LogWarning("ads: " + name + " has no \"publisherDomain\"");
  if (const auto devices = document.find("testDevices"); devices != document.end() && devices->is_array()) {
    for (const auto& device : *devices)
      if (device.is_string()) settings.testDevices.push_back(device.get<std::string>());
  }
  // Wrapped under "ad" again, so the other top-level keys are left out: {"publisherDomain": "x",
  // "ad": {}} gives {"ad":{}}.
  if (const auto ad = document.find("ad"); ad != document.end() && ad->is_object())
    settings.localConfig = nlohmann::json{{"ad", *ad}}.dump();
  else
    engine::LogWarning("ads: " + name + " has no \"ad\" object; no reward videos");
  return settings;
}

// `error` is never cleared here, so pass it in empty.
std::vector<AdPlacement> AdSettings::RewardedPlacements(const std::string& localConfig, std::string& error) {
  std::vector<AdPlacement> placements;
  const engine::JsonText parsed = engine::ParseJsonText(localConfig);
  const nlohmann::json& document = parsed.value;
  if (!parsed.ok || !document.is_object()) {
    error = parsed.ok ? "the configuration is not a JSON object" : "the configuration is " + parsed.error;
    return placements;
  }
  // Points into `parsed`, which must outlive it.
  const nlohmann::json* rewarded = nullptr;
  if (const auto ad = document.find("ad"); ad != document.end() && ad->is_object())
    if (const auto r = ad->find("_rewarded"); r != ad->end() && r->is_object()) rewarded = &*r;
  if (rewarded == nullptr) {
    error = "no \"ad\"/\"_rewarded\" group";
    return placements;
  }
  const auto entries = rewarded->find("ad");
  if (entries == rewarded->end() || !entries->is_array()) {
    error = "\"_rewarded\" has no \"ad\" list";
    return placements;
  }
  // A bad entry is skipped, not fatal: of three with the second malformed, two are returned and
  // `error` is still set. The last bad entry's message wins.
  for (const auto& entry : *entries) {
    // The contains() tests must precede the lookups: operator[] on a const object is undefined for
    // an absent key.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("id") || !entry["type"].is_string() ||
        !entry["id"].is_string()) {
      error = "a rewarded entry without a \"type\" and an \"id\": " + entry.dump();
      continue;
    }
    AdPlacement placement{entry["type"].get<std::string>(), entry["id"].get<std::string>()};
    // The mediation network's placements are sixteen hex digits.
    if (placement.network == "max" && !IsHex16(placement.id)) {
      error = "the \"max\" placement \"" + placement.id + "\" is not sixteen hex digits";
      continue;
    }
    placements.push_back(std::move(placement));
  }
  // Keeps a skipped entry's more precise message.
  if (placements.empty() && error.empty()) error = "the rewarded list is empty";
  return placements;
}
