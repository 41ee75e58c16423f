/*
 * Turns a resource path into an ARGB8888 surface that belongs to the caller. LoadSurface and
 * TakeSurface both go through Load, which locates the file, tries the cache, then decodes; a path
 * with no file or a failed decode ends in Fail, which builds a placeholder. The keep flag decides
 * whether the cache retains the pixels. NaturalSize works apart from this, with its own table of
 * sizes that clearing the surface cache leaves alone.
 */
#include "engine/assets/Pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/assets/SvgSize.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kMaxSide = 8192;

// The length test comes first because the subtraction would wrap around for a text shorter than
// the suffix.
bool EndsWith(const std::string& text, const char* suffix) {
  std::string s(suffix);
  return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// Takes ownership of raw, so the unconverted surface is freed on return; null passes through for
// the caller to test.
SurfacePtr ToArgb(SDL_Surface* raw) {
  SurfacePtr owned(raw);
  if (!owned || owned->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
  return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr Copy(const SDL_Surface* surface) {
  return SurfacePtr(SDL_DuplicateSurface(const_cast<SDL_Surface*>(surface)));
}

// An unopenable file gives nothing, while an empty one gives an empty string.
std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

// The paths are held by reference and must outlive this object.
Pictures::Pictures(const AssetPaths& paths, std::size_t cacheBytes) : paths_(paths), cache_(cacheBytes) {}

std::optional<Pictures::Found> Pictures::Locate(const std::string& path) const {
  auto file = paths_.Find(path, {".svg", ".png"});
  if (!file) return std::nullopt;
  return Found{*file, EndsWith(*file, ".svg")};
}

bool Pictures::Exists(const std::string& path) const { return Locate(path).has_value(); }

bool Pictures::IsScalable(const std::string& path) const {
  auto found = Locate(path);
  return found && found->svg;
}

std::optional<Vector2> Pictures::NaturalSize(const std::string& path) {
  if (auto it = naturalSizes_.find(path); it != naturalSizes_.end()) return it->second;
  std::optional<Vector2> size;
  if (auto found = Locate(path)) {
    if (found->svg) {
      if (auto text = ReadFile(found->file)) size = SvgNaturalSize(*text);
    } else if (SurfacePtr png{IMG_Load(found->file.c_str())}) {
      size = Vector2{static_cast<float>(png->w), static_cast<float>(png->h)};
    }
  }
  // Failures are stored too, so a file that appears later still has no size here, although Load
  // would find it.
  naturalSizes_[path] = size;
  return size;
}

SurfacePtr Pictures::Placeholder(int width, int height) {
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface) SDL_FillRect(surface.get(), nullptr, kPlaceholderColor);
  return surface;
}

SurfacePtr Pictures::Fail(const std::string& path, const std::string& reason, int width, int height) {
  // The insert succeeds only once per path, so later failures stay quiet even for another size or
  // reason.
  if (reported_.insert(path).second) LogWarning("Picture \"" + path + "\" drawn as a placeholder: " + reason);
  // A missing side copies the other: 0 by 200 becomes 200 by 200.
  if (width <= 0 && height <= 0) width = height = 64;
  if (width <= 0) width = height;
  if (height <= 0) height = width;
  return Placeholder(width, height);
}

// Returns null with error filled in on failure. PNG ignores the requested size.
SurfacePtr Pictures::Decode(const Found& found, int width, int height, std::string& error) {
  if (!found.svg) {
    SurfacePtr surface = ToArgb(IMG_Load(found.file.c_str()));
    if (!surface) error = std::string("cannot decode ") + found.file + ": " + IMG_GetError();
    return surface;
  }
  auto document = ReadFile(found.file);
  if (!document) {
    error = "cannot read " + found.file;
    return nullptr;
  }
  // Checked before rasterising: the rasteriser leaks on documents it cannot
  // parse, and a root without a size gives nothing to scale against.
  auto natural = SvgNaturalSize(*document);
  if (!natural) {
    error = found.file + " has no <svg> root with a width and height or a viewBox";
    return nullptr;
  }
  if (width <= 0 && height <= 0) {
    width = static_cast<int>(std::lround(natural->x));
    height = static_cast<int>(std::lround(natural->y));
  } else if (width <= 0) {
    // With a natural size of 200 by 100, a request of 0 by 50 gives 50 * 200 / 100 = 100 wide.
    width = static_cast<int>(std::lround(height * natural->x / natural->y));
  } else if (height <= 0) {
    height = static_cast<int>(std::lround(width * natural->y / natural->x));
  }
  // Clamping follows the derivation because a thin picture can round to zero: 1000 by 1 at width
  // 100 gives height 0.1, raised to 1.
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);

  // The stream reads the document's bytes in place, so document must stay alive until the close;
  // the loader leaves closing to this code.
  SDL_RWops* rw = SDL_RWFromConstMem(document->data(), static_cast<int>(document->size()));
  SurfacePtr surface = ToArgb(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  if (!surface) {
    error = std::string("cannot rasterise ") + found.file + ": " + IMG_GetError();
    return nullptr;
  }
  if (surface->w == width && surface->h == height) return surface;

  // The rasteriser keeps the document's aspect; a picture drawn stretched
  // is resampled to the exact size asked for.
  SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!exact || SDL_SoftStretchLinear(surface.get(), nullptr, exact.get(), nullptr) != 0) {
    error = std::string("cannot resize ") + found.file + ": " + SDL_GetError();
    return nullptr;
  }
  return exact;
}

SurfacePtr Pictures::LoadSurface(const std::string& path, int width, int height) {
  return Load(path, width, height, true);
}

SurfacePtr Pictures::TakeSurface(const std::string& path, int width, int height) {
  return Load(path, width, height, false);
}

SurfacePtr Pictures::Load(const std::string& path, int width, int height, bool keep) {
  auto found = Locate(path);
  if (!found) return Fail(path, "no .svg or .png file at " + paths_.FullPath(path), width, height);

  // The key holds the size as requested, before zero sides are resolved, so 0x0 and the equal
  // explicit size are separate entries. PNG needs one entry per path.
  std::string key = found->svg ? path + "@" + std::to_string(width) + "x" + std::to_string(height) : path;
  if (SurfacePtr* cached = cache_.Find(key)) {
    if (keep) return Copy(cached->get());
    SurfacePtr taken = std::move(*cached);
    // The moved-from entry must go at once, or the next Find would return a null surface; erasing
    // also gives its cost back.
    cache_.Erase(key);
    return taken;
  }

  std::string error;
  SurfacePtr surface = Decode(*found, width, height, error);
  // Placeholders are not cached, so each later request tries the file again.
  if (!surface) return Fail(path, error, width, height);
  if (!keep) return surface;
  // Bytes held: 100 by 50 pixels at 4 bytes each cost 400 * 50 = 20000.
  auto cost = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
  // Copied before the move, since Put takes the original and surface is null afterwards.
  SurfacePtr result = Copy(surface.get());
  cache_.Put(key, std::move(surface), cost);
  return result;
}

}  // namespace engine
