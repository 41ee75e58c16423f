/*
 * Builds the support message's text: blank lines first, leaving room to write above the device
 * details.
 */
#include "services/SupportMail.h"

#include "core/LanguageService.h"

namespace SupportMail {

std::string Body(const std::string& operatingSystem, const std::string& model, int screenWidth, int screenHeight,
                 const std::string& appVersion) {
  std::string body(10, '\n');
  body += "Please don't delete the important info below!\n";
  // This is the system's version; the game's own comes last.
  body += "Version:" + operatingSystem + "\n";
  body += "Model:" + model + "\n";
  // A 1080 by 1920 screen gives "Resolution:1080 * 1920".
  body += "Resolution:" + LanguageService::Format("{0} * {1}", {std::to_string(screenWidth), std::to_string(screenHeight)}) + "\n";
  body += "App Version:" + appVersion + "\n";
  return body;
}

}  // namespace SupportMail
