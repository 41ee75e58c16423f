// Turned pictures through SDL's software renderer.
//
// It turns a copy by resampling the picture into a new surface as large as
// its turned bounds, then blending that in, on every frame; geometry goes
// through a temporary surface per triangle. A picture that spins for as long
// as a screen is open (a chest's halo, a striker on show) paid for that each
// frame. Here the turned picture is resampled, bilinearly as SDL's smooth turn
// does, into one streaming texture kept from frame to frame, only the part
// that can be seen and, row by row, only the span the picture covers; SDL
// then blends it in as any upright picture. The output, the kept texture of
// what lies beneath a popup or any other target, takes it the same way.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Of x, the range where `start + step * x` lies in [low, high).
void Narrow(float start, float step, float low, float high, float& from, float& to) {
  if (std::fabs(step) < 1e-9f) {
    if (start < low || start >= high) to = from - 1.0f;
    return;
  }
  float a = (low - start) / step;
  float b = (high - start) / step;
  if (a > b) std::swap(a, b);
  from = std::max(from, a);
  to = std::min(to, b);
}

// Two 8-bit pairs (0x00AA00BB) mixed by w / 256.
inline std::uint32_t Lerp2(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  return ((a * (256 - w) + b * w) >> 8) & 0x00FF00FF;
}

}  // namespace

bool SdlRenderer::DrawTurned(SDL_Texture* texture, const DrawImage& image, const FillShape& shape) {
  if (!softwareTextures_ || !shape.rectangular) return false;
  Uint32 format = 0;
  int access = 0;
  int textureW = 0;
  int textureH = 0;
  if (SDL_QueryTexture(texture, &format, &access, &textureW, &textureH) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  const PixelRect area = Intersection(Place(image), drawingArea_);
  if (area.Empty()) return true;
  if (!turned_ || turnedSize_.width < area.w || turnedSize_.height < area.h) {
    const PixelSize size{std::max(area.w, turnedSize_.width), std::max(area.h, turnedSize_.height)};
    turned_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.width,
                                    size.height));
    turnedSize_ = turned_ ? size : PixelSize{};
    if (!turned_) return false;
    SDL_SetTextureBlendMode(turned_.get(), SDL_BLENDMODE_BLEND);
  }

  const float width = std::fabs(image.size.x) * viewport_.scale;
  const float height = std::fabs(image.size.y) * viewport_.scale;
  const Vector2 center = viewport_.ToOutput(image.center);
  const float cosine = std::cos(image.rotation * kDegreesToRadians);
  const float sine = std::sin(image.rotation * kDegreesToRadians);
  // Output pixel (x, y) shows the picture at u = u00 + x * dux + y * duy,
  // v likewise (0..1 across the picture, before any flip).
  const float dux = cosine / width, duy = sine / width;
  const float dvx = -sine / height, dvy = cosine / height;
  const float ox = 0.5f - center.x, oy = 0.5f - center.y;  // pixel centres
  const float u00 = 0.5f + ox * dux + oy * duy;
  const float v00 = 0.5f + ox * dvx + oy * dvy;

  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const SDL_Rect part{0, 0, area.w, area.h};
  void* into = nullptr;
  int intoPitch = 0;
  if (SDL_LockTexture(turned_.get(), &part, &into, &intoPitch) != 0) {
    SDL_UnlockTexture(texture);
    return false;
  }

  const SDL_Color tint{static_cast<Uint8>(std::lround(std::clamp(image.tint.r, 0.0f, 1.0f) * 255.0f)),
                       static_cast<Uint8>(std::lround(std::clamp(image.tint.g, 0.0f, 1.0f) * 255.0f)),
                       static_cast<Uint8>(std::lround(std::clamp(image.tint.b, 0.0f, 1.0f) * 255.0f)),
                       static_cast<Uint8>(std::lround(std::clamp(image.tint.a, 0.0f, 1.0f) * 255.0f))};
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
  const bool faded = tint.a != 255;
  // Texel coordinates in 16.16, sampled at texel centres.
  const float texelsU = static_cast<float>(textureW) * (image.flipX ? -1.0f : 1.0f);
  const float texelsV = static_cast<float>(textureH) * (image.flipY ? -1.0f : 1.0f);
  const float baseU = image.flipX ? static_cast<float>(textureW) : 0.0f;
  const float baseV = image.flipY ? static_cast<float>(textureH) : 0.0f;
  constexpr float kFixed = 65536.0f;
  const auto stepS = static_cast<std::int32_t>(std::lround(dux * texelsU * kFixed));
  const auto stepT = static_cast<std::int32_t>(std::lround(dvx * texelsV * kFixed));
  const std::int32_t maxS = (textureW - 1) << 16;
  const std::int32_t maxT = (textureH - 1) << 16;
  const auto* source = static_cast<const Uint8*>(pixels);

  for (int y = area.y; y < area.y + area.h; ++y) {
    // The row's span inside the picture; outside it the part is see-through.
    const float rowU = u00 + static_cast<float>(y) * duy;
    const float rowV = v00 + static_cast<float>(y) * dvy;
    float from = static_cast<float>(area.x);
    float to = static_cast<float>(area.x + area.w);
    Narrow(rowU, dux, shape.u0, shape.u1, from, to);
    Narrow(rowV, dvx, shape.v0, shape.v1, from, to);
    const int first = std::clamp(static_cast<int>(std::ceil(std::min(from, 1e8f))), area.x, area.x + area.w);
    const int last = std::clamp(static_cast<int>(std::ceil(std::max(to, -1e8f))), first, area.x + area.w);
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(into) + (y - area.y) * intoPitch);
    std::fill(row, row + (first - area.x), 0u);
    std::fill(row + (last - area.x), row + area.w, 0u);
    if (first >= last) continue;
    const float u = rowU + static_cast<float>(first) * dux;
    const float v = rowV + static_cast<float>(first) * dvx;
    auto s = static_cast<std::int32_t>(std::lround((baseU + u * texelsU - 0.5f) * kFixed));
    auto t = static_cast<std::int32_t>(std::lround((baseV + v * texelsV - 0.5f) * kFixed));
    std::uint32_t* out = row + (first - area.x);
    for (int x = first; x < last; ++x, ++out, s += stepS, t += stepT) {
      const std::int32_t cs = std::clamp(s, 0, maxS);
      const std::int32_t ct = std::clamp(t, 0, maxT);
      const int sx = cs >> 16, sy = ct >> 16;
      const int nx = std::min(sx + 1, textureW - 1), ny = std::min(sy + 1, textureH - 1);
      const auto* row0 = reinterpret_cast<const std::uint32_t*>(source + sy * pitch);
      const auto* row1 = reinterpret_cast<const std::uint32_t*>(source + ny * pitch);
      const std::uint32_t p00 = row0[sx], p01 = row0[nx], p10 = row1[sx], p11 = row1[nx];
      if (((p00 | p01 | p10 | p11) >> 24) == 0) {  // wholly see-through here
        *out = 0;
        continue;
      }
      const auto wx = static_cast<std::uint32_t>((cs >> 8) & 0xFF);
      const auto wy = static_cast<std::uint32_t>((ct >> 8) & 0xFF);
      // Red and blue, then alpha and green, two channels per multiply.
      const std::uint32_t rb = Lerp2(Lerp2(p00 & 0x00FF00FF, p01 & 0x00FF00FF, wx),
                                     Lerp2(p10 & 0x00FF00FF, p11 & 0x00FF00FF, wx), wy);
      const std::uint32_t ag = Lerp2(Lerp2((p00 >> 8) & 0x00FF00FF, (p01 >> 8) & 0x00FF00FF, wx),
                                     Lerp2((p10 >> 8) & 0x00FF00FF, (p11 >> 8) & 0x00FF00FF, wx), wy);
      std::uint32_t alpha = ag >> 16;
      if (faded) alpha = (alpha * tint.a + 127) / 255;
      std::uint32_t color = ((ag & 0xFF) << 8) | rb;
      if (tinted) {
        color = ((((rb >> 16) & 0xFF) * tint.r / 255) << 16) | (((ag & 0xFF) * tint.g / 255) << 8) |
                ((rb & 0xFF) * tint.b / 255);
      }
      *out = (alpha << 24) | color;
    }
  }

  SDL_UnlockTexture(turned_.get());
  SDL_UnlockTexture(texture);
  const SDL_Rect to{area.x, area.y, area.w, area.h};
  SDL_SetTextureColorMod(turned_.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(turned_.get(), 255);
  SDL_RenderCopy(renderer_, turned_.get(), &part, &to);
  return true;
}

}  // namespace engine
