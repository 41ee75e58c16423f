/*
 * Builds the opening screen's nodes and animates them while the next scene loads. BuildScene
 * creates the node tree first and adds the component last, as Awake looks the nodes up by the
 * names given there. Start asks for the next scene, then starts two routines: one drives the logo,
 * the pieces and the bar and ends in SceneManager::JumpAsync, the other stores the screen size.
 * The bar follows fixed steps and waits, not the real state of the load.
 */
#include "ui/Splash.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "ui/AppServices.h"
#include "ui/StartUp.h"
#include "ui/scene/SceneManager.h"
#include "core/ShareClass.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
using engine::Vector2;

namespace {

constexpr float kLogoStartY = 300.0f;
constexpr float kLogoEndY = 400.0f;
constexpr float kLogoEndScale = 1.16f;
constexpr float kLogoRise = 1.5f;
constexpr float kBallBobY = -25.0f;
constexpr float kBallBobTime = 0.5f;
constexpr float kBarWidth = 800.0f;
constexpr float kMeasureDelay = 0.2f;

Node& AddImage(Node& parent, const char* name, const char* path, Vector2 position, Vector2 size) {
  Node& n = parent.AddChild(name);
  n.SetLocalPosition(position);
  n.SetSize(size);
  auto& image = n.AddComponent<Image>(path);
  image.SetRaycastTarget(false);
  return n;
}

Text& AddText(Node& parent, const char* name, const std::string& text, Vector2 position, Vector2 size, float fontSize,
              Color color) {
  Node& n = parent.AddChild(name);
  n.SetLocalPosition(position);
  n.SetSize(size);
  auto& t = n.AddComponent<Text>(text);
  t.SetFontSize(fontSize);
  t.SetColor(color);
  t.SetRaycastTarget(false);
  return t;
}

}  // namespace

void Splash::BuildScene(Node& root) {
  Node& canvas = root.AddChild("Canvas");
  canvas.SetSize({1080, 1920});
  Node& splash = canvas.AddChild("Splash");
  splash.SetSize({1080, 1920});
  AddImage(splash, "Background", "Splash/Background", {0, 0}, {1080, 1920});

  Node& logo = AddImage(splash, "Logo", "Splash/Logo", {0, kLogoStartY}, {560, 560});
  (void)logo;
  Text& title = AddText(splash, "Title", "CARROM", {0, -40}, {900, 170}, 150, Color::FromHex(0xFFE2A0));
  title.SetFont("Bold");
  title.SetOutline(Color::FromHex(0x3A1606));
  app_services::BindText(
      AddText(splash, "Tagline", "", {0, -160}, {900, 70}, 48, Color::FromHex(0xF3D9A4, 0.85f)),
      "Flick. Pocket. Win.");

  Node& balls = splash.AddChild("Balls");
  balls.SetLocalPosition({0, -390});
  balls.SetSize({800, 140});
  const char* ballPictures[] = {"Splash/BallWhite", "Splash/BallBlack", "Splash/BallRed", "Splash/BallStriker"};
  // Steps of 170 from -255 give x = -255, -85, 85 and 255, which centres the four pieces in the
  // row. Awake finds them again as Ball0 to Ball3.
  for (int i = 0; i < 4; ++i) {
    std::string name = "Ball" + std::to_string(i);
    AddImage(balls, name.c_str(), ballPictures[i], {-255.0f + 170.0f * static_cast<float>(i), 0}, {110, 110});
  }

  Node& progress = splash.AddChild("Progress");
  progress.SetLocalPosition({0, -640});
  progress.SetSize({840, 56});
  AddImage(progress, "Track", "Splash/BarTrack", {0, 0}, {840, 56});
  Node& fill = AddImage(progress, "Fill", "Splash/BarFill", {0, 0}, {kBarWidth, 32});
  auto* fillImage = fill.GetComponent<Image>();
  fillImage->SetFill(engine::FillMethod::Horizontal);
  fillImage->SetFillAmount(0.0f);
  // The glow rides on the fill's right edge: its parent sits on the bar's left end.
  Node& glowTrack = progress.AddChild("GlowTrack");
  glowTrack.SetLocalPosition({-kBarWidth / 2.0f, 0});
  glowTrack.SetSize({0, 0});
  AddImage(glowTrack, "Glow", "Splash/BarGlow", {0, 0}, {110, 110});
  AddText(progress, "Percent", "0%", {0, -80}, {400, 70}, 46, Color::FromHex(0xFFF1CF));
  app_services::BindText(AddText(splash, "Hint", "", {0, -820}, {900, 60}, 34, Color::FromHex(0xF3D9A4, 0.6f)),
                         "Loading the table...");

  splash.AddComponent<Splash>();
}

void Splash::Awake() {
  Node& splash = GetNode();
  logo_ = splash.Find("Logo");
  for (int i = 0; i < 4; ++i) balls_.push_back(splash.Find("Balls/Ball" + std::to_string(i)));
  fill_ = splash.Find("Progress/Fill")->GetComponent<Image>();
  glow_ = splash.Find("Progress/GlowTrack/Glow");
  percent_ = splash.Find("Progress/Percent")->GetComponent<Text>();

  // The game's start-up has run before the first scene; this covers a
  // splash built on its own (a test, a tool).
  StartUp::Run();
}

void Splash::Start() {
  StartNextSceneLoad();
  StartRoutine(ProgressAnimation(), "Splash.ProgressAnimation");
  StartRoutine(MeasureScreen(), "Splash.MeasureScreen");
}

void Splash::StartNextSceneLoad() {
  // The tutorial on the very first start, the home screen afterwards. The
  // scene is built hidden now and shown when the bar is full.
  const char* next = StartUp::FirstEntry() ? "Guide" : "Home";
  // FirstEntry is settled by now, since Awake has called StartUp::Run. A scene the tree doesn't
  // know is not asked for, so the splash also plays on its own.
  if (GetNode().Tree().HasScene(next)) SceneManager::LoadSceneAsync(next);
}

engine::Routine Splash::MeasureScreen() {
  // After the first frames, once the layout has its final size.
  co_await engine::Wait(kMeasureDelay);
  const Vector2 size = GetNode().Size();
  // A layout without a size yet leaves the stored screen size as it was.
  if (size.x > 0.0f && size.y > 0.0f) ShareClass::screenSize = size;
}

void Splash::ShowProgress(float p) {
  progress_ = std::clamp(p, 0.0f, 1.0f);
  fill_->SetFillAmount(progress_);
  // Counted from the bar's left end: at 0.5 the glow sits at 400, the middle of the 800-wide bar.
  glow_->SetLocalPosition({kBarWidth * progress_, 0});
  // The small addition makes up for float sums that land just under a whole percent: 28.99999
  // would be cut to 28 and shows as 29%.
  percent_->SetText(std::to_string(static_cast<int>(std::floor(100.0f * progress_ + 1e-4f))) + "%");
}

engine::Routine Splash::ProgressAnimation() {
  engine::DOLocalMoveY(*logo_, kLogoEndY, kLogoRise)->SetEase(engine::Ease::OutCubic);
  engine::DOScale(*logo_, kLogoEndScale, kLogoRise)->SetEase(engine::Ease::OutCubic);
  // The pieces start 0.25 s apart, so the row moves like a wave. Their loops have no end of their
  // own and go on while the bar fills.
  for (std::size_t i = 0; i < balls_.size(); ++i) {
    engine::DOLocalMoveY(*balls_[i], kBallBobY, kBallBobTime)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetDelay(0.25f * static_cast<float>(i));
  }
  ShowProgress(0.0f);

  co_await engine::Wait(1.5f);
  float p = 0.0f;
  // About thirty steps of 0.02 take the bar to 60%, where it rests for 0.75 s.
  while (p < 0.6f) {
    p += 0.02f;
    ShowProgress(p);
    co_await engine::Wait(0.02f);
  }
  co_await engine::Wait(0.75f);
  // The rest takes about seven steps of 0.06. The last one overshoots, for example from 0.96 to
  // 1.02, and ShowProgress clamps it to 1.
  while (p < 1.0f) {
    p += 0.06f;
    ShowProgress(p);
    co_await engine::Wait(0.01f);
  }
  ShowProgress(1.0f);
  // Set before the jump, so code run by the scene change already sees Finished as true.
  finished_ = true;

  SceneManager::JumpAsync();
}
