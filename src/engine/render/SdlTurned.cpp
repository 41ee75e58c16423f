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
#include <cstring>
#include <vector>

#if defined(__SSE2__) && (defined(__x86_64__) || defined(_M_X64))
#include <emmintrin.h>
#define CARROM_TURNED_SSE2 1
#endif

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

// Bilinear samples of a 32-bit picture at 16.16 texel coordinates, clamped to
// its edges. Across a row, then down, each step rounded down: the vector and
// the plain paths give the same bits.
struct Bilinear {
  const Uint8* pixels;
  int pitch;
  int width;
  int height;

  std::uint32_t Sample(std::int32_t s, std::int32_t t) const {
    const std::int32_t cs = std::clamp(s, 0, (width - 1) << 16);
    const std::int32_t ct = std::clamp(t, 0, (height - 1) << 16);
    // The pair of texels read is moved one back at the last column or row,
    // weighing the far one fully, so both always lie inside the picture.
    const int sx = std::min(cs >> 16, std::max(width - 2, 0));
    const int sy = std::min(ct >> 16, std::max(height - 2, 0));
    const auto wx = static_cast<std::uint32_t>((cs >> 8) - (sx << 8));
    const auto wy = static_cast<std::uint32_t>((ct >> 8) - (sy << 8));
    const Uint8* top = pixels + sy * pitch + sx * 4;
    const Uint8* bottom = height > 1 ? top + pitch : top;
#if CARROM_TURNED_SSE2
    if (width > 1) {
      std::uint64_t upper = 0;
      std::uint64_t lower = 0;
      std::memcpy(&upper, top, 8);
      std::memcpy(&lower, bottom, 8);
      if (((upper | lower) & 0xFF000000FF000000ull) == 0) return 0;  // wholly see-through here
      const __m128i zero = _mm_setzero_si128();
      const __m128i across = Weights(wx);
      __m128i above = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(upper)), zero), across);
      __m128i below = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(lower)), zero), across);
      above = _mm_srli_epi16(_mm_add_epi16(above, _mm_srli_si128(above, 8)), 8);
      below = _mm_srli_epi16(_mm_add_epi16(below, _mm_srli_si128(below, 8)), 8);
      __m128i mixed = _mm_mullo_epi16(_mm_unpacklo_epi64(above, below), Weights(wy));
      mixed = _mm_srli_epi16(_mm_add_epi16(mixed, _mm_srli_si128(mixed, 8)), 8);
      return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
    }
#endif
    std::uint32_t p00 = 0, p01 = 0, p10 = 0, p11 = 0;
    const int next = width > 1 ? 4 : 0;
    std::memcpy(&p00, top, 4);
    std::memcpy(&p01, top + next, 4);
    std::memcpy(&p10, bottom, 4);
    std::memcpy(&p11, bottom + next, 4);
    if (((p00 | p01 | p10 | p11) >> 24) == 0) return 0;
    // Red and blue, then alpha and green, two channels per multiply.
    const std::uint32_t rb = Lerp2(Lerp2(p00 & 0x00FF00FF, p01 & 0x00FF00FF, wx),
                                   Lerp2(p10 & 0x00FF00FF, p11 & 0x00FF00FF, wx), wy);
    const std::uint32_t ag = Lerp2(Lerp2((p00 >> 8) & 0x00FF00FF, (p01 >> 8) & 0x00FF00FF, wx),
                                   Lerp2((p10 >> 8) & 0x00FF00FF, (p11 >> 8) & 0x00FF00FF, wx), wy);
    return (ag << 8) | rb;
  }

#if CARROM_TURNED_SSE2
  // Four lanes of 256 - w, then four of w.
  static __m128i Weights(std::uint32_t w) {
    const __m128i pair = _mm_cvtsi32_si128(static_cast<int>((w << 16) | (256 - w)));
    const __m128i doubled = _mm_unpacklo_epi16(pair, pair);
    return _mm_unpacklo_epi32(doubled, doubled);
  }
#endif
};

// Of x, the range where the point (a0 + a1 x, b0 + b1 x) lies within radius
// of the origin.
void NarrowToCircle(float a0, float a1, float b0, float b1, float radius, float& from, float& to) {
  const float a = a1 * a1 + b1 * b1;
  const float b = a0 * a1 + b0 * b1;
  const float c = a0 * a0 + b0 * b0 - radius * radius;
  if (a < 1e-12f) {
    if (c > 0.0f) to = from - 1.0f;
    return;
  }
  const float discriminant = b * b - a * c;
  if (discriminant < 0.0f) {
    to = from - 1.0f;
    return;
  }
  const float half = std::sqrt(discriminant);
  from = std::max(from, (-b - half) / a);
  to = std::min(to, (-b + half) / a);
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
  SDL_Texture* scratch = Scratch(area.w, area.h);
  if (scratch == nullptr) return false;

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
  if (SDL_LockTexture(scratch, &part, &into, &intoPitch) != 0) {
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
  const auto* source = static_cast<const Uint8*>(pixels);
  // A sample further out than the picture's reach, with the texels around it
  // and a margin for rounding, is see-through: the span is cut to that circle.
  const int known = Reach(texture);
  const float reach = known >= 0 ? static_cast<float>(known) + 3.0f : -1.0f;

  // Bands of rows, each blended in only across the columns its rows cover:
  // the see-through corners of a round picture are neither resampled nor
  // blended.
  constexpr int kBandRows = 32;
  std::vector<SDL_Rect> bands;
  bands.reserve(static_cast<std::size_t>(area.h / kBandRows + 1));
  int bandFirst = area.x + area.w;
  int bandLast = area.x;
  for (int y = area.y; y < area.y + area.h; ++y) {
    if ((y - area.y) % kBandRows == 0) {
      if (bandFirst < bandLast) bands.push_back({bandFirst, y - kBandRows, bandLast - bandFirst, kBandRows});
      bandFirst = area.x + area.w;
      bandLast = area.x;
    }
    // The row's span inside the picture; outside it the part is see-through.
    const float rowU = u00 + static_cast<float>(y) * duy;
    const float rowV = v00 + static_cast<float>(y) * dvy;
    float from = static_cast<float>(area.x);
    float to = static_cast<float>(area.x + area.w);
    Narrow(rowU, dux, shape.u0, shape.u1, from, to);
    Narrow(rowV, dvx, shape.v0, shape.v1, from, to);
    if (reach >= 0) {
      NarrowToCircle((rowU - 0.5f) * static_cast<float>(textureW), dux * static_cast<float>(textureW),
                     (rowV - 0.5f) * static_cast<float>(textureH), dvx * static_cast<float>(textureH), reach, from, to);
    }
    const int first = std::clamp(static_cast<int>(std::ceil(std::min(from, 1e8f))), area.x, area.x + area.w);
    const int last = std::clamp(static_cast<int>(std::ceil(std::max(to, -1e8f))), first, area.x + area.w);
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(into) + (y - area.y) * intoPitch);
    std::fill(row, row + (first - area.x), 0u);
    std::fill(row + (last - area.x), row + area.w, 0u);
    if (first >= last) continue;
    bandFirst = std::min(bandFirst, first);
    bandLast = std::max(bandLast, last);
    const float u = rowU + static_cast<float>(first) * dux;
    const float v = rowV + static_cast<float>(first) * dvx;
    auto s = static_cast<std::int32_t>(std::lround((baseU + u * texelsU - 0.5f) * kFixed));
    auto t = static_cast<std::int32_t>(std::lround((baseV + v * texelsV - 0.5f) * kFixed));
    std::uint32_t* out = row + (first - area.x);
    const Bilinear bilinear{source, pitch, textureW, textureH};
    for (int x = first; x < last; ++x, ++out, s += stepS, t += stepT) {
      std::uint32_t pixel = bilinear.Sample(s, t);
      if (pixel == 0 || (!tinted && !faded)) {
        *out = pixel;
        continue;
      }
      std::uint32_t alpha = pixel >> 24;
      if (faded) alpha = (alpha * tint.a + 127) / 255;
      std::uint32_t color = pixel & 0x00FFFFFF;
      if (tinted) {
        color = ((((pixel >> 16) & 0xFF) * tint.r / 255) << 16) | ((((pixel >> 8) & 0xFF) * tint.g / 255) << 8) |
                ((pixel & 0xFF) * tint.b / 255);
      }
      *out = (alpha << 24) | color;
    }
  }

  if (bandFirst < bandLast) {
    const int top = area.y + (area.h - 1) / kBandRows * kBandRows;
    bands.push_back({bandFirst, top, bandLast - bandFirst, area.y + area.h - top});
  }

  SDL_UnlockTexture(scratch);
  SDL_UnlockTexture(texture);
  SDL_SetTextureColorMod(scratch, 255, 255, 255);
  SDL_SetTextureAlphaMod(scratch, 255);
  for (const SDL_Rect& band : bands) {
    const SDL_Rect from{band.x - area.x, band.y - area.y, band.w, band.h};
    SDL_RenderCopy(renderer_, scratch, &from, &band);
  }
  return true;
}

}  // namespace engine
