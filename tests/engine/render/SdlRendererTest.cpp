/*
 * Draws small hand-built command lists into an off-screen renderer and judges the result by its
 * pixels, its counters and its log. The pixel tests go through the fixture's `Shoot`, which
 * renders a list, saves a PNG and loads it back, so the probes read what a screenshot holds.
 * Positions in the lists are in units of a 1080 by 1920 canvas, while screenshots are in output
 * pixels; a 540 by 960 output therefore halves each coordinate. The later tests render several
 * lists in a row on one renderer, because each frame is compared with the one before it, and there
 * the order of the calls is part of the test.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "../assets/TempAssetsDir.h"
#include "QuadImage.h"

namespace engine {
namespace {

using testing::LogCatcher;
using testing::PixelAt;
using testing::TempAssetsDir;
using testing::Quad;


// Channels compared with a little room for filtering at edges.
bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 12) {
  // Blue, green and red are compared one by one; the alpha byte at shift 24 is left out, so two
  // colours that differ only in alpha count as near.
  for (int shift : {0, 8, 16}) {
    int a = static_cast<int>((actual >> shift) & 0xFF);
    int e = static_cast<int>((expected >> shift) & 0xFF);
    // The default tolerance of 12 still tells the clear colour from black: 0x20 is 32 away from 0.
    if (std::abs(a - e) > tolerance) return false;
  }
  return true;
}

// Gives each test its own assets folder with two pictures, and the way from a draw list to
// readable pixels. The tests make their own renderers, since the output size is part of what they
// check.
class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written before a test creates its renderer, so the pictures exist by the time a frame asks
    // for them.
    dir.WriteSvg("Game/White.svg", "#ffffff");
    dir.WriteSvg("Game/Banded.svg", "#ffffff", "#0000ff");
  }

  // Renders, writes a screenshot, and reads the PNG back.
  SurfacePtr Shoot(SdlRenderer& renderer, const DrawList& list) {
    renderer.Render(list);
    // The name is the same for each shot, so a second one overwrites the first file. Surfaces
    // returned earlier are unaffected, as they were loaded into memory.
    std::string png = dir.Root() + "/shots/frame.png";
    EXPECT_TRUE(renderer.Screenshot(png));
    SurfacePtr loaded(IMG_Load(png.c_str()));
    EXPECT_TRUE(loaded) << IMG_GetError();
    // The expectation above records the failure but does not stop the test, so callers must assert
    // on the returned pointer before reading pixels from it.
    if (!loaded) return nullptr;
    // One fixed layout, whatever the PNG was loaded as, so that the shifts in `Near` and the
    // probes' 0xAARRGGBB values name the right channels.
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

  // Must stay declared before `assets`, whose initializer calls `dir.Root()`: members are built in
  // the order they are declared.
  TempAssetsDir dir;
  Assets assets{dir.Root()};
  // The same grey as the lists' clear colour 0x202020, with full alpha. Change it together with
  // them, or the probes for bare background fail.
  static constexpr std::uint32_t kClear = 0xFF202020;
};

TEST_F(SdlRendererTest, HeadlessFrameShowsEveryKindOfCommand) {
  auto renderer = SdlRenderer::Headless(assets, 540, 960);
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->OutputSize(), (PixelSize{540, 960}));

  DrawList list;
  list.clearColor = Color::FromHex(0x202020);
  list.commands.push_back(Quad("", {200, 200}, 200, Color::FromHex(0xff0000)));
  list.commands.push_back(Quad("Game/White", {600, 200}, 200, Color::FromHex(0x00ff00)));
  // The quad spans x 100 to 300, so half a fill ends at 200: the probe at 150 is white and the one
  // at 260 shows the background.
  DrawImage half = Quad("Game/White", {200, 600}, 200);
  half.fill = FillMethod::Horizontal;
  half.fillAmount = 0.5f;
  list.commands.push_back(half);
  DrawImage clipped = Quad("", {600, 600}, 200, Color::FromHex(0xff0000));
  // Keeps only the left half of a quad spanning x 500 to 700, hence the probes at 550 and 650.
  clipped.clip = Rect{500, 500, 100, 200};
  list.commands.push_back(clipped);
  DrawImage turned = Quad("", {200, 1000}, 200, Color::FromHex(0x0000ff));
  // Turned by 45 degrees, the corners lie about 141 units from the centre, so the top one reaches
  // y 859 and covers the probe at y 880. The probe at (110, 910) is 90 units off on both axes,
  // inside the unturned square but outside the turned one.
  turned.rotation = 45.0f;
  list.commands.push_back(turned);
  DrawImage flipped = Quad("Game/Banded", {600, 1000}, 200);
  flipped.flipX = true;
  list.commands.push_back(flipped);
  DrawImage ring = Quad("", {200, 1400}, 200, Color::FromHex(0xffff00));
  ring.fill = FillMethod::Radial360;
  // A quarter of the ring is the upper right one; the probes to its left and below it make sure
  // that the fill neither starts elsewhere nor runs the other way.
  ring.fillAmount = 0.25f;
  list.commands.push_back(ring);
  // No such file is written: the renderer has to show magenta in its place and log the name once.
  list.commands.push_back(Quad("Game/Missing", {600, 1400}, 100));
  // White at half opacity over 0x20 gives (255 + 32) / 2, about 0x90 in each channel, which is the
  // value probed.
  list.commands.push_back(Quad("", {900, 1400}, 100, Color(1, 1, 1, 0.5f)));
  DrawText title;
  title.text = "Carrom हिंदी";
  title.size = 96;
  title.color = Color::White();
  title.box = {0, 1600, 1080, 200};
  list.commands.push_back(title);

  // In place before the frame is rendered, so that it catches the line about the missing picture.
  LogCatcher log;
  SurfacePtr shot = Shoot(*renderer, list);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  struct Probe {
    int x, y;  // canvas units
    std::uint32_t color;
    const char* what;
  } probes[] = {
      {200, 200, 0xFFFF0000, "plain quad"},
      {50, 50, kClear, "clear colour"},
      {600, 200, 0xFF00FF00, "tinted picture"},
      {150, 600, 0xFFFFFFFF, "filled half"},
      {260, 600, kClear, "unfilled half"},
      {550, 600, 0xFFFF0000, "inside the clip"},
      {650, 600, kClear, "outside the clip"},
      {200, 880, 0xFF0000FF, "corner of the turned quad"},
      {110, 910, kClear, "cut-off corner of the turned quad"},
      {690, 1000, 0xFF0000FF, "flipped band"},
      {510, 1000, 0xFFFFFFFF, "flipped body"},
      {250, 1350, 0xFFFFFF00, "filled quarter"},
      {150, 1350, kClear, "unfilled quarter left"},
      {250, 1450, kClear, "unfilled quarter below"},
      {600, 1400, 0xFFFF00FF, "missing picture"},
      {900, 1400, 0xFF909090, "half-transparent white"},
  };
  for (const auto& p : probes) {
    std::uint32_t actual = PixelAt(shot.get(), p.x / 2, p.y / 2);
    EXPECT_TRUE(Near(actual, p.color)) << p.what << ": " << std::hex << actual << " != " << p.color;
  }
  EXPECT_EQ(log.CountContaining("Game/Missing"), 1u);

  // The text left light pixels inside its box and nowhere below it.
  int lit = 0;
  // Rows 800 to 899 are the text box, y 1600 to 1800 on the canvas, at half scale. Blue alone is
  // enough to find the letters, as they are white on grey.
  for (int y = 800; y < 900; ++y) {
    for (int x = 0; x < 540; ++x) lit += (PixelAt(shot.get(), x, y) & 0xFF) > 0xC0 ? 1 : 0;
  }
  EXPECT_GT(lit, 500);
  for (int x = 0; x < 540; x += 3) EXPECT_TRUE(Near(PixelAt(shot.get(), x, 950), kClear));
}

TEST_F(SdlRendererTest, AGradientTextBlendsItsCornerColoursAcrossTheLetters) {
  auto renderer = SdlRenderer::Headless(assets, 540, 960);
  ASSERT_TRUE(renderer);
  // Mean red and blue of the lit pixels in a band of rows or columns.
  struct Mean {
    double red = 0, blue = 0;
  };
  // Skips pixels whose red and blue add up to less than 0x80. The background gives 0x20 + 0x20 =
  // 0x40 and drops out, while a blend of pure red and pure blue keeps a sum near 0xFF. A band with
  // nothing lit returns zeros, which then fail the comparisons instead of dividing by zero.
  const auto band = [](SDL_Surface* shot, int x0, int x1, int y0, int y1) {
    Mean m;
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::uint32_t p = PixelAt(shot, x, y);
        const int r = (p >> 16) & 0xFF, b = p & 0xFF;
        if (r + b < 0x80) continue;
        m.red += r;
        m.blue += b;
        ++n;
      }
    }
    if (n > 0) m.red /= n, m.blue /= n;
    return m;
  };
  struct Case {
    GradientDirection direction;
    bool alongY;  // start at the top (else at the left)
  };
  for (const Case c : {Case{GradientDirection::Vertical, true}, Case{GradientDirection::Horizontal, false}}) {
    DrawList list;
    list.clearColor = Color::FromHex(0x202020);
    DrawText text;
    // Full block characters, so that the bands are mostly filled and the means depend little on
    // letter shapes.
    text.text = "\u2588\u2588\u2588\u2588\u2588\u2588";
    text.size = 200;
    text.color = Color::White();
    text.box = {0, 800, 1080, 300};
    text.gradient = TextGradient{Color(1, 0, 0), Color(0, 0, 1), c.direction};
    list.commands.push_back(text);
    SurfacePtr shot = Shoot(*renderer, list);
    ASSERT_TRUE(shot);
    // The box covers rows 400 to 549 of the output. The first and last bands are its outer thirds
    // for the vertical case, and the outer 150 columns for the horizontal one.
    const Mean first = c.alongY ? band(shot.get(), 0, 540, 400, 450) : band(shot.get(), 0, 150, 400, 550);
    const Mean last = c.alongY ? band(shot.get(), 0, 540, 500, 550) : band(shot.get(), 390, 540, 400, 550);
    EXPECT_GT(first.red, first.blue + 40) << static_cast<int>(c.direction);
    EXPECT_GT(last.blue, last.red + 40) << static_cast<int>(c.direction);
  }
  // The corners of each direction, top left first, clockwise.
  const Color s = Color(1, 0, 0), e = Color(0, 0, 1);
  EXPECT_EQ((TextGradient{s, e, GradientDirection::Vertical}.CornerColors()), (std::array<Color, 4>{s, s, e, e}));
  EXPECT_EQ((TextGradient{s, e, GradientDirection::Horizontal}.CornerColors()), (std::array<Color, 4>{s, e, e, s}));
  // Both diagonal directions give opposite corners the same colour, and differ in which pair gets
  // the start colour.
  EXPECT_EQ((TextGradient{s, e, GradientDirection::LeftUpToRightDown}.CornerColors()),
            (std::array<Color, 4>{s, e, s, e}));
  EXPECT_EQ((TextGradient{s, e, GradientDirection::LeftDownToRightUp}.CornerColors()),
            (std::array<Color, 4>{e, s, e, s}));
}

TEST_F(SdlRendererTest, CanvasIsLetterboxedIntoOtherShapes) {
  // The scale is the smaller of 600 / 1080 and 600 / 1920, that is 0.3125. The canvas becomes
  // 337.5 pixels wide, leaving bars of about 131 pixels on either side, where the probes at x 10
  // and 590 fall.
  auto renderer = SdlRenderer::Headless(assets, 600, 600);
  ASSERT_TRUE(renderer);
  DrawList list;
  list.clearColor = Color::FromHex(0x202020);
  // Without clipping to the canvas this quad would paint the bars red. They must not take the
  // clear colour either, and 0x20 is far enough from black for `Near` to notice.
  list.commands.push_back(Quad("", {540, 960}, 5000, Color::FromHex(0xff0000)));  // larger than the canvas
  SurfacePtr shot = Shoot(*renderer, list);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(PixelAt(shot.get(), 300, 300), 0xFFFF0000));
  EXPECT_TRUE(Near(PixelAt(shot.get(), 10, 300), 0xFF000000)) << "the bars stay black";
  EXPECT_TRUE(Near(PixelAt(shot.get(), 590, 300), 0xFF000000));
}

TEST_F(SdlRendererTest, TexturesAreReusedAcrossFramesAndScreenshotsNeedAFrame) {
  auto renderer = SdlRenderer::Headless(assets, 270, 480);
  ASSERT_TRUE(renderer);
  LogCatcher log;
  // Nothing has been rendered yet, so the call must fail and log the path it was given.
  EXPECT_FALSE(renderer->Screenshot(dir.Root() + "/early.png"));
  EXPECT_EQ(log.CountContaining("early.png"), 1u);

  DrawList list;
  DrawText label;
  label.text = "Play";
  label.box = {0, 0, 400, 100};
  // The label has to stay second: `std::get` below throws if index 1 holds another kind of
  // command.
  list.commands = {Quad("Game/White", {100, 100}, 100), label};
  for (int frame = 0; frame < 5; ++frame) renderer->Render(list);
  // One texture for the picture and one for the label, however many frames have been drawn.
  EXPECT_EQ(renderer->CachedTextures(), 2u);
  std::get<DrawText>(list.commands[1]).color = Color(1, 1, 1, 0.3f);  // fades reuse the texture
  renderer->Render(list);
  EXPECT_EQ(renderer->CachedTextures(), 2u);
}

// Pictures at rest are drawn from textures of their exact size, their opaque
// inside copied without blending: what shows must not change for it.
TEST_F(SdlRendererTest, PicturesAtRestLookTheSameThroughTheirFastPaths) {
  dir.Write("Game/Rounded.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
            "<rect width=\"100\" height=\"100\" rx=\"30\" fill=\"#0000ff\"/></svg>");
  auto renderer = SdlRenderer::Headless(assets, 540, 960);
  ASSERT_TRUE(renderer);
  DrawList list;
  list.clearColor = Color::FromHex(0x202020);
  // Red, so that a backdrop that is skipped or blended wrongly shows up at the centre; the
  // backdrop itself has the clear colour.
  list.commands.push_back(Quad("", {540, 960}, 100, Color::FromHex(0xff0000)));  // under the backdrop
  list.commands.push_back(Quad("Game/White", {540, 960}, 2200, Color::FromHex(0x202020)));  // the backdrop
  // Spans 100 to 500 with corners of radius 120 (30% of 400). The point (108, 108) is about 158
  // from the corner's centre at (220, 220), so it is bare, while (110, 300) lies just inside the
  // straight left edge.
  list.commands.push_back(Quad("Game/Rounded", {300, 300}, 400));
  DrawImage turned = Quad("Game/White", {800, 300}, 300, Color::FromHex(0x00ff00));
  turned.rotation = 45.0f;
  list.commands.push_back(turned);
  list.commands.push_back(Quad("Game/White", {300, 900}, 300, Color(1, 1, 1, 0.5f)));
  renderer->Render(list);  // sizes seen for the first time
  SurfacePtr shot = Shoot(*renderer, list);
  ASSERT_TRUE(shot);
  struct Probe {
    int x, y;  // canvas units
    std::uint32_t color;
    const char* what;
  } probes[] = {
      {540, 960, kClear, "what the backdrop covers"},
      {300, 300, 0xFF0000FF, "inside the rounded picture"},
      {110, 300, 0xFF0000FF, "its straight edge"},
      {108, 108, kClear, "its cut-off corner"},
      {800, 300, 0xFF00FF00, "the turned picture"},
      {660, 160, kClear, "a bare corner of the turned picture"},
      {300, 900, 0xFF909090, "an opaque picture at half opacity"},
  };
  for (const auto& p : probes) {
    std::uint32_t actual = PixelAt(shot.get(), p.x / 2, p.y / 2);
    EXPECT_TRUE(Near(actual, p.color)) << p.what << ": " << std::hex << actual << " != " << p.color;
  }
}

// A frame that draws again only what changed must leave the very pixels a
// frame drawn whole leaves; one that changed nothing draws nothing.
TEST_F(SdlRendererTest, DrawingOnlyWhatChangedLeavesTheFrameADrawnWholeFrameLeaves) {
  // Each step changes a different property per command: place, rotation, fill, opacity under a
  // clip, and text. From step 2 the last quad is missing, so its old area has to be repainted with
  // the backdrop.
  auto frame = [](int step) {
    DrawList list;
    list.clearColor = Color::FromHex(0x202020);
    list.commands.push_back(Quad("Game/White", {540, 960}, 2200, Color::FromHex(0x203040)));
    list.commands.push_back(Quad("Game/Banded", {200 + 40.0f * step, 300}, 150));  // moves
    DrawImage turning = Quad("Game/White", {700, 400}, 200, Color::FromHex(0x00ff00));
    turning.rotation = 15.0f * step;
    list.commands.push_back(turning);
    DrawImage ring = Quad("", {300, 900}, 200, Color::FromHex(0xffff00));
    ring.fill = FillMethod::Radial360;
    ring.fillAmount = 1.0f - 0.2f * step;
    list.commands.push_back(ring);
    DrawImage fading = Quad("Game/White", {800, 900}, 150, Color(1, 0, 0, 1.0f - 0.3f * step));
    fading.clip = Rect{700, 800, 150, 300};
    list.commands.push_back(fading);
    DrawText count;
    count.text = std::to_string(10 - step);
    count.size = 80;
    count.box = {400, 1300, 280, 120};
    count.outline = Color::Black();
    list.commands.push_back(count);
    if (step < 2) list.commands.push_back(Quad("", {540, 1700}, 120, Color::FromHex(0xff00ff)));  // goes away
    return list;
  };
  auto partial = SdlRenderer::Headless(assets, 540, 960);
  ASSERT_TRUE(partial);
  // The first frame draws pictures from nearby sizes; the second, from
  // their own, again wherever one was.
  partial->Render(frame(0));
  partial->Render(frame(0));
  for (int step = 1; step <= 3; ++step) {
    partial->Render(frame(step));
    // Half of the output's 518,400 pixels, a loose bound that a whole redraw would exceed.
    EXPECT_LT(partial->LastDrawnPixels(), 540 * 960 / 2) << "step " << step << " drew more than what changed";
  }
  partial->Render(frame(3));
  EXPECT_EQ(partial->LastDrawnPixels(), 0) << "an unchanged frame is not drawn";
  // Renders the same list once more, which draws nothing, so the screenshot shows the picture
  // built up by the partial frames.
  SurfacePtr kept = Shoot(*partial, frame(3));

  auto whole = SdlRenderer::Headless(assets, 540, 960);
  ASSERT_TRUE(whole);
  whole->Render(frame(3));
  // Without this the next render would find nothing changed and draw nothing.
  whole->Invalidate();  // drawn whole again, from the same textures at rest
  SurfacePtr fresh = Shoot(*whole, frame(3));
  ASSERT_TRUE(kept && fresh);
  int differing = 0;
  for (int y = 0; y < 960; ++y) {
    // A tolerance of 2 per channel, much tighter than the default, leaves room for rounding only.
    for (int x = 0; x < 540; ++x) differing += Near(PixelAt(kept.get(), x, y), PixelAt(fresh.get(), x, y), 2) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0);
}

// Pictures that come and go fully faded (a tip faded out, a popup's last
// frame) change the list without changing a pixel; the frames after them
// compare against the list they really show.
TEST_F(SdlRendererTest, CommandsAddedUnseenKeepTheNextFramesComparisonsInStep) {
  // The first picture is always opaque; `alpha` applies to those after it, so at 0 the number of
  // pictures changes the list but not the screen.
  auto frame = [](int pictures, float alpha) {
    DrawList list;
    list.clearColor = Color::FromHex(0x202020);
    list.commands.push_back(Quad("Game/White", {540, 960}, 2200, Color::FromHex(0x203040)));
    for (int i = 0; i < pictures; ++i)
      list.commands.push_back(Quad("Game/White", {200.0f + 100 * i, 300}, 80, Color(1, 1, 1, i == 0 ? 1.0f : alpha)));
    return list;
  };
  auto renderer = SdlRenderer::Headless(assets, 540, 960);
  ASSERT_TRUE(renderer);
  renderer->Render(frame(3, 0.0f));
  renderer->Render(frame(3, 0.0f));  // the backdrop drawn again at its own size
  renderer->Render(frame(1, 0.0f));  // two fewer, unseen: nothing to draw
  EXPECT_EQ(renderer->LastDrawnPixels(), 0);
  renderer->Render(frame(3, 0.0f));  // and back
  EXPECT_EQ(renderer->LastDrawnPixels(), 0);
  renderer->Render(frame(1, 0.0f));
  // The list before this one held a single picture, so the second and third now count as new and
  // must be drawn.
  renderer->Render(frame(3, 1.0f));  // now seen
  EXPECT_GT(renderer->LastDrawnPixels(), 0);
  renderer->Render(frame(1, 1.0f));
  SurfacePtr kept = Shoot(*renderer, frame(1, 1.0f));
  ASSERT_TRUE(kept);
  EXPECT_TRUE(Near(PixelAt(kept.get(), 100, 150), 0xFFFFFFFF)) << "the picture left shows";
  // Canvas point (300, 300), the centre of the second picture: the backdrop's colour proves that
  // its area was repainted when it left.
  EXPECT_TRUE(Near(PixelAt(kept.get(), 150, 150), 0xFF203040)) << "the ones gone are gone";
}

// A name of a million letters, one line and wrapped: only what the output
// can show is shaped, so the texture stays within the output and the frame
// costs what a short name costs.
TEST_F(SdlRendererTest, AHugeTextMakesATextureNoLargerThanTheOutput) {
  constexpr int kWidth = 270, kHeight = 480;
  std::string words;
  while (words.size() < 1'000'000) words += "Guest ";
  for (const std::string& text : {std::string(1'000'000, 'x'), words}) {
    for (bool wrap : {false, true}) {
      // A new renderer for each case, so that the cached bytes belong to this one text.
      auto renderer = SdlRenderer::Headless(assets, kWidth, kHeight);
      ASSERT_TRUE(renderer);
      DrawText label;
      label.text = text;
      label.size = 40;
      label.box = {0, 0, 1080, 1920};
      label.wrap = wrap;
      label.outline = Color::Black();
      DrawList list;
      list.commands = {label};
      renderer->Render(list);
      renderer->Render(list);
      // A 1-pixel outline on each side at this scale.
      EXPECT_LE(renderer->CachedTextBytes(), std::size_t{(kWidth + 2) * (kHeight + 2) * 4}) << "wrap " << wrap;
      // Guards against meeting the limit by drawing no text at all.
      EXPECT_GT(renderer->CachedTextBytes(), 0u);
    }
  }
}

}  // namespace
}  // namespace engine
