// The drawing of single commands; frame set-up and caches are in SdlRenderer.cpp.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/node/TextWrap.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// Turns image and text commands into SDL render calls, in two steps. Place reports the output
// pixels a command can touch, which Render compares with the last frame to find what must be
// redrawn; Draw then paints the command once for each such area it meets. Both read viewport_, and
// Draw also needs drawingArea_, so these must be set first. Images take the cheapest route that
// fits, from a plain copy to triangles, while texts are rasterised into a cached texture and
// positioned by PlaceText for both steps.
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr float kOutlineUnits = 2.0f;

// Clamping comes first, as a value outside 0 to 1 would wrap around in a Uint8. 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_RendererFlip Flips(bool x, bool y) {
  return static_cast<SDL_RendererFlip>((x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0));
}

// Alpha is left out of the key: letters are rasterised opaque and faded when drawn, so a text that
// fades keeps one texture.
std::string ColorKey(const SDL_Color& c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

}  // namespace

// The canvas in output pixels, cut down to the command's clip if it has one. The bars beside the
// canvas are thus outside the result.
PixelRect SdlRenderer::ClipArea(const std::optional<Rect>& clip) const {
  Rect area = viewport_.CanvasRect();
  if (clip) {
    Rect c = viewport_.ToOutput(*clip);
    float left = std::max(area.x, c.x);
    float top = std::max(area.y, c.y);
    float right = std::min(area.x + area.w, c.x + c.w);
    float bottom = std::min(area.y + area.h, c.y + c.h);
    // A clip that merely touches the canvas edge counts as no overlap.
    if (right <= left || bottom <= top) return {};
    area = {left, top, right - left, bottom - top};
  }
  // The edges are rounded, not the width, so areas that share an edge still meet. From 10.4 with a
  // width of 10.3 the edges are 10 and 21, so the width is 11, where rounding it alone would give
  // 10.
  int left = static_cast<int>(std::lround(area.x));
  int top = static_cast<int>(std::lround(area.y));
  return {left, top, static_cast<int>(std::lround(area.x + area.w)) - left,
          static_cast<int>(std::lround(area.y + area.h)) - top};
}

// Limits SDL to the command's clip within the area being redrawn. Pixels outside that area still
// hold the last frame, and blending over them again would change them. On false there is nothing
// to draw and SDL's clip is left as it was, so the caller must stop. The clip stays set afterwards
// for the area's painter to reset.
bool SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
  PixelRect area = Intersection(ClipArea(clip), drawingArea_);
  if (area.Empty()) return false;
  SDL_Rect rect{area.x, area.y, area.w, area.h};
  SDL_RenderSetClipRect(renderer_, &rect);
  return true;
}

// The pixels a rectangle turned about `pivot` can touch, with a pixel to
// spare for filtering.
PixelRect SdlRenderer::Footprint(const SDL_FRect& rect, float degrees, SDL_FPoint pivot,
                                 const std::optional<Rect>& clip) const {
  float cosine = std::cos(degrees * kDegreesToRadians);
  float sine = std::sin(degrees * kDegreesToRadians);
  // Half the width and height of the upright box around the turned rectangle. One of 100 by 40
  // turned by 90 degrees gives 20 and 50.
  float halfW = 0.5f * (rect.w * std::fabs(cosine) + rect.h * std::fabs(sine));
  float halfH = 0.5f * (rect.w * std::fabs(sine) + rect.h * std::fabs(cosine));
  // The rectangle's centre turns about the pivot too.
  float dx = rect.w * 0.5f - pivot.x;
  float dy = rect.h * 0.5f - pivot.y;
  // The pivot counts from the rectangle's top left corner. Images pass their own centre, so dx and
  // dy are 0 and nothing moves; a text turns about its box's centre, which may lie away from its
  // letters.
  float centerX = rect.x + pivot.x + dx * cosine - dy * sine;
  float centerY = rect.y + pivot.y + dx * sine + dy * cosine;
  // Rounded outward, then widened by two pixels: a centre of 50 with a half width of 20.3 spans 27
  // to 73. This also covers the shift of up to a pixel when Draw puts an upright picture on whole
  // pixels.
  int left = static_cast<int>(std::floor(centerX - halfW)) - 2;
  int top = static_cast<int>(std::floor(centerY - halfH)) - 2;
  int right = static_cast<int>(std::ceil(centerX + halfW)) + 2;
  int bottom = static_cast<int>(std::ceil(centerY + halfH)) + 2;
  return Intersection({left, top, right - left, bottom - top}, ClipArea(clip));
}

// The result must cover whatever Draw paints, or stale pixels would stay on the output. A partial
// fill is ignored here, which makes the area larger than needed but not too small.
PixelRect SdlRenderer::Place(const DrawImage& image) {
  float width = std::fabs(image.size.x) * viewport_.scale;
  float height = std::fabs(image.size.y) * viewport_.scale;
  if (image.tint.a <= 0.0f || width <= 0.0f || height <= 0.0f) return {};
  if (!image.path.empty()) {
    auto known = scalable_.find(image.path);
    if (known == scalable_.end())
      known = scalable_.emplace(image.path, assets_.PictureCache().IsScalable(image.path)).first;
    // Noted even if the picture is not redrawn this frame. Render hands the set on as
    // drawnLastFrame_, and PictureTexture rasterises at the exact size once the key is found
    // there, which is how it knows the size has come to rest.
    if (known->second) drawnThisFrame_.insert(PictureKey(image.path, ExactSide(width), ExactSide(height)));
  }
  Vector2 center = viewport_.ToOutput(image.center);
  SDL_FRect rect{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
  return Footprint(rect, image.rotation, {width * 0.5f, height * 0.5f}, image.clip);
}

// A text's extent is known only from its texture, so placing it already rasterises it or finds it
// in the cache. The cache owns that texture, so Draw calls PlaceText again instead of keeping the
// pointer.
PixelRect SdlRenderer::Place(const DrawText& text) {
  TextPlacement placed;
  if (!PlaceText(text, placed)) return {};
  return Footprint(placed.target, text.rotation, placed.pivot, text.clip);
}

// The routes are tried in order, and a helper that returns false leaves the picture to the next
// one. The sign of the size is dropped: mirroring comes from flipX and flipY alone.
void SdlRenderer::Draw(const DrawImage& image) {
  float width = std::fabs(image.size.x) * viewport_.scale;
  float height = std::fabs(image.size.y) * viewport_.scale;
  if (image.tint.a <= 0.0f || width <= 0.0f || height <= 0.0f) return;
  FillShape shape = ComputeFill(image.fill, image.fillAmount, image.fillClockwise, image.fillFromEnd);
  if (shape.empty || !ApplyClip(image.clip)) return;

  SDL_Texture* texture = image.path.empty() ? nullptr : PictureTexture(image.path, width, height);
  // PictureTexture has just filled the scalable_ entry, so the lookup adds none. Pictures that do
  // not scale are left out: they come in one size whatever is asked, and would be redrawn on each
  // frame for no gain.
  if (texture != nullptr && scalable_[image.path]) {
    int textureW = 0;
    int textureH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    // Drawn from a nearby size while its own is made: drawn again next
    // frame, when it has its own, even if nothing changes there.
    if (textureW != ExactSide(width) || textureH != ExactSide(height)) inBetweenPlaces_.push_back(Place(image));
  }
  // Whole turns such as 360 or -720 count as upright too.
  const bool upright = std::fmod(image.rotation, 360.0f) == 0.0f;
  // A copy turned by SDL_RenderCopyEx makes the software renderer resample
  // the picture into a new surface, as large as its turned bounds, on every
  // frame: a turned picture is drawn in place, or else as geometry.
  if (!upright && texture != nullptr && DrawTurned(texture, image, shape)) return;
  // Without a texture, for an empty path or a failed load, the shape is filled with the plain
  // tint.
  if (texture == nullptr || !shape.rectangular || !upright) {
    DrawGeometry(texture, image, shape);
    return;
  }

  SDL_Color tint = ToSdl(image.tint);
  // Modulation and blend mode stay on the cached texture, which other commands may share, so they
  // are set anew here. CopyOpaqueInterior relies on this and changes just the blend mode.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  int textureW = 0;
  int textureH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);

  // The fill crops what is seen; with a flip the seen left edge is the
  // picture's right edge, so the source crop is mirrored.
  float su0 = image.flipX ? 1.0f - shape.u1 : shape.u0;
  // With flipX, a fill showing 0 to 0.25 reads the texture from 0.75 to 1.
  float su1 = image.flipX ? 1.0f - shape.u0 : shape.u1;
  float sv0 = image.flipY ? 1.0f - shape.v1 : shape.v0;
  float sv1 = image.flipY ? 1.0f - shape.v0 : shape.v1;
  SDL_Rect source{static_cast<int>(std::lround(su0 * textureW)), static_cast<int>(std::lround(sv0 * textureH)), 0, 0};
  // Both edges are rounded before subtracting, and at least one texel is kept: on a texture 100
  // wide, a crop from 0 to 0.004 would otherwise have no width.
  source.w = std::max(1, static_cast<int>(std::lround(su1 * textureW)) - source.x);
  source.h = std::max(1, static_cast<int>(std::lround(sv1 * textureH)) - source.y);

  // Upright pictures cover whole pixels, whichever texture draws them, so a
  // picture drawn again in part never shows a seam.
  Vector2 center = viewport_.ToOutput(image.center);
  // From here on the size is in whole pixels. A width of 99.6 centred on 50.2 becomes 100,
  // starting at 0.
  width = static_cast<float>(ExactSide(width));
  height = static_cast<float>(ExactSide(height));
  const float left = std::round(center.x - width * 0.5f);
  const float top = std::round(center.y - height * 0.5f);
  // The texture's own size: a plain copy, no resampling.
  bool exact = textureW == ExactSide(width) && textureH == ExactSide(height);
  bool whole = shape.u0 == 0.0f && shape.v0 == 0.0f && shape.u1 == 1.0f && shape.v1 == 1.0f;
  // Alpha must be 255 because the inside is copied without blending, where a fade would be lost. A
  // colour tint may pass, as the colour modulation set above applies to these copies too.
  if (exact && whole && !image.flipX && !image.flipY && tint.a == 255 &&
      CopyOpaqueInterior(texture, textureW, textureH, static_cast<int>(left), static_cast<int>(top)))
    return;
  SDL_FRect target{left + shape.u0 * width, top + shape.v0 * height, (shape.u1 - shape.u0) * width,
                   (shape.v1 - shape.v0) * height};
  // A fully opaque picture drawn upright needs no blending.
  if (tint.a == 255 && OpaqueInset(texture) == 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  // SDL blends a tinted or faded picture pixel by pixel through its slowest
  // path: at its own size it is modulated here and blended as a plain one.
  const bool modulated = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  const SDL_Rect placed{static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)),
                       static_cast<int>(std::lround(target.w)), static_cast<int>(std::lround(target.h))};
  // DrawModulated writes one output pixel per texel, so the target must lie on whole pixels. A
  // quarter fill of a picture 101 wide is 25.25 wide and goes to SDL's own copy instead.
  const bool aligned = std::fabs(target.x - static_cast<float>(placed.x)) < 1e-3f &&
                       std::fabs(target.y - static_cast<float>(placed.y)) < 1e-3f &&
                       std::fabs(target.w - static_cast<float>(placed.w)) < 1e-3f &&
                       std::fabs(target.h - static_cast<float>(placed.h)) < 1e-3f;
  // On false nothing was drawn, and the modulation set on the texture above still gives the copy
  // below its tint.
  if (modulated && aligned && !image.flipX && !image.flipY && DrawModulated(texture, source, placed, tint)) return;
  SDL_RenderCopyExF(renderer_, texture, &source, &target, 0.0, nullptr, Flips(image.flipX, image.flipY));
}

// Needs the texture at its own size, unflipped and uncropped. False means there is no useful
// opaque inside; nothing has been drawn or changed then.
bool SdlRenderer::CopyOpaqueInterior(SDL_Texture* texture, int w, int h, int left, int top) {
  const int m = OpaqueInset(texture);
  if (m < 0) return false;
  // The opaque inside is copied; only the edge, where the picture's own
  // shape lets the table through, is blended.
  SDL_Rect inside{m, m, w - 2 * m, h - 2 * m};
  SDL_Rect to{left + m, top + m, inside.w, inside.h};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture, &inside, &to);
  if (m == 0) return true;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The strips must not overlap, or their shared pixels would be blended twice, so the side strips
  // stop short of the corners. For 100 by 60 with an inset of 4 they are two of 100 by 4 and two
  // of 4 by 52, around an inside of 92 by 52.
  const SDL_Rect edges[] = {{0, 0, w, m}, {0, h - m, w, m}, {0, m, m, h - 2 * m}, {w - m, m, m, h - 2 * m}};
  for (const SDL_Rect& edge : edges) {
    SDL_Rect at{left + edge.x, top + edge.y, edge.w, edge.h};
    SDL_RenderCopy(renderer_, texture, &edge, &at);
  }
  return true;
}

// Draws the fill as triangles in the picture's unit square. The same point gives both the position
// and the texture coordinate, so the crop follows from the shape. Size and centre are not rounded
// here, unlike in the upright copy.
void SdlRenderer::DrawGeometry(SDL_Texture* texture, const DrawImage& image, const FillShape& shape) {
  std::vector<UnitPoint> points = shape.triangles;
  if (shape.rectangular) {
    UnitPoint a{shape.u0, shape.v0}, b{shape.u1, shape.v0}, c{shape.u1, shape.v1}, d{shape.u0, shape.v1};
    points = {a, b, c, a, c, d};
  }
  float width = std::fabs(image.size.x) * viewport_.scale;
  float height = std::fabs(image.size.y) * viewport_.scale;
  Vector2 center = viewport_.ToOutput(image.center);
  float cosine = std::cos(image.rotation * kDegreesToRadians);
  float sine = std::sin(image.rotation * kDegreesToRadians);
  SDL_Color tint = ToSdl(image.tint);

  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  for (const UnitPoint& p : points) {
    float x = (p.u - 0.5f) * width;
    float y = (p.v - 0.5f) * height;
    // With y pointing down this turns clockwise on screen, as SDL_RenderCopyEx does.
    SDL_FPoint position{center.x + x * cosine - y * sine, center.y + x * sine + y * cosine};
    // A flip mirrors just the texture coordinate, so the filled part stays on the side where it is
    // seen.
    SDL_FPoint uv{image.flipX ? 1.0f - p.u : p.u, image.flipY ? 1.0f - p.v : p.v};
    vertices.push_back({position, tint, uv});
  }
  if (texture != nullptr) {
    // The tint travels in the vertices, so modulation left on the shared texture by another draw
    // is set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// Finds or makes the texture of the letters. Its key must name whatever changes their pixels, or
// one text would get another's texture; fade, rotation and gradient are applied at drawing time
// and stay out of it.
SDL_Texture* SdlRenderer::TextTexture(const DrawText& text, int pixelSize, int wrapWidth, int& width, int& height) {
  SDL_Color color = ToSdl(text.color);
  TextStyle style;
  style.font = text.font;
  style.pixelSize = pixelSize;
  style.wrapWidth = wrapWidth;
  style.align = text.align;
  style.color = {color.r, color.g, color.b, 255};
  // Nothing beyond the output can be seen, so no text texture is larger.
  PixelSize output = OutputSize();
  style.maxWidth = std::max(1, output.width);
  style.maxHeight = std::max(1, output.height);
  // The prefix serves the key, while Render below receives the full text. Texts that differ only
  // beyond the prefix therefore share a texture.
  std::string_view shown = ShowablePrefix(text.text, static_cast<float>(pixelSize),
                                          static_cast<float>(style.maxWidth), static_cast<float>(style.maxHeight));
  std::string key = text.font + "|" + std::to_string(pixelSize) + "|" + std::to_string(wrapWidth) + "|" +
                    std::to_string(static_cast<int>(text.align)) + "|" + ColorKey(color) + "|" +
                    std::to_string(style.maxWidth) + "x" + std::to_string(style.maxHeight);
  if (text.outline) {
    SDL_Color outline = ToSdl(*text.outline);
    style.outline = SDL_Color{outline.r, outline.g, outline.b, 255};
    // PlaceText works out its padding by the same formula, and the two must stay equal or outlined
    // text shifts. A scale of 1.5 gives 3 pixels; 0.2 would round to 0 and is raised to 1.
    style.outlinePixels = std::max(1, static_cast<int>(std::lround(kOutlineUnits * viewport_.scale)));
    key += "|o" + ColorKey(outline) + "/" + std::to_string(style.outlinePixels);
  }
  key += "|";
  key += shown;
  // Keeps a long text cut to "abc" apart from one that is just "abc".
  if (shown.size() < text.text.size()) key += "|cut";

  SDL_Texture* texture = nullptr;
  if (TexturePtr* cached = textTextures_.Find(key)) {
    texture = cached->get();
  } else {
    SurfacePtr surface = assets_.FontLibrary().Render(text.text, style);
    // A failure is not cached, so the next call tries again.
    if (!surface) return nullptr;
    texture = Upload(textTextures_, key, surface.get());
  }
  if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return texture;
}

void SdlRenderer::DrawGradientText(const DrawText& text, const TextPlacement& placed) {
  // The letters' texture is drawn as one quad whose corners carry the
  // gradient's colours; the GPU blends them across its two triangles.
  const std::array<Color, 4> corners = text.gradient->CornerColors();
  const SDL_FRect& r = placed.target;
  // The placement's pivot counts from the target's corner; the vertices need it in output pixels.
  const SDL_FPoint pivot{r.x + placed.pivot.x, r.y + placed.pivot.y};
  const float cosine = std::cos(text.rotation * kDegreesToRadians);
  const float sine = std::sin(text.rotation * kDegreesToRadians);
  // Clockwise from the top left. The texture coordinates and the gradient's corner colours are
  // read by the same index, so their order must match.
  const SDL_FPoint at[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const float x = at[i].x - pivot.x, y = at[i].y - pivot.y;
    Color c = corners[static_cast<std::size_t>(i)];
    // The text's own fade multiplies the gradient's: 0.8 times 0.5 is 0.4, or 102 as a channel.
    c.a *= text.color.a;
    vertices[i] = {{pivot.x + x * cosine - y * sine, pivot.y + x * sine + y * cosine}, ToSdl(c), uv[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureAlphaMod(placed.texture, 255);
  SDL_SetTextureBlendMode(placed.texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, placed.texture, vertices, 4, indices, 6);
}

// Place and Draw both position text through here, so the reported area and the drawn one agree.
// False means there is nothing to show, or no texture could be made.
bool SdlRenderer::PlaceText(const DrawText& text, TextPlacement& placed) {
  if (text.text.empty() || text.color.a <= 0.0f || text.size <= 0.0f) return false;
  int pixelSize = std::max(1, static_cast<int>(std::lround(text.size * viewport_.scale)));
  // 0 stands for no wrapping, so a very narrow box is held at 1 and does not turn wrapping off.
  // Rounding down keeps the wrap width within the box.
  int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::floor(text.box.w * viewport_.scale))) : 0;
  int width = 0;
  int height = 0;
  placed.texture = TextTexture(text, pixelSize, wrapWidth, width, height);
  if (placed.texture == nullptr) return false;

  // Align the letters, not the outline around them.
  int pad = text.outline ? std::max(1, static_cast<int>(std::lround(kOutlineUnits * viewport_.scale))) : 0;
  float innerW = static_cast<float>(width - 2 * pad);
  float innerH = static_cast<float>(height - 2 * pad);
  Rect box = viewport_.ToOutput(text.box);
  float x = box.x;
  // A box at 100 of width 200 with a texture 84 wide and a padding of 2 has letters 80 wide,
  // starting at 160; the texture then starts at 158. Letters wider than the box stick out equally
  // on both sides.
  if (text.align == HorizontalAlign::Center) x += (box.w - innerW) * 0.5f;
  if (text.align == HorizontalAlign::Right) x += box.w - innerW;
  float y = box.y;
  if (text.verticalAlign == VerticalAlign::Middle) y += (box.h - innerH) * 0.5f;
  if (text.verticalAlign == VerticalAlign::Bottom) y += box.h - innerH;
  // Whole pixels keep glyph edges crisp.
  placed.target = {std::round(x) - pad, std::round(y) - pad, static_cast<float>(width), static_cast<float>(height)};
  // The box's centre, counted from the texture's corner, so text turns about its box however it is
  // aligned. In the example above it is 200 - 158 = 42; aligned left, the texture would start at
  // 98 and the pivot be 102.
  placed.pivot = {box.x + box.w * 0.5f - placed.target.x, box.y + box.h * 0.5f - placed.target.y};
  return true;
}

void SdlRenderer::Draw(const DrawText& text) {
  TextPlacement placed;
  // The clip is tested first, so a text outside the area costs no texture lookup.
  if (!ApplyClip(text.clip) || !PlaceText(text, placed)) return;
  SDL_SetTextureColorMod(placed.texture, 255, 255, 255);
  if (text.gradient) {
    DrawGradientText(text, placed);
    return;
  }
  // The fade is applied here because the texture's letters are opaque.
  SDL_SetTextureAlphaMod(placed.texture, ToSdl(text.color).a);
  SDL_RenderCopyExF(renderer_, placed.texture, nullptr, &placed.target, text.rotation, &placed.pivot, SDL_FLIP_NONE);
}

}  // namespace engine
