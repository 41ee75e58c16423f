#pragma once
// The support mail's body: room for the player's own words (ten empty
// lines), then what support needs to know about the machine and the game.

#include <string>

namespace SupportMail {

inline constexpr const char* kSubject = "Game Support (Carrom)";

std::string Body(const std::string& operatingSystem, const std::string& model, int screenWidth, int screenHeight,
                 const std::string& appVersion);

}  // namespace SupportMail
