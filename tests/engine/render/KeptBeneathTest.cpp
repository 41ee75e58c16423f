// What lies beneath the popups' dimming mask is copied from a texture kept
// between frames: every frame must show the very pixels it shows when that
// is drawn again each time.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>

#include "../assets/TempAssetsDir.h"
#include "QuadImage.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

using testing::PixelAt;
using testing::TempAssetsDir;
using testing::Quad;


DrawText Label(const std::string& text, Rect box) {
  DrawText label;
  label.text = text;
  label.size = 60;
  label.box = box;
  label.outline = Color::Black();
  return label;
}

// The state of the screen at one frame.
struct Scene {
  float piece = 0.0f;        // the moving piece's place along its path
  float ring = 1.0f;         // the countdown ring
  float maskAlpha = 0.0f;    // 0: no mask
  float back = 0.0f;         // size of the first popup (0: closed)
  float front = 0.0f;        // size of the second popup (0: closed)
  bool maskBehindFront = false;
  std::string title = "Settings";
  float coin = -1.0f;        // a coin flying over the popups (below 0: none)
  bool badge = false;        // a picture beneath, new at a size of its own
};

DrawList Frame(const Scene& s) {
  DrawList list;
  list.clearColor = Color::FromHex(0x202020);
  list.commands.push_back(Quad("Game/Board", {540, 960}, 2200, Color::FromHex(0x305030)));
  list.commands.push_back(Quad("Game/Banded", {200 + 300 * s.piece, 500 + 400 * s.piece}, 150));
  DrawImage turned = Quad("Game/Board", {800, 1300}, 180, Color::FromHex(0x00ff00));
  turned.rotation = 30.0f;
  list.commands.push_back(turned);
  DrawImage ring = Quad("", {300, 1500}, 200, Color::FromHex(0xffff00));
  ring.fill = FillMethod::Radial360;
  ring.fillAmount = s.ring;
  list.commands.push_back(ring);
  list.commands.push_back(Label(std::to_string(static_cast<int>(s.ring * 30)), {200, 1650, 200, 100}));
  // Shown by its opacity, so that no command after it moves in the list.
  list.commands.push_back(Quad("Game/Banded", {400, 1150}, 333, Color(1, 1, 1, s.badge ? 1.0f : 0.0f)));

  DrawImage mask = Quad("", {540, 960}, 6000, Color(0, 0, 0, s.maskAlpha));
  auto popup = [&list](float side, float y, const char* title) {
    if (side <= 0.0f) return;
    list.commands.push_back(Quad("Game/Rounded", {540, y}, side));
    list.commands.push_back(Label(title, {540 - side / 2, y - 40, side, 80}));
  };
  if (s.maskAlpha > 0.0f && !s.maskBehindFront) list.commands.push_back(mask);
  popup(s.back, 800, s.title.c_str());
  if (s.maskAlpha > 0.0f && s.maskBehindFront) list.commands.push_back(mask);
  popup(s.front, 1100, "Leave?");
  if (s.coin >= 0.0f) list.commands.push_back(Quad("Game/Coin", {100 + 800 * s.coin, 1700 - 1500 * s.coin}, 80));
  return list;
}

// Frames of a popup opening over a moving table, the mask fading in, the
// ring, a piece and a new picture changing beneath it, a coin flying over
// it and its title changing, a second popup stacked on it and closed, and the first one
// closed with the mask fading out.
std::vector<Scene> Story() {
  std::vector<Scene> frames;
  Scene s;
  auto add = [&frames, &s](int count, const std::function<void(int)>& step) {
    for (int i = 0; i < count; ++i) {
      step(i);
      frames.push_back(s);
    }
  };
  add(3, [&s](int i) { s.piece = 0.1f * static_cast<float>(i); });
  add(6, [&s](int i) {  // opening: the piece still rolls
    s.piece += 0.05f;
    s.maskAlpha = 0.8f * static_cast<float>(i + 1) / 6.0f;
    s.back = 300.0f + 60.0f * static_cast<float>(i);
  });
  add(8, [&s](int i) {  // open: the ring runs down, the piece moves once, some frames change nothing
    if (i % 3 == 1) s.ring -= 0.1f;
    if (i == 4) s.piece = 0.9f;
  });
  add(7, [&s](int i) {  // a coin flies over the popup at rest, whose title changes once
    s.coin = i < 6 ? 0.15f * static_cast<float>(i) : -1.0f;
    if (i == 3) s.title = "Sound off";
    s.badge = i >= 1;  // the coin then flies over it
  });
  add(4, [&s](int i) {  // a second popup over the first
    s.maskBehindFront = true;
    s.front = 200.0f + 80.0f * static_cast<float>(i);
  });
  add(3, [&s](int i) { s.ring -= 0.05f * static_cast<float>(i); });
  add(4, [&s](int i) {  // closed again
    s.front = i < 3 ? 360.0f - 100.0f * static_cast<float>(i) : 0.0f;
    s.maskBehindFront = i == 3 ? false : s.maskBehindFront;
  });
  add(3, [](int) {});
  add(5, [&s](int i) {  // the first popup closes, the mask fades out
    s.maskAlpha = 0.8f * static_cast<float>(4 - i) / 5.0f;
    s.back = i < 4 ? 540.0f - 80.0f * static_cast<float>(i) : 0.0f;
  });
  add(2, [](int) {});
  return frames;
}

class KeptBeneathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteSvg("Game/Board.svg", "#ffffff");
    dir.WriteSvg("Game/Banded.svg", "#ffffff", "#0000ff");
    dir.Write("Game/Coin.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
              "<circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"#f0c030\"/></svg>");
    dir.Write("Game/Rounded.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
              "<rect width=\"100\" height=\"100\" rx=\"20\" fill=\"#3060c0\" fill-opacity=\"0.9\"/></svg>");
  }

  SurfacePtr Shot(SdlRenderer& renderer, const std::string& name) {
    std::string png = dir.Root() + "/shots/" + name + ".png";
    EXPECT_TRUE(renderer.Screenshot(png));
    SurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

  // Pixels where the two frames differ.
  static int Differing(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return a->w * a->h;
    int differing = 0;
    for (int y = 0; y < a->h; ++y) {
      for (int x = 0; x < a->w; ++x) differing += PixelAt(a, x, y) == PixelAt(b, x, y) ? 0 : 1;
    }
    return differing;
  }

  // Plays the story through `kept` (keeping what lies beneath the mask) and
  // `drawn` (drawing it again each time) and compares every frame; the
  // output is lost every third frame, so frames are drawn whole from the
  // kept texture too. Returns how many frames took it.
  int PlayAndCompare(SdlRenderer& kept, SdlRenderer& drawn, const std::function<void(int)>& beforeFrame = {}) {
    drawn.SetKeepsBeneath(false);
    int fromBeneath = 0;
    const std::vector<Scene> story = Story();
    for (std::size_t i = 0; i < story.size(); ++i) {
      if (beforeFrame) beforeFrame(static_cast<int>(i));
      if (i % 3 == 2) {
        kept.Invalidate();
        drawn.Invalidate();
      }
      const DrawList list = Frame(story[i]);
      kept.Render(list);
      drawn.Render(list);
      fromBeneath += kept.DrewFromBeneath() ? 1 : 0;
      EXPECT_FALSE(drawn.DrewFromBeneath());
      EXPECT_EQ(kept.LastDrawnPixels(), drawn.LastDrawnPixels()) << "frame " << i;
      SurfacePtr a = Shot(kept, "kept");
      SurfacePtr b = Shot(drawn, "drawn");
      if (!a || !b) {
        ADD_FAILURE() << "frame " << i << " could not be read";
        return fromBeneath;
      }
      EXPECT_EQ(Differing(a.get(), b.get()), 0) << "frame " << i;
    }
    return fromBeneath;
  }

  TempAssetsDir dir;
  Assets assets{dir.Root()};
};

TEST_F(KeptBeneathTest, FramesOverAKeptTableShowWhatDrawingItAgainShows) {
  auto kept = SdlRenderer::Headless(assets, 540, 960);
  auto drawn = SdlRenderer::Headless(assets, 540, 960);
  ASSERT_TRUE(kept && drawn);
  // Most frames with a popup open take the table from the texture.
  EXPECT_GT(PlayAndCompare(*kept, *drawn), 18);
}

TEST_F(KeptBeneathTest, AFrameDrawnWholeOverASettledMaskCopiesTheTableInsteadOfDrawingIt) {
  auto kept = SdlRenderer::Headless(assets, 540, 960);
  ASSERT_TRUE(kept);
  Scene open;
  open.maskAlpha = 0.8f;
  open.back = 500.0f;
  kept->Render(Frame(open));
  kept->Render(Frame(open));
  kept->Invalidate();
  kept->Render(Frame(open));
  EXPECT_TRUE(kept->DrewFromBeneath()) << "the texture is made on a whole frame over a settled table";
  kept->Invalidate();
  open.back = 520.0f;  // the popup above changes: the texture stays
  kept->Render(Frame(open));
  EXPECT_TRUE(kept->DrewFromBeneath());
  Scene closed;
  kept->Render(Frame(closed));
  EXPECT_FALSE(kept->DrewFromBeneath()) << "no mask, nothing kept";
}

// A window whose size changes while a popup is open: the kept texture is
// made again at the new size.
TEST_F(KeptBeneathTest, AWindowResizedUnderAPopupShowsWhatDrawingItAgainShows) {
  // SDL's dummy driver gives windows a plain framebuffer in memory, which
  // is what the software renderer draws a window into.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHints();
  if (started != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  SDL_Window* first = SDL_CreateWindow("kept", 0, 0, 270, 480, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  SDL_Window* second = SDL_CreateWindow("drawn", 0, 0, 270, 480, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  ASSERT_TRUE(first && second) << SDL_GetError();
  {
    auto kept = SdlRenderer::ForWindow(assets, first, false);
    auto drawn = SdlRenderer::ForWindow(assets, second, false);
    ASSERT_TRUE(kept && drawn);
    const PixelSize start = kept->OutputSize();
    PlayAndCompare(*kept, *drawn, [&](int frame) {
      if (frame != 19) return;
      for (SDL_Window* window : {first, second}) SDL_SetWindowSize(window, 360, 400);
      SDL_PumpEvents();
    });
    EXPECT_NE(kept->OutputSize(), start) << "the window did not change size";
  }
  SDL_DestroyWindow(first);
  SDL_DestroyWindow(second);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHints();
}

}  // namespace
}  // namespace engine
