/*
 * Builds the tutorial's node tree under one canvas and then wires it to a GuideManager. The board
 * and its shot input come first, because the manager later takes its cue and aim from that input.
 * The slider, fingers, glow and texts follow, and the manager receives their addresses. Only then
 * are the shot input and the slider's events routed to the manager, so no event can reach it
 * before its fields are filled.
 */
#include "ui/GuideScene.h"

#include <string>

#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "game/GameLogic.h"
#include "game/guide/GuideManager.h"
#include "game/hud/HudBuild.h"
#include "game/hud/TableScreenBuild.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/shot/SliderPressRelay.h"
#include "game/shot/VirtualCue.h"
#include "game/table/TableBoard.h"
#include "ui/AppServices.h"
#include "ui/TableScene.h"
#include "ui/popup/PopupManager.h"
#include "ui/scene/SceneManager.h"

using engine::Node;
using engine::Vector2;
using hud_build::AddImage;

namespace {

constexpr float kSliderY = -610.0f;
constexpr float kSliderEndX = 398.0f;  // the grip's centre at either end of its travel
constexpr float kPlateY = 700.0f;
constexpr float kUnit = table_screen::kUnit;

// Looks the manager up at call time and does nothing when there is none.
void ShowPopup(PopupType kind) {
  if (PopupManager* popups = PopupManager::Instance()) popups->Show(kind);
}

}  // namespace

void Guide::BuildScene(Node& root) {
  Node& canvas = table_scene::CreateCanvas(root);
  // One path serves the slider, both end pictures and the grip's copy, so they show the same
  // striker.
  const std::string striker = "Game/Striker/" + GameData::GetName(2, GameData::StrikerIndex());
  AddImage(canvas, "Background", TableBoard::BoardPicture("BG"), {0, 0}, {1200, 2140});

  TableBoard& board = table_screen::AddBoard(canvas);
  board.ShowEquippedBoard();
  ShotInput& shot = board.PieceRoot().AddComponent<ShotInput>();

  // The target pocket's glow lies under the pieces.
  Node& holeLight = board.PieceRoot().AddChild("HoleLight");
  // The glow is tied to pocket 1 of this table; the goal text and the glow must go on meaning the
  // same pocket.
  const engine::Vector3 pocket = ShareClass::HolesPos[1];
  holeLight.SetLocalPosition(pocket.XY());
  holeLight.SetSize({1.7f, 1.7f});
  holeLight.AddComponent<engine::Image>("Sprites/Guide/HoleLight").SetRaycastTarget(false);
  holeLight.SetSiblingIndex(0);

  // The aim demonstration's finger, over the handle and the arrow.
  Node& aimFinger = board.PieceRoot().AddChild("AimFinger");
  aimFinger.SetSize({1.2f, 1.4f});
  aimFinger.SetSortingOrder(4);
  aimFinger.AddComponent<engine::Image>("Sprites/Guide/Finger").SetRaycastTarget(false);

  // The slider, with the striker at both ends of its track.
  engine::Slider& slider =
      table_screen::AddStrikerSlider(canvas, "Slider", kSliderY, TableBoard::BoardPicture("Slider"), striker);
  // Found by name and dereferenced at once, as is "Handle" below: AddStrikerSlider has to run
  // first, and both names must match the ones it gives.
  Node& track = *canvas.Find("SliderBg");
  engine::Image& left = AddImage(track, "Left", striker, {-kSliderEndX, 0}, {84, 84});
  engine::Image& right = AddImage(track, "Right", striker, {kSliderEndX, 0}, {84, 84});
  // Alpha 0.45 leaves both end pictures translucent, at x = -398 and 398 on the track.
  left.SetColor(engine::Color{1, 1, 1, 0.45f});
  right.SetColor(engine::Color{1, 1, 1, 0.45f});
  Node& grip = *slider.GetNode().Find("Handle");
  // A child of the grip, so the glow and the striker picture travel with it along the track.
  Node& guideStriker = grip.AddChild("GuideStriker");
  guideStriker.SetSize({190, 190});
  AddImage(guideStriker, "Glow", "Sprites/Guide/GripGlow", {0, 0}, {190, 190});
  AddImage(guideStriker, "Striker", striker, {0, 0}, {116, 116});
  guideStriker.SetSiblingIndex(0);  // behind the grip's own picture
  Node& sliderFinger = grip.AddChild("Finger");
  // Also a child of the grip: the finger keeps its offset of 38 across and -74 in y wherever the
  // slider stands.
  sliderFinger.SetLocalPosition({38, -74});
  sliderFinger.SetSize({130, 152});
  sliderFinger.AddComponent<engine::Image>("Sprites/Guide/Finger").SetRaycastTarget(false);

  // The instruction plate above the board, and the goal below it, on the
  // dark floor where it reads clearly (over the board's star and circles
  // it did not).
  Node& plate = canvas.AddChild("TipPlate");
  plate.SetLocalPosition({0, kPlateY});
  plate.SetSize({980, 230});
  plate.AddComponent<engine::Image>("Sprites/Guide/TipPlate").SetRaycastTarget(false);
  engine::Text& topTip = hud_build::AddText(plate, "TopTip", "", {0, 0}, {860, 180}, 46, hud_build::kCream);
  topTip.SetFont("Bold");
  topTip.SetWrap(true);
  topTip.SetFit(true);
  // The text was created empty; the binding fills it in and follows the language.
  app_services::BindText(topTip, "Learn the shot in two steps");
  // kBoardY is multiplied by kUnit before 720 is taken off, so the goal text moves along if the
  // board's position constant changes.
  engine::Text& midTip = hud_build::AddText(canvas, "MidTip", "", {0, table_screen::kBoardY * kUnit - 720.0f},
                                            {940, 140}, 50, hud_build::kGold);
  midTip.SetFont("Bold");
  midTip.SetOutline(hud_build::kInk);
  midTip.SetWrap(true);
  midTip.SetFit(true);
  app_services::BindText(midTip, "Pocket the black puck in the glowing pocket");

  PopupManager::Create(canvas);

  GuideManager& manager = canvas.AddChild("GuideManager").AddComponent<GuideManager>();
  manager.board = &board;
  // The cue and the aim are read here, so ShotInput must have them ready by the time it has been
  // added to the piece root.
  manager.vCue = shot.playerVCue;
  manager.aim = shot.aim;
  manager.slider = &slider;
  manager.sliderBg = &track;
  manager.left = &left;
  manager.right = &right;
  manager.guideStriker = &guideStriker;
  manager.sliderFinger = &sliderFinger;
  manager.aimFinger = &aimFinger;
  manager.holeLight = &holeLight;
  manager.topTipText = &topTip;
  manager.midTipText = &midTip;
  // Captures nothing: the popup manager is looked up when the guide asks for the popup, not now.
  manager.showStartPopup = [] { ShowPopup(PopupType::GuideStart); };
  manager.showOverPopup = [] { ShowPopup(PopupType::GuideOver); };
  shot.SetController(&manager);

  // The listeners hold the manager by reference, so it must live as long as the slider can fire;
  // both sit under this canvas. Value changes come from the slider itself, press and release
  // through the relay.
  slider.onValueChanged.AddListener([&manager](float value) { manager.OnSliderValueChange(value); });
  SliderPressRelay::Attach(slider, [&manager] { manager.OnSliderDown(); }, [&manager] { manager.OnSliderUp(); });

  // BuildScene is static, so no Guide exists until this line adds one to the finished canvas.
  canvas.AddComponent<Guide>();
}

// Leaves at once, with no confirming popup.
void Guide::OnESCBtnClick() { SceneManager::LoadScene("Home"); }
