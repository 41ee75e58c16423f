#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kTextureBudget = std::size_t{192} << 20;
// A full-screen text is 8 MB at 1080 × 1920; labels are far smaller.
constexpr std::size_t kTextTextureBudget = std::size_t{32} << 20;

// Writes next to the target and renames, so a reader never sees half a PNG.
bool SavePng(SDL_Surface* surface, const std::string& path) {
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::string temporary = path + ".tmp";
  if (IMG_SavePNG(surface, temporary.c_str()) != 0) {
    LogError("Cannot write screenshot " + path + ": " + IMG_GetError());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    LogError("Cannot write screenshot " + path + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace

SdlRenderer::SdlRenderer(Assets& assets, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target)
    : assets_(assets), renderer_(renderer), window_(window), target_(target), textures_(kTextureBudget), textTextures_(kTextTextureBudget) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  textures_.Clear();  // textures die before their renderer
  textTextures_.Clear();
  SDL_DestroyRenderer(renderer_);
  if (target_ != nullptr) SDL_FreeSurface(target_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(Assets& assets, SDL_Window* window, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (renderer == nullptr) {
    LogWarning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    LogError(std::string("Cannot create a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(assets, renderer, window, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Headless(Assets& assets, int width, int height) {
  if (width <= 0 || height <= 0) {
    LogError("Cannot draw headless into " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
    return nullptr;
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (target == nullptr) {
    LogError(std::string("Cannot create the off-screen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (renderer == nullptr) {
    LogError(std::string("Cannot create the off-screen renderer: ") + SDL_GetError());
    SDL_FreeSurface(target);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(assets, renderer, nullptr, target));
}

PixelSize SdlRenderer::OutputSize() const {
  if (target_ != nullptr) return {target_->w, target_->h};
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

int SdlRenderer::RasterSide(float pixels) {
  int side = std::max(1, static_cast<int>(std::ceil(pixels - 0.01f)));
  if (side <= 64) return side;
  int power = 1;
  while (power * 2 <= side) power *= 2;
  int step = power / 32;
  return (side + step - 1) / step * step;
}

void SdlRenderer::Render(const DrawList& list) {
  DrawFrame(list);
  SDL_RenderPresent(renderer_);
  if (window_ != nullptr) lastFrame_ = list;
  drewFrame_ = true;
}

void SdlRenderer::DrawFrame(const DrawList& list) {
  PixelSize size = OutputSize();
  viewport_ = Viewport::Fit(size.width, size.height);

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Rect canvas = viewport_.CanvasRect();
  SDL_FRect canvasRect{canvas.x, canvas.y, canvas.w, canvas.h};
  auto channel = [](float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, channel(list.clearColor.r), channel(list.clearColor.g),
                         channel(list.clearColor.b), 255);
  SDL_RenderFillRectF(renderer_, &canvasRect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  for (const auto& command : list.commands) {
    std::visit([this](const auto& c) { Draw(c); }, command);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderer::Screenshot(const std::string& pngPath) {
  if (!drewFrame_) {
    LogWarning("No screenshot written to " + pngPath + ": nothing has been drawn yet");
    return false;
  }
  if (target_ != nullptr) {
    SDL_RenderFlush(renderer_);
    return SavePng(target_, pngPath);
  }
  // A window's back buffer is undefined after presenting, so the last frame
  // is drawn again and read before it is shown.
  DrawFrame(*lastFrame_);
  PixelSize size = OutputSize();
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    LogError("Cannot read the frame for screenshot " + pngPath + ": " + SDL_GetError());
    return false;
  }
  return SavePng(shot.get(), pngPath);
}

SDL_Texture* SdlRenderer::Upload(LruCache<std::string, TexturePtr>& cache, const std::string& key,
                                 SDL_Surface* surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!texture) {
    LogError("Cannot create a texture for " + key + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  auto cost = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  return cache.Put(key, std::move(texture), cost).get();
}

SDL_Texture* SdlRenderer::PictureTexture(const std::string& path, float width, float height) {
  auto known = scalable_.find(path);
  if (known == scalable_.end()) known = scalable_.emplace(path, assets_.PictureCache().IsScalable(path)).first;
  int w = known->second ? RasterSide(width) : 0;
  int h = known->second ? RasterSide(height) : 0;
  std::string key = "P|" + path + "|" + std::to_string(w) + "x" + std::to_string(h);
  if (TexturePtr* cached = textures_.Find(key)) return cached->get();
  SurfacePtr surface = assets_.LoadSurface(path, w > 0 ? w : RasterSide(width), h > 0 ? h : RasterSide(height));
  return surface ? Upload(textures_, key, surface.get()) : nullptr;
}

}  // namespace engine
