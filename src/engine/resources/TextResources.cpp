/*
 * Turns a resource path into text or a parsed JSON document. Both loaders go through Read, which
 * finds the file, reads it whole and drops a leading byte-order mark; LoadJson then hands the text
 * to ParseJson. A failure at either stage is logged and comes back as nullopt.
 */
#include "engine/resources/TextResources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/JsonText.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> TextResources::Read(const std::string& path,
                                               std::initializer_list<const char*> extensions) const {
  auto file = paths_.Find(path, extensions);
  if (!file) {
    LogWarning("Text resource \"" + path + "\" not found under " + paths_.Root());
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream out;
  // An empty file makes the insertion set failbit on `out`, not on `in`, so it passes the check
  // below and gives an empty string.
  if (in) out << in.rdbuf();
  if (!in || in.bad()) {
    LogWarning("Cannot read " + *file + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::string text = out.str();
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

std::optional<std::string> TextResources::LoadText(const std::string& path) const {
  return Read(path, {".txt", ".json"});
}

std::optional<nlohmann::json> TextResources::LoadJson(const std::string& path) const {
  // With both name.json and name.txt present this picks the .json, while LoadText picks the .txt.
  auto text = Read(path, {".json", ".txt"});
  if (!text) return std::nullopt;
  return ParseJson(*text, path);
}

std::optional<nlohmann::json> TextResources::ParseJson(std::string_view text, const std::string& name) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  JsonText parsed = ParseJsonText(text);
  if (!parsed.ok) {
    LogWarning("Text resource \"" + name + "\" is " + parsed.error);
    return std::nullopt;
  }
  // Repeated keys only warn; the document is still returned.
  if (!parsed.repeatedKeys.empty())
    LogWarning("Text resource \"" + name + "\" has " + DescribeRepeatedKeys(parsed.repeatedKeys));
  return std::move(parsed.value);
}

}  // namespace engine
