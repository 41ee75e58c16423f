/*
 * Measures and draws text that may mix Latin and Devanagari. A text is broken into lines and each
 * line into runs of one script; FaceFor picks a face for a run and Open loads it through a cache
 * shared by measuring and drawing. Render measures every line first to size the surface, then
 * draws the runs side by side on a common baseline. Both paths use the same line metrics, so a
 * change to MeasureLine moves layout and drawing together.
 */
#include "engine/assets/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/assets/TextLayout.h"
#include "engine/base/Log.h"
#include "engine/node/TextWrap.h"

namespace engine {
namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
constexpr std::size_t kOpenFontBudget = 48;

bool IsFile(const std::string& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

// Straight-alpha "over" of src onto dst at (x, y); both ARGB8888. SDL's own
// blend darkens glyph edges when the destination is transparent, which is
// exactly where text is composed.
void BlendOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  if (SDL_MUSTLOCK(src)) SDL_LockSurface(src);
  if (SDL_MUSTLOCK(dst)) SDL_LockSurface(dst);
  for (int row = 0; row < src->h; ++row) {
    int dy = y + row;
    if (dy < 0 || dy >= dst->h) continue;
    auto* s = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) + row * src->pitch);
    auto* d = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + dy * dst->pitch);
    for (int col = 0; col < src->w; ++col) {
      int dx = x + col;
      if (dx < 0 || dx >= dst->w) continue;
      std::uint32_t sp = s[col];
      std::uint32_t sa = sp >> 24;
      if (sa == 0) continue;
      std::uint32_t dp = d[dx];
      std::uint32_t da = dp >> 24;
      // Over an empty pixel the source is copied unmixed, which keeps the colour of soft glyph
      // edges. Past this point sa is above 0, so the division by oa below is never by zero.
      if (sa == 255 || da == 0) {
        d[dx] = sp;
        continue;
      }
      // What remains of the destination's alpha under the source. With sa 128 over an opaque
      // pixel, keep is 127 and oa is 255, so a channel of 255 over 0 becomes 255 * 128 / 255 =
      // 128.
      std::uint32_t keep = da * (255 - sa) / 255;
      std::uint32_t oa = sa + keep;
      auto channel = [&](int shift) {
        std::uint32_t sc = (sp >> shift) & 0xFF;
        std::uint32_t dc = (dp >> shift) & 0xFF;
        return ((sc * sa + dc * keep) / oa) << shift;
      };
      d[dx] = (oa << 24) | channel(16) | channel(8) | channel(0);
    }
  }
  if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
  if (SDL_MUSTLOCK(src)) SDL_UnlockSurface(src);
}

}  // namespace

Fonts::Fonts(const AssetPaths& paths) : paths_(paths), cache_(kOpenFontBudget) {}

// Devanagari text uses its own face whatever font was asked for, and gets its bold from a style
// since only Latin has a bold file here. An unknown name falls back to the regular face and is
// logged once per name.
Fonts::Face Fonts::FaceFor(const std::string& font, Script script) {
  bool bold = font == "Bold";
  if (script == Script::Devanagari) return Face{kDevanagari, bold, true};
  if (font.empty() || bold) return Face{bold ? kLatinBold : kLatinRegular, false, false};
  std::string file = paths_.FullPath("Fonts/" + font + ".ttf");
  if (IsFile(file)) return Face{file, false, false};
  if (reported_.insert("name:" + font).second) {
    LogWarning("Font \"" + font + "\" not found at " + file + "; using the default face");
  }
  return Face{kLatinRegular, false, false};
}

TTF_Font* Fonts::Open(const Face& face, int pixelSize, int outline) {
  if (!library_.Ok()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  // Size, outline and bold are set on the font object itself, so each combination needs its own
  // entry. The size is clamped before this, so requests for 600 and 512 share one.
  std::string key = face.file + "|" + std::to_string(pixelSize) + "|" + std::to_string(outline) + "|" +
                    (face.syntheticBold ? "b" : "");
  if (FontPtr* cached = cache_.Find(key)) return cached->get();

  FontPtr font(TTF_OpenFont(face.file.c_str(), pixelSize));
  if (!font) {
    if (reported_.insert("file:" + face.file).second) {
      LogError("Cannot open font " + face.file + ": " + TTF_GetError());
    }
    // The regular face is the last resort: returning here when it fails to open is what ends the
    // recursion below.
    if (face.file == kLatinRegular) return nullptr;
    return Open(Face{kLatinRegular, face.syntheticBold, false}, pixelSize, outline);
  }
  if (face.devanagari) {
    // Without the script HarfBuzz guesses per run and may pick the generic
    // shaper, which leaves vowel signs unordered and conjuncts unformed.
    TTF_SetFontScriptName(font.get(), "Deva");
    TTF_SetFontDirection(font.get(), TTF_DIRECTION_LTR);
  }
  if (face.syntheticBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(font.get(), outline);
  // The cache owns the font and the caller only borrows the pointer, so look it up again when
  // needed instead of storing it.
  return cache_.Put(key, std::move(font), 1).get();
}

TTF_Font* Fonts::FontFor(const std::string& font, Script script, int pixelSize, int outline) {
  return Open(FaceFor(font, script), pixelSize, outline);
}

// Adds up the widths of the line's runs and takes the largest ascent, descent and line skip among
// their faces, so a mixed line has room for its tallest script.
Fonts::LineMetrics Fonts::MeasureLine(std::string_view line, const std::string& font, int pixelSize) {
  LineMetrics metrics;
  int descent = 0;
  auto account = [&](TTF_Font* f) {
    metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(f));
    descent = std::min(descent, TTF_FontDescent(f));
    metrics.advance = std::max(metrics.advance, TTF_FontLineSkip(f));
  };
  auto runs = SplitScriptRuns(line);
  // A blank line has no runs; the Latin face's metrics give it a height, so it still takes up
  // space between paragraphs.
  if (runs.empty()) {
    if (TTF_Font* f = FontFor(font, Script::Latin, pixelSize)) account(f);
  }
  for (const auto& run : runs) {
    TTF_Font* f = FontFor(font, run.script, pixelSize);
    if (f == nullptr) continue;
    account(f);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, std::string(run.text).c_str(), &w, &h) == 0) metrics.width += w;
  }
  // SDL_ttf reports descent as a negative number, so an ascent of 20 and a descent of -5 make a
  // height of 25.
  metrics.height = metrics.ascent - descent;
  metrics.advance = std::max(metrics.advance, metrics.height);
  return metrics;
}

int Fonts::LineWidth(std::string_view line, const std::string& font, int pixelSize) {
  return MeasureLine(line, font, pixelSize).width;
}

std::vector<std::string> Fonts::Lines(std::string_view text, const std::string& font, int pixelSize,
                                      int wrapWidth) {
  return WrapLines(text, wrapWidth, [&](std::string_view s) { return LineWidth(s, font, pixelSize); });
}

Vector2 Fonts::Measure(std::string_view text, const std::string& font, int pixelSize, int wrapWidth) {
  if (text.empty()) return {};
  int width = 0;
  int height = 0;
  for (const auto& line : Lines(text, font, pixelSize, wrapWidth)) {
    LineMetrics metrics = MeasureLine(line, font, pixelSize);
    width = std::max(width, metrics.width);
    height += metrics.advance;
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

SurfacePtr Fonts::Render(std::string_view text, const TextStyle& style) {
  if (text.empty() || !library_.Ok()) return nullptr;
  const bool bounded = style.maxWidth > 0 && style.maxHeight > 0;
  // Only what can show is shaped: a name of a million letters costs what
  // its visible start costs.
  std::string_view shown =
      bounded ? ShowablePrefix(text, static_cast<float>(style.pixelSize), static_cast<float>(style.maxWidth),
                               static_cast<float>(style.maxHeight))
              : text;
  bool cut = shown.size() < text.size();
  auto lines = Lines(shown, style.font, style.pixelSize, style.wrapWidth);
  std::vector<LineMetrics> metrics;
  int blockWidth = 0;
  int blockHeight = 0;
  // The type is qualified because inside this class plain LineWidth names the member function.
  engine::LineWidth width = [&](std::string_view s) {
    return static_cast<float>(LineWidth(s, style.font, style.pixelSize));
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LineMetrics m = MeasureLine(lines[i], style.font, style.pixelSize);
    // The first line is kept even when it is too tall. With a limit of 50 and lines advancing 24
    // each, the third would reach 72, so two remain and the text counts as cut.
    if (bounded && i > 0 && blockHeight + m.advance > style.maxHeight) {
      lines.resize(i);
      cut = true;
      break;
    }
    if (bounded && m.width > style.maxWidth) {
      lines[i] = CutToWidth(lines[i], static_cast<float>(style.maxWidth), width);
      m = MeasureLine(lines[i], style.font, style.pixelSize);
    }
    metrics.push_back(m);
    blockHeight += m.advance;
  }
  // Marks dropped text on the last line kept. Its metrics are measured again because they position
  // it when drawn; metrics holds one entry per line at this point.
  if (cut && !lines.empty()) {
    lines.back() = EndWithEllipsis(lines.back(), static_cast<float>(style.maxWidth), width);
    metrics.back() = MeasureLine(lines.back(), style.font, style.pixelSize);
  }
  blockHeight = 0;
  for (const LineMetrics& m : metrics) {
    blockWidth = std::max(blockWidth, m.width);
    blockHeight += m.advance;
  }
  // Room on each side for the outline. It is above 0 only when style.outline is set, which is what
  // allows the drawing loop to dereference it.
  int pad = style.outline ? std::max(0, style.outlinePixels) : 0;
  if (blockWidth <= 0 || blockHeight <= 0) return nullptr;

  SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, blockWidth + 2 * pad, blockHeight + 2 * pad, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
  if (!block) {
    LogError(std::string("Cannot create a text surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_FillRect(block.get(), nullptr, 0);

  // The outline layer goes down first for every line, then the fill on top,
  // so one line's outline never covers a neighbour's letters.
  for (int layer = pad > 0 ? 0 : 1; layer < 2; ++layer) {
    int outline = layer == 0 ? pad : 0;
    SDL_Color color = layer == 0 ? *style.outline : style.color;
    int top = pad;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const LineMetrics& m = metrics[i];
      int x = pad;
      if (style.align == HorizontalAlign::Center) x += (blockWidth - m.width) / 2;
      if (style.align == HorizontalAlign::Right) x += blockWidth - m.width;
      for (const auto& run : SplitScriptRuns(lines[i])) {
        TTF_Font* fill = FontFor(style.font, run.script, style.pixelSize);
        TTF_Font* font = FontFor(style.font, run.script, style.pixelSize, outline);
        if (fill == nullptr || font == nullptr) continue;
        std::string runText(run.text);
        int advance = 0;
        int unused = 0;
        // Both layers advance by the fill font's width, so the outline's own size cannot push
        // later runs out of step with the letters above it.
        TTF_SizeUTF8(fill, runText.c_str(), &advance, &unused);
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, runText.c_str(), color));
        if (glyphs) {
          // The blend reads raw ARGB8888 pixels. Either the surface itself moves into argb or a
          // converted copy does, and glyphs then frees the original.
          SurfacePtr argb(glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                              ? glyphs.release()
                              : SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
          // Lines up baselines: in a line with ascent 30, a run with ascent 24 starts 6 pixels
          // lower. An outlined glyph surface extends by the outline on every side, so it is
          // shifted back by that much to sit around the fill.
          if (argb) BlendOver(argb.get(), block.get(), x - outline, top + m.ascent - TTF_FontAscent(fill) - outline);
        }
        x += advance;
      }
      top += m.advance;
    }
  }
  return block;
}

}  // namespace engine
