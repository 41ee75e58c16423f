#pragma once
// Pictures by resource path. SVG files are rasterised at the pixel size
// they are drawn at, so art stays sharp at every screen size; PNG files
// come as they are. Rasterised surfaces are kept in a byte-bounded cache.
// A picture that is missing or unreadable is logged once and comes back as
// a magenta placeholder, so the screen shows the hole instead of crashing.

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/resources/AssetPaths.h"
#include "engine/assets/LruCache.h"
#include "engine/assets/SdlHandles.h"
#include "engine/assets/SdlLibraries.h"
#include "engine/base/Vector.h"

namespace engine {

class Pictures {
 public:
  explicit Pictures(const AssetPaths& paths, std::size_t cacheBytes = std::size_t{48} << 20);

  bool Exists(const std::string& path) const;
  // True for vector pictures, whose surfaces depend on the requested size.
  bool IsScalable(const std::string& path) const;
  // The picture's own size in pixels; nothing when it is missing or unreadable.
  std::optional<Vector2> NaturalSize(const std::string& path);

  // A new surface the caller owns, ARGB8888. SVG: exactly width × height
  // (a zero side follows the picture's aspect; both zero = natural size).
  // PNG: its own size whatever is asked. Never null.
  SurfacePtr LoadSurface(const std::string& path, int width, int height);
  // The same, for a caller that keeps the surface, or a copy of its pixels,
  // itself (the renderer's textures): it is decoded, or taken from the
  // cache, and never kept here, so the picture is not held twice.
  SurfacePtr TakeSurface(const std::string& path, int width, int height);

  static constexpr std::uint32_t kPlaceholderColor = 0xFFFF00FF;  // opaque magenta, ARGB
  static SurfacePtr Placeholder(int width, int height);

  void SetCacheBudget(std::size_t bytes) { cache_.SetBudget(bytes); }
  void ClearCache() { cache_.Clear(); }
  std::size_t CachedBytes() const { return cache_.UsedCost(); }

 private:
  struct Found {
    std::string file;
    bool svg = false;
  };
  std::optional<Found> Locate(const std::string& path) const;
  SurfacePtr Load(const std::string& path, int width, int height, bool keep);
  SurfacePtr Decode(const Found& found, int width, int height, std::string& error);
  SurfacePtr Fail(const std::string& path, const std::string& reason, int width, int height);

  const AssetPaths& paths_;
  ImageLibrary library_;
  LruCache<std::string, SurfacePtr> cache_;
  std::unordered_map<std::string, std::optional<Vector2>> naturalSizes_;
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
