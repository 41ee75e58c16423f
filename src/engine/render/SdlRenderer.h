#pragma once
// The real renderer: SDL_Renderer drawing the canvas scaled into a window
// or, for --headless runs, into an off-screen surface through SDL's software
// renderer (no video driver needed). Pictures and texts are turned into
// textures at the pixel size they appear, so they stay sharp at any output
// size; the textures are kept in a byte-bounded cache.
//
// With popups open, everything beneath their dimming mask (the table and the
// mask itself) is kept in a texture of its own while it does not change, and
// copied instead of drawn and blended again: a frame drawn whole behind a
// popup costs little more than the popup (SdlBeneath.cpp).
//
// Borrows the Assets (which must outlive it) and, in window mode, the
// window.

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/LruCache.h"
#include "engine/render/FillShape.h"
#include "engine/render/FrameChanges.h"
#include "engine/render/Renderer.h"

namespace engine {

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

class SdlRenderer : public Renderer {
 public:
  // Null (logged) when SDL cannot make a renderer for the window.
  static std::unique_ptr<SdlRenderer> ForWindow(Assets& assets, SDL_Window* window, bool vsync = true);
  // Null (logged) when the surface or renderer cannot be made.
  static std::unique_ptr<SdlRenderer> Headless(Assets& assets, int width, int height);

  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Render(const DrawList& list) override;
  bool Screenshot(const std::string& pngPath) override;
  PixelSize OutputSize() const override;

  // The next frame is drawn whole, whatever it has in common with the last
  // (the window was uncovered or resized).
  void Invalidate() override { valid_ = false; }
  // Output pixels the last Render drew (0 when the frame was unchanged).
  long long LastDrawnPixels() const { return lastDrawnPixels_; }

  // Whether what lies beneath the popups' dimming mask is kept and copied
  // (on unless turned off, which draws it again whenever it is needed; the
  // frames look the same either way).
  void SetKeepsBeneath(bool keep);
  // Whether the last frame took what lies beneath the mask from its texture.
  bool DrewFromBeneath() const { return beneathEnd_ > 0; }

  void SetTextureBudget(std::size_t bytes) { textures_.SetBudget(bytes); }
  std::size_t CachedTextures() const { return textures_.Size() + textTextures_.Size(); }
  // Bytes held by picture textures.
  std::size_t CachedPictureBytes() const { return textures_.UsedCost(); }
  // Bytes held by text textures (a changing text leaves old ones behind
  // until its own, smaller budget evicts them).
  std::size_t CachedTextBytes() const { return textTextures_.UsedCost(); }

  // Pixel size a picture whose size is changing is rasterised at: exact for
  // small sizes, rounded up in steps of about 3 % above that, so a picture
  // whose size is animated reuses a few textures instead of making one per
  // frame.
  static int RasterSide(float pixels);
  // Pixel size a picture at rest is rasterised at: its drawn size, rounded.
  static int ExactSide(float pixels);

 private:
  SdlRenderer(Assets& assets, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target);

  struct TextPlacement {
    SDL_Texture* texture = nullptr;
    SDL_FRect target{};
    SDL_FPoint pivot{};
  };

  // Draws the part of the frame inside `area` (output pixels).
  void DrawArea(const DrawList& list, const std::vector<PixelRect>& places, const PixelRect& area);
  // Paints the bars, the clear colour and the commands before `end` inside
  // `area`, into the current target.
  void PaintArea(const DrawList& list, const std::vector<PixelRect>& places, const PixelRect& area,
                 std::size_t end);
  // One past the last dimming mask of the list (a plain translucent quad
  // over the whole canvas); 0 when there is none.
  std::size_t BeneathEnd(const DrawList& list) const;
  // Brings the texture of what lies beneath the mask up to this frame, or
  // drops it when that would not pay; returns how many commands it holds
  // (the mask among them unless it is fading, and over a settled mask what
  // did not change above it; 0: the frame is drawn without it). `large`: the frame draws much of
  // the output.
  std::size_t UpdateBeneath(const DrawList& list, const std::vector<PixelRect>& places, PixelSize size, bool large);
  // Commands [begin, end) are what they were in the last frame, in the
  // same places.
  bool Settled(const DrawList& list, const std::vector<PixelRect>& places, std::size_t begin, std::size_t end) const;
  bool PrepareBeneath(PixelSize size);
  void DropBeneath();
  // A picture whose exact-size texture cannot be used yet: it is drawn
  // from a nearby size this frame.
  bool Provisional(const DrawCommand& command);
  // The output window's persistent canvas, made or remade for this size;
  // null when the renderer cannot draw into textures.
  void PrepareCanvas(PixelSize size);
  // An OpenGL renderer whose rasteriser runs on the CPU (Mesa's llvmpipe).
  static bool RasterisesOnTheCpu(SDL_Renderer* renderer);
  void Draw(const DrawImage& image);
  void Draw(const DrawText& text);
  // Where a command lands on the output (empty: nowhere).
  PixelRect Place(const DrawImage& image);
  PixelRect Place(const DrawText& text);
  PixelRect Footprint(const SDL_FRect& rect, float degrees, SDL_FPoint pivot, const std::optional<Rect>& clip) const;
  bool PlaceText(const DrawText& text, TextPlacement& placed);
  void DrawGradientText(const DrawText& text, const TextPlacement& placed);
  static std::string PictureKey(const std::string& path, int w, int h);
  // Drops the textures of in-between sizes (see PictureTexture) that no
  // recent frame has drawn.
  void DropStaleProvisional();
  // A texture of an in-between size near w × h, drawn recently; null if none.
  SDL_Texture* NearbyProvisional(const std::string& path, int w, int h);
  // An opaque picture, upright and unclipped, over the whole canvas.
  bool CoversCanvas(const DrawCommand& command);
  // How far in from its edges a picture texture is opaque (-1: not usefully).
  static int OpaqueInset(SDL_Texture* texture);
  // How far from its centre, in texels, a picture texture can be seen (-1: not known).
  static int Reach(SDL_Texture* texture);
  // Draws a picture at its own size at whole pixels, its opaque inside
  // without blending; false when it has none.
  bool CopyOpaqueInterior(SDL_Texture* texture, int w, int h, int left, int top);
  // The canvas, cut to the command's clip, in output pixels.
  PixelRect ClipArea(const std::optional<Rect>& clip) const;
  // Limits drawing to the canvas, the command's clip and the area being
  // drawn; false when nothing is left.
  bool ApplyClip(const std::optional<Rect>& clip);
  SDL_Texture* PictureTexture(const std::string& path, float width, float height);
  // The pixel format of what the frame is drawn into.
  Uint32 OutputFormat() const;
  SDL_Texture* TextTexture(const DrawText& text, int pixelSize, int wrapWidth, int& width, int& height);
  SDL_Texture* Upload(LruCache<std::string, TexturePtr>& cache, const std::string& key, SDL_Surface* surface);
  void DrawGeometry(SDL_Texture* texture, const DrawImage& image, const FillShape& shape);
  // Draws a turned picture into the software renderer's own pixels; false
  // when this renderer, target or texture does not allow it (SdlTurned.cpp).
  bool DrawTurned(SDL_Texture* texture, const DrawImage& image, const FillShape& shape);
  // Draws an upright picture, tinted or faded, at its texture's own size;
  // false when this renderer or texture does not allow it (SdlModulated.cpp).
  bool DrawModulated(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, SDL_Color tint);
  // The kept streaming texture, at least w × h, that turned and modulated
  // pictures are written into before they are blended; null if none can be made.
  SDL_Texture* Scratch(int w, int h);

  Assets& assets_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Window* window_ = nullptr;  // not owned; null when headless
  SDL_Surface* target_ = nullptr;  // owned; null with a window
  Viewport viewport_;
  LruCache<std::string, TexturePtr> textures_;      // pictures
  LruCache<std::string, TexturePtr> textTextures_;  // texts: many, small, short-lived
  std::unordered_map<std::string, bool> scalable_;  // path → SVG, to avoid a file lookup per frame
  // Pictures by exact drawn size, in the frame being drawn and the last.
  std::unordered_set<std::string> drawnThisFrame_;
  std::unordered_set<std::string> drawnLastFrame_;
  // Textures made at a size from RasterSide's steps, by the frame that last
  // drew them.
  struct InBetween {
    std::string path;
    PixelSize size;
    long long frame = 0;
  };
  std::unordered_map<std::string, InBetween> provisional_;
  // Pictures by path: the size of the texture last made at a drawn size.
  std::unordered_map<std::string, std::vector<PixelSize>> restedAt_;
  long long frameNumber_ = 0;
  // Where pictures were drawn from a texture not of their size, this frame
  // and the last: the next frame draws those places again.
  std::vector<PixelRect> inBetweenPlaces_;
  std::vector<PixelRect> drawnInBetween_;
  TexturePtr canvas_;  // window mode: the frame, kept between frames
  PixelSize canvasSize_;
  // The last frame drawn, where each of its commands landed, and on what.
  std::optional<DrawList> previous_;
  std::vector<PixelRect> previousPlaces_;
  PixelSize previousOutput_;
  PixelRect drawingArea_;
  std::size_t firstDrawn_ = 0;  // commands under an opaque backdrop are skipped
  bool backdropCovers_ = false;
  bool drewFrame_ = false;
  bool valid_ = false;
  bool keepsPixels_ = false;  // the output keeps its pixels between frames
  bool softwareTextures_ = false;  // SDL's software renderer: textures are surfaces in memory
  // Turned and modulated pictures are written into it before they are blended.
  TexturePtr turned_;
  PixelSize turnedSize_;
  long long lastDrawnPixels_ = 0;
  // What lies beneath the popups' mask: the pixels, the commands they were
  // drawn from and where those landed.
  TexturePtr beneath_;
  PixelSize beneathSize_;
  bool beneathValid_ = false;
  bool keepsBeneath_ = true;
  Color beneathClear_;
  std::vector<DrawCommand> beneathCommands_;
  std::vector<PixelRect> beneathPlaces_;
  std::size_t beneathEnd_ = 0;  // this frame takes its first commands from beneath_
};

}  // namespace engine
