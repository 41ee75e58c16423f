// Tinted and faded upright pictures through SDL's software renderer.
//
// SDL blends a picture with its own alpha quickly, but one whose colour or
// alpha is modulated as well goes through its generic per-pixel blitter,
// several times slower: a glow that pulses in and out paid for that on each
// frame over hundreds of thousands of pixels. Here the modulated pixels are
// written into the kept scratch texture, only the part being drawn, and SDL
// blends that in as a plain picture. SDL's own rounding is kept: each channel
// times its modulation, divided by 255 and rounded down.

#include <algorithm>
#include <cstdint>

#include "engine/render/SdlRenderer.h"

namespace engine {

SDL_Texture* SdlRenderer::Scratch(int w, int h) {
  if (!turned_ || turnedSize_.width < w || turnedSize_.height < h) {
    const PixelSize size{std::max(w, turnedSize_.width), std::max(h, turnedSize_.height)};
    turned_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.width,
                                    size.height));
    turnedSize_ = turned_ ? size : PixelSize{};
    if (!turned_) return nullptr;
    SDL_SetTextureBlendMode(turned_.get(), SDL_BLENDMODE_BLEND);
  }
  return turned_.get();
}

bool SdlRenderer::DrawModulated(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, SDL_Color tint) {
  if (!softwareTextures_ || source.w != target.w || source.h != target.h) return false;
  Uint32 format = 0;
  int access = 0;
  int textureW = 0;
  int textureH = 0;
  if (SDL_QueryTexture(texture, &format, &access, &textureW, &textureH) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  if (source.x < 0 || source.y < 0 || source.x + source.w > textureW || source.y + source.h > textureH) return false;
  const PixelRect area = Intersection(PixelRect{target.x, target.y, target.w, target.h}, drawingArea_);
  if (area.Empty()) return true;
  SDL_Texture* scratch = Scratch(area.w, area.h);
  if (scratch == nullptr) return false;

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

  const std::uint32_t ta = tint.a, tr = tint.r, tg = tint.g, tb = tint.b;
  const bool coloured = tr != 255 || tg != 255 || tb != 255;
  const int fromX = source.x + (area.x - target.x);
  for (int y = 0; y < area.h; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(pixels) +
                                                            (source.y + area.y - target.y + y) * pitch) +
                     fromX;
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(into) + y * intoPitch);
    if (!coloured) {
      for (int x = 0; x < area.w; ++x) out[x] = (in[x] & 0x00FFFFFF) | (((in[x] >> 24) * ta / 255) << 24);
      continue;
    }
    for (int x = 0; x < area.w; ++x) {
      const std::uint32_t p = in[x];
      out[x] = (((p >> 24) * ta / 255) << 24) | ((((p >> 16) & 0xFF) * tr / 255) << 16) |
               ((((p >> 8) & 0xFF) * tg / 255) << 8) | ((p & 0xFF) * tb / 255);
    }
  }

  SDL_UnlockTexture(scratch);
  SDL_UnlockTexture(texture);
  const SDL_Rect to{area.x, area.y, area.w, area.h};
  SDL_SetTextureColorMod(scratch, 255, 255, 255);
  SDL_SetTextureAlphaMod(scratch, 255);
  SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, scratch, &part, &to);
  return true;
}

}  // namespace engine
