/*
 * Checks how pictures on disk become pixel surfaces: the size they come in, what stands in for one
 * that cannot be loaded, and what stays in the cache. Each test writes small pictures into a
 * temporary folder, asks for them by path without the extension, and reads single pixels back.
 * Loading leaves a surface in the cache and returns a separate copy, while taking one leaves
 * nothing behind.
 */
#include "engine/assets/Pictures.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "TempAssetsDir.h"

namespace engine {
namespace {

using testing::LogCatcher;
using testing::PixelAt;
using testing::TempAssetsDir;

// The member order matters: the paths need the folder and the pictures need the paths, and
// destruction in reverse removes the folder last. Each test gets a new fixture, so its cache
// starts empty.
class PicturesTest : public ::testing::Test {
 protected:
  TempAssetsDir dir;
  AssetPaths paths{dir.Root()};
  Pictures pictures{paths};
};

TEST_F(PicturesTest, SvgIsRasterisedAtEachRequestedSize) {
  dir.WriteSvg("Game/Puck/Red.svg", "#ff0000", "#0000ff");
  // The 120x40 case shows that the square drawing is stretched to fill both sides: a centred
  // 40-pixel square would leave x = 1 without the blue band.
  for (auto [w, h] : {std::pair{32, 32}, std::pair{200, 200}, std::pair{120, 40}}) {
    SurfacePtr s = pictures.LoadSurface("Game/Puck/Red", w, h);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, w);
    EXPECT_EQ(s->h, h);
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(PixelAt(s.get(), w - 2, h / 2), 0xFFFF0000u) << w << "x" << h;
    EXPECT_EQ(PixelAt(s.get(), 1, h / 2), 0xFF0000FFu) << w << "x" << h;
  }
  // A cached surface is handed out as an independent copy.
  SurfacePtr first = pictures.LoadSurface("Game/Puck/Red", 32, 32);
  // Wiping the caller's surface must not show in the next load, which would happen if both shared
  // pixels.
  SDL_FillRect(first.get(), nullptr, 0);
  EXPECT_EQ(PixelAt(pictures.LoadSurface("Game/Puck/Red", 32, 32).get(), 16, 16), 0xFFFF0000u);
}

TEST_F(PicturesTest, ZeroSidesFollowTheNaturalSize) {
  // The width and height attributes decide the natural size, not the square viewBox.
  dir.WriteSvg("Wide.svg", "#00ff00", "", "width=\"80\" height=\"40\" viewBox=\"0 0 100 100\"");
  EXPECT_EQ(pictures.NaturalSize("Wide"), (Vector2{80, 40}));
  SurfacePtr natural = pictures.LoadSurface("Wide", 0, 0);
  EXPECT_EQ(natural->w, 80);
  EXPECT_EQ(natural->h, 40);
  // A zero height follows the proportions: 160 * 40 / 80 = 80.
  SurfacePtr byWidth = pictures.LoadSurface("Wide", 160, 0);
  EXPECT_EQ(byWidth->h, 80);
  EXPECT_TRUE(pictures.IsScalable("Wide"));
}

TEST_F(PicturesTest, PngComesAtItsOwnSize) {
  SurfacePtr png(SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(png.get(), nullptr, 0xFF336699);
  std::filesystem::create_directories(dir.Root() + "/Ui");
  ASSERT_EQ(IMG_SavePNG(png.get(), (dir.Root() + "/Ui/Dot.png").c_str()), 0);

  EXPECT_TRUE(pictures.Exists("Ui/Dot"));
  EXPECT_FALSE(pictures.IsScalable("Ui/Dot"));
  EXPECT_EQ(pictures.NaturalSize("Ui/Dot"), (Vector2{12, 7}));
  // A bitmap ignores the requested 100x100 and keeps its 12x7 pixels.
  SurfacePtr s = pictures.LoadSurface("Ui/Dot", 100, 100);
  EXPECT_EQ(s->w, 12);
  EXPECT_EQ(s->h, 7);
  EXPECT_EQ(PixelAt(s.get(), 3, 3), 0xFF336699u);
}

TEST_F(PicturesTest, MissingOrBrokenPicturesBecomeMagentaAndAreLoggedOnce) {
  dir.Write("Broken.svg", "this is not an svg");
  LogCatcher log;
  for (const char* path : {"Game/Nothing", "Broken"}) {
    // Three loads of the same bad path must add one log line, not three.
    for (int i = 0; i < 3; ++i) {
      SurfacePtr s = pictures.LoadSurface(path, 20, 10);
      ASSERT_TRUE(s);
      EXPECT_EQ(s->w, 20);
      EXPECT_EQ(s->h, 10);
      EXPECT_EQ(PixelAt(s.get(), 5, 5), Pictures::kPlaceholderColor);
    }
    EXPECT_EQ(log.CountContaining(path), 1u) << path;
  }
  // The missing picture is requested first, so the first line is about it and must name the full
  // path.
  EXPECT_NE(log.lines.front().find(dir.Root() + "/Game/Nothing"), std::string::npos) << log.lines.front();
  EXPECT_FALSE(pictures.Exists("Game/Nothing"));
  EXPECT_FALSE(pictures.NaturalSize("Game/Nothing"));
}

TEST_F(PicturesTest, CacheStaysWithinItsBudget) {
  dir.WriteSvg("Big.svg", "#ffffff");
  // Room for two 100x100 surfaces at 4 bytes a pixel, 80000 bytes. Sizes 90 and 91 take 65524
  // together, so the third load already forces something out.
  pictures.SetCacheBudget(100 * 100 * 4 * 2);
  for (int size = 90; size <= 100; ++size) {
    pictures.LoadSurface("Big", size, size);
    EXPECT_LE(pictures.CachedBytes(), 100u * 100u * 4u * 2u);
  }
  SurfacePtr again = pictures.LoadSurface("Big", 100, 100);
  EXPECT_EQ(again->w, 100);
  EXPECT_EQ(PixelAt(again.get(), 50, 50), 0xFFFFFFFFu);
}

// What the renderer takes for its textures is not held a second time here;
// one already cached is handed over, not copied.
TEST_F(PicturesTest, TakenSurfacesAreNotKept) {
  dir.WriteSvg("Big.svg", "#ffffff");
  SurfacePtr taken = pictures.TakeSurface("Big", 100, 100);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->w, 100);
  EXPECT_EQ(PixelAt(taken.get(), 50, 50), 0xFFFFFFFFu);
  EXPECT_EQ(pictures.CachedBytes(), 0u);
  pictures.LoadSurface("Big", 80, 80);
  EXPECT_GT(pictures.CachedBytes(), 0u);
  // Taking the cached 80x80 surface also removes its entry, which brings the count back to zero.
  SurfacePtr handed = pictures.TakeSurface("Big", 80, 80);
  ASSERT_TRUE(handed);
  EXPECT_EQ(handed->w, 80);
  EXPECT_EQ(pictures.CachedBytes(), 0u);
}

}  // namespace
}  // namespace engine
