#include "engine/resources/TextResources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

std::optional<std::string> TextResources::Read(const std::string& path,
                                               std::initializer_list<const char*> extensions) const {
  auto file = paths_.Find(path, extensions);
  if (!file) {
    LogWarning("Text resource \"" + path + "\" not found under " + paths_.Root());
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream out;
  if (in) out << in.rdbuf();
  if (!in || in.bad()) {
    LogWarning("Cannot read " + *file + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::string text = out.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

std::optional<std::string> TextResources::LoadText(const std::string& path) const {
  return Read(path, {".txt", ".json"});
}

std::optional<nlohmann::json> TextResources::LoadJson(const std::string& path) const {
  auto text = Read(path, {".json", ".txt"});
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& error) {
    LogWarning("Text resource \"" + path + "\" is not valid JSON: " + error.what());
    return std::nullopt;
  }
}

}  // namespace engine
