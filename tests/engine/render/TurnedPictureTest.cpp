// Turned pictures, and tinted or faded upright ones, drawn by the renderer
// into its own pixels, against SDL's own copy of the same texture; and what
// the texture cache keeps of a picture whose size moved before it came to
// rest.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "../assets/TempAssetsDir.h"
#include "QuadImage.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

using testing::PixelAt;
using testing::Quad;
using testing::TempAssetsDir;

constexpr int kWidth = 540;  // half the canvas: a canvas unit is half a pixel
constexpr int kHeight = 960;
constexpr std::uint32_t kClear = 0xFF202020;

// Four coloured quarters, one of them half see-through, and a transparent
// corner notch: a turn the wrong way, a flip or a crop taken from the wrong
// side all show.
const char* const kQuarters =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
    "<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"#ff0000\"/>"
    "<rect x=\"50\" y=\"0\" width=\"50\" height=\"50\" fill=\"#00ff00\"/>"
    "<rect x=\"0\" y=\"50\" width=\"50\" height=\"50\" fill=\"#0000ff\" fill-opacity=\"0.5\"/>"
    "<rect x=\"50\" y=\"50\" width=\"40\" height=\"40\" fill=\"#ffff00\"/></svg>";

// A round glow with see-through corners and a bright mark at its rim: a
// turn that cuts the circle short loses the mark.
const char* const kRound =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
    "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"#3060c0\" fill-opacity=\"0.6\"/>"
    "<circle cx=\"50\" cy=\"5\" r=\"5\" fill=\"#ffff00\"/>"
    "<circle cx=\"85.355\" cy=\"85.355\" r=\"4\" fill=\"#ff00ff\"/></svg>";

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
      return false;
  }
  return true;
}

class TurnedPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("Game/Quarters.svg", kQuarters);
    dir.Write("Game/Round.svg", kRound);
  }

  // Pixels of the magenta mark at the round glow's rim.
  static int RimMarkPixels(SDL_Surface* surface) {
    int count = 0;
    for (int y = 330; y < 630; ++y) {
      for (int x = 120; x < 420; ++x) {
        const std::uint32_t p = PixelAt(surface, x, y);
        count += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) > 200 ? 1 : 0;
      }
    }
    return count;
  }

  // Of the picture's square, how many pixels are near SDL's and how many far off.
  static void Compare(SDL_Surface* drawn, SDL_Surface* expected, int tolerance, int& compared, int& close, int& far) {
    compared = close = far = 0;
    for (int y = 330; y < 630; ++y) {
      for (int x = 120; x < 420; ++x) {
        const std::uint32_t a = PixelAt(drawn, x, y), b = PixelAt(expected, x, y);
        ++compared;
        close += Near(a, b, tolerance) ? 1 : 0;
        far += Near(a, b, 96) ? 0 : 1;
      }
    }
  }

  // The frame the renderer draws, as its target holds it.
  SurfacePtr Drawn(const DrawImage& image) {
    auto renderer = SdlRenderer::Headless(assets, kWidth, kHeight);
    EXPECT_TRUE(renderer);
    DrawList list;
    list.clearColor = Color::FromHex(0x202020);
    list.commands = {image};
    // The second frame draws from the picture's exact-size texture.
    renderer->Render(list);
    renderer->Invalidate();
    renderer->Render(list);
    std::string png = dir.Root() + "/turned.png";
    EXPECT_TRUE(renderer->Screenshot(png));
    SurfacePtr loaded(IMG_Load(png.c_str()));
    return SurfacePtr(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  }

  // The same picture turned by SDL_RenderCopyEx on its software renderer.
  SurfacePtr Reference(const DrawImage& image, float u1) {
    const int side = static_cast<int>(image.size.x / 2.0f);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(target.get(), nullptr, kClear);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    SurfacePtr picture = assets.LoadSurface(image.path, side, side);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(image.tint.r * 255), static_cast<Uint8>(image.tint.g * 255),
                           static_cast<Uint8>(image.tint.b * 255));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(image.tint.a * 255));
    const int shown = static_cast<int>(static_cast<float>(side) * u1 + 0.5f);
    const SDL_Rect source{image.flipX ? side - shown : 0, 0, shown, side};
    const float left = image.center.x / 2.0f - static_cast<float>(side) / 2.0f;
    const float top = image.center.y / 2.0f - static_cast<float>(side) / 2.0f;
    const SDL_FRect to{left, top, static_cast<float>(shown), static_cast<float>(side)};
    const SDL_FPoint pivot{static_cast<float>(side) / 2.0f, static_cast<float>(side) / 2.0f};
    SDL_RenderCopyExF(renderer, texture, &source, &to, image.rotation, &pivot,
                      image.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    return target;
  }

  TempAssetsDir dir;
  Assets assets{dir.Root()};
};

TEST_F(TurnedPictureTest, TurnedPicturesLookAsSdlTurnsThem) {
  struct Case {
    const char* what;
    const char* path;
    float rotation;
    bool flipX;
    Color tint;
    float fill;  // the share shown from the left (1: all)
  } cases[] = {
      {"a quarter turn clockwise", "Game/Quarters", 90.0f, false, Color::White(), 1.0f},
      {"a small turn back", "Game/Quarters", -12.5f, false, Color::White(), 1.0f},
      {"turned and mirrored", "Game/Quarters", 33.0f, true, Color::White(), 1.0f},
      {"turned, tinted and half faded", "Game/Quarters", 200.0f, false, Color(1.0f, 0.5f, 1.0f, 0.5f), 1.0f},
      {"turned and cropped by a fill", "Game/Quarters", 60.0f, false, Color::White(), 0.5f},
      {"a round glow turned, its rim kept", "Game/Round", 71.0f, false, Color::White(), 1.0f},
      {"a round glow turned and mirrored", "Game/Round", -140.0f, true, Color::White(), 1.0f},
  };
  for (const Case& c : cases) {
    DrawImage image = Quad(c.path, {540, 960}, 400, c.tint);
    image.rotation = c.rotation;
    image.flipX = c.flipX;
    if (c.fill < 1.0f) {
      image.fill = FillMethod::Horizontal;
      image.fillAmount = c.fill;
    }
    SurfacePtr drawn = Drawn(image);
    SurfacePtr expected = Reference(image, c.fill);
    ASSERT_TRUE(drawn && expected) << c.what;
    // Edges are filtered a little differently (SDL's own turn of a mirrored
    // picture sits up to a pixel apart): nearly every pixel matches closely,
    // and the few far off lie along edges, not a quarter of the picture.
    int compared = 0, close = 0, far = 0;
    Compare(drawn.get(), expected.get(), 8, compared, close, far);
    EXPECT_GE(close * 100, compared * 98) << c.what << ": " << close << " of " << compared << " close";
    // The round glow's mark at its rim, drawn whole.
    EXPECT_GE(RimMarkPixels(drawn.get()) * 10, RimMarkPixels(expected.get()) * 9) << c.what;
    EXPECT_LE(far * 200, compared * 3) << c.what << ": " << far << " far off";
  }
}

// An upright picture tinted or faded (a glow pulsing in and out) is blended
// as SDL blends it with its colour and alpha modulated, to within SDL's own
// rounding, wherever it is cropped.
TEST_F(TurnedPictureTest, TintedAndFadedPicturesLookAsSdlBlendsThem) {
  struct Case {
    const char* what;
    const char* path;
    Color tint;
    float fill;
  } cases[] = {
      {"faded", "Game/Quarters", Color(1.0f, 1.0f, 1.0f, 0.3f), 1.0f},
      {"tinted", "Game/Quarters", Color(0.2f, 1.0f, 0.6f, 1.0f), 1.0f},
      {"tinted and faded", "Game/Round", Color(1.0f, 0.5f, 0.8f, 0.7f), 1.0f},
      {"faded and cropped by a fill", "Game/Quarters", Color(1.0f, 1.0f, 1.0f, 0.6f), 0.5f},
  };
  for (const Case& c : cases) {
    DrawImage image = Quad(c.path, {540, 960}, 400, c.tint);
    if (c.fill < 1.0f) {
      image.fill = FillMethod::Horizontal;
      image.fillAmount = c.fill;
    }
    SurfacePtr drawn = Drawn(image);
    SurfacePtr expected = Reference(image, c.fill);
    ASSERT_TRUE(drawn && expected) << c.what;
    int compared = 0, close = 0, far = 0;
    Compare(drawn.get(), expected.get(), 2, compared, close, far);
    EXPECT_EQ(close, compared) << c.what;
  }
}

// A picture that grows, then settles slowly (a size a frame, then resting a
// few frames at each) comes to rest holding its resting texture alone, a
// second later: the sizes it passed through are not kept until the budget
// fills.
TEST_F(TurnedPictureTest, APictureAtRestKeepsOnlyItsOwnSizeOfTexture) {
  auto renderer = SdlRenderer::Headless(assets, kWidth, kHeight);
  ASSERT_TRUE(renderer);
  DrawList list;
  list.clearColor = Color::FromHex(0x202020);
  auto drawAt = [&](float side) {
    list.commands = {Quad("Game/Quarters", {540, 960}, side)};
    renderer->Render(list);
  };
  for (float side = 100; side < 500; side += 16) drawAt(side);
  for (float side = 520; side > 400; side -= 2) {
    drawAt(side);
    drawAt(side);
    drawAt(side);
  }
  for (int frame = 0; frame < 90; ++frame) drawAt(400);
  EXPECT_EQ(renderer->CachedPictureBytes(), 200u * 200u * 4u);
}

// A picture first drawn from a nearby size (its own is made a frame later)
// is drawn again from its own even when the next frame changes nothing: the
// frame at rest shows what a frame drawn whole shows.
TEST_F(TurnedPictureTest, APictureFirstDrawnFromANearbySizeIsDrawnAgainAtItsOwn) {
  auto renderer = SdlRenderer::Headless(assets, kWidth, kHeight);
  ASSERT_TRUE(renderer);
  DrawList list;
  list.clearColor = Color::FromHex(0x202020);
  list.commands = {Quad("Game/Quarters", {540, 960}, 1010)};  // 505 pixels, made at 512 first
  renderer->Render(list);
  renderer->Render(list);
  EXPECT_GT(renderer->LastDrawnPixels(), 505 * 505 - 1);
  renderer->Render(list);
  EXPECT_EQ(renderer->LastDrawnPixels(), 0);
}

}  // namespace
}  // namespace engine
