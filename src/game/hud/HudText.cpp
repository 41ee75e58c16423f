#include "game/hud/HudText.h"

#include "core/LanguageService.h"

namespace hud_text {

std::string Localize(const std::string& key) { return LanguageService::GetStringByKey(key); }

std::string Format(std::string text, std::initializer_list<std::string> args) {
  std::size_t i = 0;
  for (const std::string& arg : args) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
      text.replace(at, mark.size(), arg);
  }
  return text;
}

}  // namespace hud_text
