/*
 * Checks text measuring and drawing against SDL_ttf's own widths and against rendered pixels.
 * Sizes from Assets::Measure are compared with those of the surfaces that Fonts::Render returns,
 * so layout and drawing have to agree. Each test gets its own Assets, and with it a font library
 * that no earlier test has used.
 */
#include "engine/assets/Fonts.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "TempAssetsDir.h"
#include "engine/assets/Assets.h"

namespace engine {
namespace {

using testing::LogCatcher;
using testing::PixelAt;
using testing::TempAssetsDir;

// The reference width of text set in one font, without wrapping or splitting into runs. A failure
// is recorded but does not stop the caller, which then gets whatever width was set, 0 at first.
int Width(TTF_Font* font, const char* text) {
  int w = 0;
  int h = 0;
  EXPECT_EQ(TTF_SizeUTF8(font, text, &w, &h), 0) << TTF_GetError();
  return w;
}

int InkPixels(SDL_Surface* s) {
  int n = 0;
  for (int y = 0; y < s->h; ++y) {
    // The top byte of an ARGB pixel is its alpha. Counting values above 128 leaves out the faint
    // edges of smoothed glyphs.
    for (int x = 0; x < s->w; ++x) n += (PixelAt(s, x, y) >> 24) > 128 ? 1 : 0;
  }
  return n;
}

TextStyle Style(int pixelSize, SDL_Color color = {255, 255, 255, 255}, int wrapWidth = 0) {
  TextStyle style;
  style.pixelSize = pixelSize;
  style.color = color;
  style.wrapWidth = wrapWidth;
  return style;
}

class FontsTest : public ::testing::Test {
 protected:
  // The order of these members matters: assets is built from the folder's path, and fonts refers
  // into assets, so each must come after the one it uses.
  TempAssetsDir dir;
  Assets assets{dir.Root()};
  Fonts& fonts = assets.FontLibrary();
};

// Shaped, a consonant + virama + consonant becomes one conjunct glyph and
// the virama disappears; the generic shaper (what a wrong script gives)
// draws all three side by side, visibly wider.
TEST_F(FontsTest, DevanagariIsShapedWithConjunctsAndVowelSigns) {
  TTF_Font* shaped = fonts.FontFor("", Script::Devanagari, 48);
  ASSERT_NE(shaped, nullptr);
  // Opened as a separate handle, so that changing its script below does not touch the font that
  // FontFor returned.
  FontPtr generic(TTF_OpenFont(Fonts::kDevanagari, 48));
  ASSERT_TRUE(generic);
  TTF_SetFontScriptName(generic.get(), "Latn");

  for (const char* word : {"क्ष", "स्त", "हिंदी"}) {
    int shapedWidth = Width(shaped, word);
    EXPECT_GT(shapedWidth, 0) << word;
    EXPECT_NE(shapedWidth, Width(generic.get(), word)) << word;
    EXPECT_FLOAT_EQ(assets.Measure(word, "", 48, 0).x, static_cast<float>(shapedWidth)) << word;
  }
  // Being different is not enough here: if the generic width were 100, the shaped one would have
  // to be under 80, which shows that the conjunct was really formed.
  EXPECT_LT(Width(shaped, "क्ष"), Width(generic.get(), "क्ष") * 0.8);

  SurfacePtr hindi = fonts.Render("हिंदी", Style(48));
  ASSERT_TRUE(hindi);
  EXPECT_EQ(hindi->w, Width(shaped, "हिंदी"));
  EXPECT_GT(InkPixels(hindi.get()), 200);
}

TEST_F(FontsTest, MixedLineIsLaidOutRunByRun) {
  TTF_Font* latin = fonts.FontFor("", Script::Latin, 40);
  TTF_Font* deva = fonts.FontFor("", Script::Devanagari, 40);
  Vector2 size = assets.Measure("Level स्तर", "", 40, 0);
  // Each run is measured in its own font and the widths are added; the blank between the words
  // belongs to the Latin run.
  EXPECT_FLOAT_EQ(size.x, static_cast<float>(Width(latin, "Level ") + Width(deva, "स्तर")));
  EXPECT_GE(size.y, static_cast<float>(std::max(TTF_FontHeight(latin), TTF_FontHeight(deva))));

  SurfacePtr both = fonts.Render("Level स्तर", Style(40));
  ASSERT_TRUE(both);
  EXPECT_EQ(both->w, static_cast<int>(size.x));
  // Ink on both halves: the Devanagari run was not dropped as missing glyphs.
  int split = Width(latin, "Level ");
  SDL_Rect right{split, 0, both->w - split, both->h};
  SurfacePtr rightHalf(SDL_CreateRGBSurfaceWithFormat(0, right.w, right.h, 32, SDL_PIXELFORMAT_ARGB8888));
  // Without blending, the pixels are copied as they are, alpha included, and InkPixels judges the
  // alpha.
  SDL_SetSurfaceBlendMode(both.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(both.get(), &right, rightHalf.get(), nullptr);
  EXPECT_GT(InkPixels(rightHalf.get()), 100);
}

TEST_F(FontsTest, WrappingMeasuresEveryLine) {
  Vector2 one = assets.Measure("coins", "", 30, 0);
  // A width of one and a half words holds one "coins" but not two, so the three words take three
  // lines. At two and a half words, two fit and the third wraps, giving two lines.
  Vector2 wrapped = assets.Measure("coins coins coins", "", 30, one.x * 1.5f);
  EXPECT_FLOAT_EQ(wrapped.x, one.x);
  EXPECT_FLOAT_EQ(wrapped.y, one.y * 3);
  EXPECT_EQ(fonts.Lines("coins coins coins", "", 30, static_cast<int>(one.x * 2.5f)).size(), 2u);
  EXPECT_EQ(assets.Measure("", "", 30, 0), (Vector2{}));
  EXPECT_EQ(fonts.Render("", TextStyle{}), nullptr);

  SurfacePtr block = fonts.Render("coins coins coins", Style(30, {255, 255, 255, 255}, static_cast<int>(one.x * 1.5f)));
  ASSERT_TRUE(block);
  EXPECT_EQ(block->h, static_cast<int>(wrapped.y));
}

TEST_F(FontsTest, BoldOutlineAndColourShowInThePixels) {
  EXPECT_GT(assets.Measure("Bold text", "Bold", 40, 0).x, assets.Measure("Bold text", "", 40, 0).x);

  TextStyle style = Style(60, {255, 0, 0, 255});
  style.outline = SDL_Color{0, 0, 255, 255};
  style.outlinePixels = 3;
  SurfacePtr outlined = fonts.Render("I", style);
  SurfacePtr plain = fonts.Render("I", Style(60, {255, 0, 0, 255}));
  ASSERT_TRUE(outlined && plain);
  // Three pixels of outline on both sides add 3 + 3 = 6 to the width, and likewise to the height.
  EXPECT_EQ(outlined->w, plain->w + 6);
  EXPECT_EQ(outlined->h, plain->h + 6);
  bool red = false;
  bool blue = false;
  for (int x = 0; x < outlined->w; ++x) {
    std::uint32_t p = PixelAt(outlined.get(), x, outlined->h / 2);
    // The row is searched for exact colours because smoothed edge pixels are mixtures and the
    // position of the stem depends on the font.
    red = red || p == 0xFFFF0000u;
    blue = blue || p == 0xFF0000FFu;
  }
  EXPECT_TRUE(red);
  EXPECT_TRUE(blue);
}

TEST_F(FontsTest, UnknownFontFallsBackToTheDefaultWithOneLogLine) {
  LogCatcher log;
  Vector2 fallback = assets.Measure("abc", "Fancy", 32, 0);
  // The result is dropped on purpose: this call shows that asking for the same unknown font again
  // adds no second log line.
  assets.Measure("abc", "Fancy", 32, 0);
  EXPECT_EQ(fallback, assets.Measure("abc", "", 32, 0));
  EXPECT_EQ(log.CountContaining("Fancy"), 1u);
}

}  // namespace
}  // namespace engine
