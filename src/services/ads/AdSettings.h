#pragma once
// The reward-video settings shipped with the game (assets/AdConfig.json):
// the publisher's domain, the test devices and the fallback configuration
// handed to the service, {"ad": {"_rewarded": {"type": "priority", "ad":
// [{"type": network, "id": placement}, ...]}, "banner": ..., "inter": ...}}.
// Nothing secret lives in the code: these are settings of the deployment.

#include <string>
#include <vector>

struct AdPlacement {
  std::string network;  // "max" (mediation), "admob" (direct)
  std::string id;
};

struct AdSettings {
  std::string publisherDomain;
  std::vector<std::string> testDevices;
  // The {"ad": ...} object as text, as the service takes it.
  std::string localConfig;

  // Reads the file; a missing or malformed one is logged and gives empty
  // settings, with which the service loads no videos.
  static AdSettings Load(const std::string& assetsDirectory = "");
  static AdSettings Parse(const std::string& text, const std::string& name);
  // The rewarded placements of a fallback configuration, in priority
  // order; `error` says what is wrong when there are none.
  static std::vector<AdPlacement> RewardedPlacements(const std::string& localConfig, std::string& error);
};
