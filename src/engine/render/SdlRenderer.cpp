#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/render/WindowRendererChoice.h"

namespace engine {
namespace {

constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;
constexpr std::size_t kTextureBudget = std::size_t{192} << 20;
// A full-screen text is 8 MB at 1080 × 1920; labels are far smaller.
constexpr std::size_t kTextTextureBudget = std::size_t{32} << 20;
// Frames a picture's in-between size is kept unused (a second at 60 Hz),
// and how often they are looked over.
constexpr long long kProvisionalKeepFrames = 60;
constexpr long long kProvisionalSweepFrames = 10;
// Frames a size a picture rested at before is kept once it rests at another.
constexpr long long kRestedKeepFrames = 10;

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

// How far in from its edges a picture is opaque: 0 for a picture with no
// transparent pixel, -1 when no useful part of it is (less than half of
// either side). A rectangle with rounded corners is opaque a few pixels in;
// one drawn at a slightly different aspect than its document keeps a partly
// covered edge row from the rasteriser.
int OpaqueInsetOf(SDL_Surface* surface) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return -1;
  const int w = surface->w, h = surface->h;
  const int most = std::min(w, h) / 4;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  int inset = 0;
  for (int y = 0; y < h && inset <= most; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    const int fromEdgeY = std::min(y, h - 1 - y);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) != 0xFF) inset = std::max(inset, std::min({x, w - 1 - x, fromEdgeY}) + 1);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return inset <= most ? inset : -1;
}

// How far from its centre, in texels, a picture can be seen: every pixel
// whose centre lies further out is wholly see-through. A round glow turned
// need not be resampled in the corners of its square.
int ReachOf(SDL_Surface* surface) {
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return -1;
  const int w = surface->w, h = surface->h;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  double farthest = 0.0;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    int left = 0;
    while (left < w && (row[left] >> 24) == 0) ++left;
    if (left == w) continue;
    int right = w - 1;
    while ((row[right] >> 24) == 0) --right;
    const double dy = y + 0.5 - h / 2.0;
    for (int x : {left, right}) {
      const double dx = x + 0.5 - w / 2.0;
      farthest = std::max(farthest, dx * dx + dy * dy);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return static_cast<int>(std::ceil(std::sqrt(farthest)));
}

// The inset and the reach ride in the texture's user data, each plus one in
// sixteen bits (zero: none), so they live and die with the texture; it is
// never dereferenced.
std::uintptr_t PackedUserData(SDL_Texture* texture) {
  return reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
}

// Pictures, texts and their textures are blocks of megabytes, made and
// dropped as screens change. By default the C library serves such blocks
// from its heap once a few have been freed (its threshold for mapping them
// apart rises with each), and a heap seldom shrinks: the memory a passing
// screen took stayed with the process. Mapped apart, a block goes back to
// the system when it is freed.
void KeepLargeBlocksApart() {
#ifdef M_MMAP_THRESHOLD
  static const bool set = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
  (void)set;
#endif
}

}  // namespace

int SdlRenderer::OpaqueInset(SDL_Texture* texture) {
  return static_cast<int>(PackedUserData(texture) & 0xFFFF) - 1;
}

int SdlRenderer::Reach(SDL_Texture* texture) {
  return static_cast<int>((PackedUserData(texture) >> 16) & 0xFFFF) - 1;
}

SdlRenderer::SdlRenderer(Assets& assets, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target)
    : assets_(assets),
      renderer_(renderer),
      window_(window),
      target_(target),
      textures_(kTextureBudget),
      textTextures_(kTextTextureBudget) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  KeepLargeBlocksApart();
  // SDL's software renderer draws into the window's own framebuffer, which
  // keeps its pixels from one frame to the next, as the headless surface does.
  SDL_RendererInfo info;
  softwareTextures_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  keepsPixels_ = target_ != nullptr || softwareTextures_;
}

SdlRenderer::~SdlRenderer() {
  textures_.Clear();  // textures die before their renderer
  textTextures_.Clear();
  canvas_.reset();
  beneath_.reset();
  turned_.reset();
  SDL_DestroyRenderer(renderer_);
  if (target_ != nullptr) SDL_FreeSurface(target_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(Assets& assets, SDL_Window* window, bool vsync) {
  if (DrawWindowInSoftware(window)) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
      return std::unique_ptr<SdlRenderer>(new SdlRenderer(assets, software, window, nullptr));
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (renderer != nullptr && RasterisesOnTheCpu(renderer)) {
    // Without a graphics card, OpenGL is a rasteriser on the CPU that redoes
    // the whole window on many threads each frame; SDL's own software
    // renderer draws only what changed, into a plain window framebuffer.
    LogInfo("OpenGL here draws on the CPU; drawing in software instead");
    SDL_DestroyRenderer(renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    LogWarning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    LogError(std::string("Cannot create a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(assets, renderer, window, nullptr));
}

bool SdlRenderer::RasterisesOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) return false;
  std::string name = info.name != nullptr ? info.name : "";
  if (name.rfind("opengl", 0) != 0) return false;
  // The renderer's context is current once it exists.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* rasteriser = getString != nullptr ? getString(GL_RENDERER) : nullptr;
  if (rasteriser == nullptr) return false;
  std::string text(reinterpret_cast<const char*>(rasteriser));
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (text.find(software) != std::string::npos) return true;
  }
  return false;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Headless(Assets& assets, int width, int height) {
  if (width <= 0 || height <= 0) {
    LogError("Cannot draw headless into " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
    return nullptr;
  }
  // The format of a desktop window's framebuffer (X11's, and SDL's own
  // off-screen and dummy windows'): a headless frame costs what a window's
  // does, conversions from the pictures' format included.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kWindowFormat);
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

Uint32 SdlRenderer::OutputFormat() const {
  if (target_ != nullptr) return target_->format->format;
  return window_ != nullptr ? SDL_GetWindowPixelFormat(window_) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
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
  PixelSize size = OutputSize();
  viewport_ = Viewport::Fit(size.width, size.height);
  if (!keepsPixels_) PrepareCanvas(size);
  const PixelRect whole{0, 0, size.width, size.height};

  std::vector<PixelRect> places;
  places.reserve(list.commands.size());
  for (const auto& command : list.commands) {
    places.push_back(std::visit([this](const auto& c) { return Place(c); }, command));
  }

  // What the output still shows is kept where nothing changed: in the
  // surface drawn into, or for a window drawn through a graphics card, in
  // the canvas texture.
  bool kept = valid_ && previous_ && size == previousOutput_ && previous_->clearColor == list.clearColor &&
              (keepsPixels_ || canvas_);
  std::vector<PixelRect> areas{whole};
  if (kept) {
    areas = ChangedAreas(previous_->commands, previousPlaces_, list.commands, places);
    // A picture still in motion is drawn again anyway; one that came to rest
    // is drawn again where it was drawn from a nearby size.
    for (const PixelRect& place : drawnInBetween_) {
      const bool covered = std::any_of(areas.begin(), areas.end(),
                                       [&place](const PixelRect& area) { return Intersection(area, place) == place; });
      if (!place.Empty() && !covered) areas.push_back(place);
    }
    long long changed = 0;
    for (const PixelRect& area : areas) changed += area.Area();
    // Past half the output, patches cost more than one whole pass.
    if (changed * 2 > whole.Area()) areas = {whole};
  }

  lastDrawnPixels_ = 0;
  if (!areas.empty()) {
    // Everything under the last opaque picture that covers the whole canvas
    // (the backdrop, usually) would be painted over: it is not drawn, nor is
    // the canvas cleared.
    firstDrawn_ = 0;
    backdropCovers_ = false;
    for (std::size_t i = list.commands.size(); i-- > 0;) {
      if (CoversCanvas(list.commands[i])) {
        firstDrawn_ = i;
        backdropCovers_ = true;
        break;
      }
    }
    for (const PixelRect& area : areas) lastDrawnPixels_ += Intersection(area, whole).Area();
    beneathEnd_ = UpdateBeneath(list, places, size, lastDrawnPixels_ * 4 >= whole.Area());
    if (canvas_) SDL_SetRenderTarget(renderer_, canvas_.get());
    std::vector<SDL_Rect> shown;
    for (const PixelRect& area : areas) {
      PixelRect inside = Intersection(area, whole);
      DrawArea(list, places, inside);
      if (!inside.Empty()) shown.push_back({inside.x, inside.y, inside.w, inside.h});
    }
    if (canvas_) {
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderCopy(renderer_, canvas_.get(), nullptr, nullptr);
    }
    if (window_ != nullptr && keepsPixels_ && !shown.empty()) {
      // The software renderer's present sends the whole framebuffer to the
      // display; only the patches drawn need to go.
      SDL_RenderFlush(renderer_);
      ShowWindowAreas(window_, shown.data(), static_cast<int>(shown.size()));
    } else {
      SDL_RenderPresent(renderer_);
    }
    previous_ = list;
    previousPlaces_ = std::move(places);
  } else if (previous_->commands != list.commands) {
    // Nothing visible changed, yet the list did (a command moved out of
    // sight): the kept list and its places stay a pair, or the next
    // comparison reads past the end of one of them.
    previous_ = list;
    previousPlaces_ = std::move(places);
  }
  previousOutput_ = size;
  valid_ = true;
  drewFrame_ = true;
  if (++frameNumber_ % kProvisionalSweepFrames == 0) DropStaleProvisional();
  drawnInBetween_.swap(inBetweenPlaces_);
  inBetweenPlaces_.clear();
  drawnLastFrame_.swap(drawnThisFrame_);
  drawnThisFrame_.clear();
}

void SdlRenderer::PrepareCanvas(PixelSize size) {
  if (canvas_ && canvasSize_ == size) return;
  canvas_.reset();
  valid_ = false;
  if (!SDL_RenderTargetSupported(renderer_) || size.width <= 0 || size.height <= 0) return;
  canvas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width,
                                  size.height));
  if (!canvas_) {
    LogWarning(std::string("No canvas texture (") + SDL_GetError() + "); every frame is drawn whole");
    return;
  }
  SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
  canvasSize_ = size;
}

void SdlRenderer::DrawArea(const DrawList& list, const std::vector<PixelRect>& places, const PixelRect& area) {
  if (area.Empty()) return;
  if (beneathEnd_ == 0) {
    PaintArea(list, places, area, list.commands.size());
    return;
  }
  drawingArea_ = area;
  SDL_Rect rect{area.x, area.y, area.w, area.h};
  SDL_RenderSetClipRect(renderer_, &rect);
  SDL_RenderCopy(renderer_, beneath_.get(), &rect, &rect);
  for (std::size_t i = beneathEnd_; i < list.commands.size(); ++i) {
    if (!Intersects(places[i], area)) continue;
    std::visit([this](const auto& c) { Draw(c); }, list.commands[i]);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::PaintArea(const DrawList& list, const std::vector<PixelRect>& places, const PixelRect& area,
                            std::size_t end) {
  if (area.Empty()) return;
  drawingArea_ = area;
  SDL_Rect clip{area.x, area.y, area.w, area.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  PixelRect canvas = ClipArea(std::nullopt);
  if (Intersection(area, canvas) != area) {  // the bars beside the canvas
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &clip);
  }
  if (!backdropCovers_) {
    PixelRect inside = Intersection(area, canvas);
    SDL_Rect fill{inside.x, inside.y, inside.w, inside.h};
    auto channel = [](float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    SDL_SetRenderDrawColor(renderer_, channel(list.clearColor.r), channel(list.clearColor.g),
                           channel(list.clearColor.b), 255);
    if (!inside.Empty()) SDL_RenderFillRect(renderer_, &fill);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (std::size_t i = firstDrawn_; i < end; ++i) {
    if (!Intersects(places[i], area)) continue;
    std::visit([this](const auto& c) { Draw(c); }, list.commands[i]);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderer::CoversCanvas(const DrawCommand& command) {
  const auto* image = std::get_if<DrawImage>(&command);
  if (image == nullptr || image->path.empty() || image->clip || image->fill != FillMethod::None ||
      image->tint.a < 1.0f || std::fmod(image->rotation, 360.0f) != 0.0f)
    return false;
  float width = std::fabs(image->size.x) * viewport_.scale;
  float height = std::fabs(image->size.y) * viewport_.scale;
  Vector2 center = viewport_.ToOutput(image->center);
  Rect canvas = viewport_.CanvasRect();
  if (center.x - width * 0.5f > canvas.x + 0.5f || center.y - height * 0.5f > canvas.y + 0.5f ||
      center.x + width * 0.5f < canvas.x + canvas.w - 0.5f || center.y + height * 0.5f < canvas.y + canvas.h - 0.5f)
    return false;
  SDL_Texture* texture = PictureTexture(image->path, width, height);
  // The edge row a rasteriser may leave is allowed for: one pixel.
  return texture != nullptr && OpaqueInset(texture) >= 0 && OpaqueInset(texture) <= 1;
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
  PixelSize size = OutputSize();
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (canvas_) {
    // The window's frame lives on in its canvas.
    SDL_SetRenderTarget(renderer_, canvas_.get());
  } else if (!keepsPixels_) {
    // A window's back buffer is undefined after presenting, so the last
    // frame is drawn again and read before it is shown.
    firstDrawn_ = 0;
    backdropCovers_ = false;
    PaintArea(*previous_, previousPlaces_, {0, 0, size.width, size.height}, previous_->commands.size());
  }
  bool read = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (canvas_) SDL_SetRenderTarget(renderer_, nullptr);
  if (!read) {
    LogError("Cannot read the frame for screenshot " + pngPath + ": " + SDL_GetError());
    return false;
  }
  return SavePng(shot.get(), pngPath);
}

SDL_Texture* SdlRenderer::Upload(LruCache<std::string, TexturePtr>& cache, const std::string& key,
                                 SDL_Surface* surface) {
  TexturePtr texture;
  const int inset = OpaqueInsetOf(surface);
  if (softwareTextures_ && &cache == &textures_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    // The software renderer hands a streaming texture's own pixels to
    // whoever locks it, so a turned picture can be sampled where it lies.
    // A picture with no see-through pixel is kept in the output's format
    // when that is the same but for its unused alpha byte: it is copied
    // byte for byte, not converted pixel by pixel.
    const Uint32 format =
        inset == 0 && OutputFormat() == kWindowFormat ? kWindowFormat : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0) texture.reset();
  }
  if (!texture) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!texture) {
    LogError("Cannot create a texture for " + key + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const int reach = ReachOf(surface);
  const auto packed = static_cast<std::uintptr_t>(inset >= 0 && inset < 0xFFFF ? inset + 1 : 0) |
                      (static_cast<std::uintptr_t>(reach >= 0 && reach < 0xFFFF ? reach + 1 : 0) << 16);
  if (packed != 0) SDL_SetTextureUserData(texture.get(), reinterpret_cast<void*>(packed));
  auto cost = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  return cache.Put(key, std::move(texture), cost).get();
}

SDL_Texture* SdlRenderer::PictureTexture(const std::string& path, float width, float height) {
  auto known = scalable_.find(path);
  if (known == scalable_.end()) known = scalable_.emplace(path, assets_.PictureCache().IsScalable(path)).first;
  auto keyFor = [&path](int w, int h) { return PictureKey(path, w, h); };
  if (!known->second) {
    // A PNG comes at its own size whatever is asked.
    std::string key = keyFor(0, 0);
    if (TexturePtr* cached = textures_.Find(key)) return cached->get();
    SurfacePtr surface = assets_.TakeSurface(path, RasterSide(width), RasterSide(height));
    return surface ? Upload(textures_, key, surface.get()) : nullptr;
  }
  // A picture at rest is rasterised at exactly its drawn size, so it is
  // copied without resampling, by far the cheapest way through the software
  // renderer. One whose size is new this frame (it may be animating) uses a
  // size from the coarser steps of RasterSide, so a growing picture reuses a
  // few textures instead of rasterising one per frame.
  std::string exact = keyFor(ExactSide(width), ExactSide(height));
  if (TexturePtr* cached = textures_.Find(exact)) return cached->get();
  int w = ExactSide(width);
  int h = ExactSide(height);
  std::string key = exact;
  if (!drawnLastFrame_.count(exact)) {
    w = RasterSide(width);
    h = RasterSide(height);
    key = keyFor(w, h);
    if (TexturePtr* cached = textures_.Find(key)) {
      if (auto used = provisional_.find(key); used != provisional_.end()) used->second.frame = frameNumber_;
      return cached->get();
    }
    if (SDL_Texture* near = NearbyProvisional(path, w, h)) return near;
  }
  SurfacePtr surface = assets_.TakeSurface(path, w, h);
  if (!surface) return nullptr;
  SDL_Texture* texture = Upload(textures_, key, surface.get());
  if (key != exact) {
    provisional_[key] = InBetween{path, {w, h}, frameNumber_};
  } else {
    // A picture that settles slowly (a light shrinking back over seconds)
    // comes to rest at one size after another, a few frames each; the sizes
    // it rested at before are in-between sizes now, kept a moment only.
    auto& rested = restedAt_[path];
    for (const PixelSize& before : rested) {
      const std::string old = keyFor(before.width, before.height);
      const long long expires = frameNumber_ - kProvisionalKeepFrames + kRestedKeepFrames;
      if (old != key) provisional_.try_emplace(old, InBetween{path, before, expires});
    }
    rested.assign(1, PixelSize{w, h});
  }
  return texture;
}

// While a picture's size moves, a step it passed through a moment ago that is
// a little larger (or, growing, a little smaller) serves, drawn scaled: a
// popup that scales in or a light that pulses is rasterised a few times, not
// at every step, and holds a few textures, not one a step. Only a picture in
// motion is drawn from one; at rest it gets its own size.
SDL_Texture* SdlRenderer::NearbyProvisional(const std::string& path, int w, int h) {
  const InBetween* best = nullptr;
  std::string bestKey;
  auto score = [w](const InBetween& p) {
    // Larger first (scaled down it stays sharp), then the closest.
    return p.size.width >= w ? p.size.width - w : 100000 + (w - p.size.width);
  };
  for (const auto& [key, candidate] : provisional_) {
    if (candidate.path != path) continue;
    const PixelSize size = candidate.size;
    const bool near = size.width * 100 >= w * 87 && size.width * 100 <= w * 125 && size.height * 100 >= h * 87 &&
                      size.height * 100 <= h * 125;
    if (near && (best == nullptr || score(candidate) < score(*best))) {
      best = &candidate;
      bestKey = key;
    }
  }
  if (best == nullptr) return nullptr;
  TexturePtr* cached = textures_.Find(bestKey);
  if (cached == nullptr) return nullptr;
  provisional_[bestKey].frame = frameNumber_;
  return cached->get();
}

// The sizes a picture passed through while it grew, shrank or swelled are
// of no use once it rests: they go when a second has passed without them,
// not when the budget is full, so a screen's memory is what it shows. A
// loop of sizes (a pulsing light) draws each of them again within the
// second and keeps them.
void SdlRenderer::DropStaleProvisional() {
  for (auto it = provisional_.begin(); it != provisional_.end();) {
    const bool stale = frameNumber_ - it->second.frame > kProvisionalKeepFrames && !drawnThisFrame_.count(it->first);
    if (stale) textures_.Erase(it->first);
    it = stale || textures_.Find(it->first) == nullptr ? provisional_.erase(it) : std::next(it);
  }
}

std::string SdlRenderer::PictureKey(const std::string& path, int w, int h) {
  return path + "|" + std::to_string(w) + "x" + std::to_string(h);
}

int SdlRenderer::ExactSide(float pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); }

}  // namespace engine
