#include "engine/assets/SvgSize.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// The value of attribute `name` inside the tag text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  std::size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // Require a word boundary before the name so "stroke-width" is not "width".
    bool boundary = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\t' || tag[pos - 1] == '\n' ||
                    tag[pos - 1] == '\r';
    std::size_t cursor = pos + name.size();
    while (cursor < tag.size() && (tag[cursor] == ' ' || tag[cursor] == '\t')) ++cursor;
    if (boundary && cursor < tag.size() && tag[cursor] == '=') {
      ++cursor;
      while (cursor < tag.size() && (tag[cursor] == ' ' || tag[cursor] == '\t')) ++cursor;
      if (cursor >= tag.size()) return {};
      char quote = tag[cursor];
      if (quote != '"' && quote != '\'') return {};
      std::size_t end = tag.find(quote, cursor + 1);
      if (end == std::string_view::npos) return {};
      return tag.substr(cursor + 1, end - cursor - 1);
    }
    pos += name.size();
  }
  return {};
}

// A length in pixels: a plain number or one ending in "px"; other units and
// percentages give nothing, so the viewBox decides.
std::optional<float> PixelLength(std::string_view text) {
  std::string value(text);
  char* end = nullptr;
  float number = std::strtof(value.c_str(), &end);
  // strtof also reads "nan", "inf" and numbers beyond a float as infinity;
  // none of them is a size a picture can be drawn at.
  if (end == value.c_str() || !std::isfinite(number) || number <= 0.0f) return std::nullopt;
  std::string_view unit(end);
  while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return number;
}

}  // namespace

std::optional<Vector2> SvgNaturalSize(std::string_view document) {
  std::size_t start = 0;
  while ((start = document.find("<svg", start)) != std::string_view::npos) {
    char next = start + 4 < document.size() ? document[start + 4] : '\0';
    if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>') break;
    start += 4;
  }
  if (start == std::string_view::npos) return std::nullopt;
  std::size_t end = document.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view tag = document.substr(start + 4, end - start - 4);

  auto width = PixelLength(Attribute(tag, "width"));
  auto height = PixelLength(Attribute(tag, "height"));
  if (width && height) return Vector2{*width, *height};

  std::string box(Attribute(tag, "viewBox"));
  for (char& c : box) {
    if (c == ',') c = ' ';
  }
  const char* cursor = box.c_str();
  float values[4] = {};
  for (float& v : values) {
    char* next = nullptr;
    v = std::strtof(cursor, &next);
    if (next == cursor) return std::nullopt;
    cursor = next;
  }
  if (!std::isfinite(values[2]) || !std::isfinite(values[3]) || values[2] <= 0.0f || values[3] <= 0.0f)
    return std::nullopt;
  return Vector2{values[2], values[3]};
}

}  // namespace engine
