// What lies beneath the popups' dimming mask, kept in a texture.
//
// A popup over the table dims it with a translucent quad over the whole
// canvas. Drawing the table and blending that quad is most of what a whole
// frame costs, yet while the popup is up neither changes much: the pixels
// they leave are kept in `beneath_` and copied, without blending, wherever
// the frame is drawn again. The texture is brought up to date patch by
// patch, the same way the output is, from the commands it was drawn from.
//
// While the mask itself fades, the texture holds what lies under it and the
// mask is blended over the copy each frame. Over a settled mask it also
// holds what lies above up to the first command that changed since the last
// frame, so a popup at rest under coins flying across it is copied too.
//
// The texture holds exactly what the output would hold after the same
// commands, so a frame drawn from it shows the same pixels as one drawn
// without it. Two things keep it so: it is drawn whole only from commands
// that did not change since the last frame (every picture then comes from
// its exact-size texture, not from the nearby size a picture just changing
// size is drawn at), and it is dropped instead of patched when a patch
// would hold such a provisional picture.

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

template <typename T>
bool SameRange(const std::vector<T>& a, const std::vector<T>& b, std::size_t begin, std::size_t end) {
  if (a.size() < end || b.size() < end) return false;
  const auto from = static_cast<std::ptrdiff_t>(begin), to = static_cast<std::ptrdiff_t>(end);
  return std::equal(a.begin() + from, a.begin() + to, b.begin() + from);
}

}  // namespace

bool SdlRenderer::Settled(const DrawList& list, const std::vector<PixelRect>& places, std::size_t begin,
                          std::size_t end) const {
  return previous_ && previous_->clearColor == list.clearColor &&
         SameRange(previous_->commands, list.commands, begin, end) && SameRange(previousPlaces_, places, begin, end);
}

void SdlRenderer::SetKeepsBeneath(bool keep) {
  keepsBeneath_ = keep;
  if (!keep) DropBeneath();
}

void SdlRenderer::DropBeneath() {
  beneathValid_ = false;
  beneathCommands_.clear();
  beneathPlaces_.clear();
}

std::size_t SdlRenderer::BeneathEnd(const DrawList& list) const {
  const Rect canvas = viewport_.CanvasRect();
  for (std::size_t i = list.commands.size(); i-- > 0;) {
    const auto* image = std::get_if<DrawImage>(&list.commands[i]);
    if (image == nullptr || !image->path.empty() || image->clip || image->fill != FillMethod::None ||
        image->tint.a <= 0.0f || image->tint.a >= 1.0f || std::fmod(image->rotation, 360.0f) != 0.0f)
      continue;
    const float width = std::fabs(image->size.x) * viewport_.scale;
    const float height = std::fabs(image->size.y) * viewport_.scale;
    const Vector2 center = viewport_.ToOutput(image->center);
    if (center.x - width * 0.5f <= canvas.x && center.y - height * 0.5f <= canvas.y &&
        center.x + width * 0.5f >= canvas.x + canvas.w && center.y + height * 0.5f >= canvas.y + canvas.h)
      return i + 1;
  }
  return 0;
}

bool SdlRenderer::Provisional(const DrawCommand& command) {
  const auto* image = std::get_if<DrawImage>(&command);
  if (image == nullptr || image->path.empty()) return false;
  auto known = scalable_.find(image->path);
  if (known == scalable_.end() || !known->second) return false;
  const float width = std::fabs(image->size.x) * viewport_.scale;
  const float height = std::fabs(image->size.y) * viewport_.scale;
  if (RasterSide(width) == ExactSide(width) && RasterSide(height) == ExactSide(height)) return false;
  const std::string exact = PictureKey(image->path, ExactSide(width), ExactSide(height));
  return drawnLastFrame_.count(exact) == 0 && textures_.Find(exact) == nullptr;
}

std::size_t SdlRenderer::UpdateBeneath(const DrawList& list, const std::vector<PixelRect>& places, PixelSize size,
                                       bool large) {
  const std::size_t maskEnd = keepsBeneath_ ? BeneathEnd(list) : 0;
  std::size_t end = maskEnd;
  // While the mask fades (a popup opening or closing over the table), what
  // lies under it is kept and the mask is blended over it each frame.
  if (end > 0 && !Settled(list, places, end - 1, end)) --end;
  // Over a settled mask, the commands above it up to the first that
  // changed since the last frame (a popup at rest under coins flying in)
  // are kept too.
  if (end > 0 && end == maskEnd) {
    while (end < list.commands.size() && Settled(list, places, end, end + 1)) ++end;
  }
  // Nothing to keep, or it lies under an opaque picture that hides it.
  if (end == 0 || end <= firstDrawn_) {
    DropBeneath();
    return 0;
  }
  const PixelRect whole{0, 0, size.width, size.height};
  std::vector<PixelRect> stale{whole};
  if (beneathValid_ && beneathSize_ == size && beneathClear_ == list.clearColor) {
    const auto kept = static_cast<std::ptrdiff_t>(end);
    const std::vector<DrawCommand> commands(list.commands.begin(), list.commands.begin() + kept);
    const std::vector<PixelRect> at(places.begin(), places.begin() + kept);
    stale = ChangedAreas(beneathCommands_, beneathPlaces_, commands, at);
    long long changed = 0;
    for (const PixelRect& area : stale) changed += area.Area();
    if (changed * 2 > whole.Area()) stale = {whole};
  }
  if (stale.size() == 1 && stale.front() == whole) {
    // Drawn whole, the texture costs what the frame would; that pays only
    // for a frame that draws much of the output, under a mask that has
    // settled (while it fades, or the table under it moves all over, the
    // texture would be drawn again every frame for nothing).
    const bool settled = previousOutput_ == size && Settled(list, places, 0, end);
    if (!large || !settled) {
      DropBeneath();
      return 0;
    }
  }
  for (std::size_t i = firstDrawn_; i < end; ++i) {
    bool touched = false;
    for (const PixelRect& area : stale) touched = touched || Intersects(places[i], area);
    if (touched && Provisional(list.commands[i])) {
      DropBeneath();
      return 0;
    }
  }
  if (!PrepareBeneath(size)) return 0;
  if (!stale.empty()) {
    SDL_SetRenderTarget(renderer_, beneath_.get());
    for (const PixelRect& area : stale) PaintArea(list, places, Intersection(area, whole), end);
    SDL_SetRenderTarget(renderer_, nullptr);
    beneathCommands_.assign(list.commands.begin(), list.commands.begin() + static_cast<std::ptrdiff_t>(end));
    beneathPlaces_.assign(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(end));
    beneathClear_ = list.clearColor;
  }
  beneathValid_ = true;
  return end;
}

bool SdlRenderer::PrepareBeneath(PixelSize size) {
  if (beneath_ && beneathSize_ == size) return true;
  beneath_.reset();
  DropBeneath();
  if (!SDL_RenderTargetSupported(renderer_) || size.width <= 0 || size.height <= 0) return false;
  beneath_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width,
                                   size.height));
  if (!beneath_) {
    LogWarning(std::string("No texture for what lies beneath popups (") + SDL_GetError() + "); it is drawn again");
    keepsBeneath_ = false;
    return false;
  }
  SDL_SetTextureBlendMode(beneath_.get(), SDL_BLENDMODE_NONE);
  beneathSize_ = size;
  return true;
}

}  // namespace engine
