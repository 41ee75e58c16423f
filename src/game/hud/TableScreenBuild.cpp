/*
 * Assembles the shared pieces of a table screen from nodes, pictures and controls, and returns a
 * reference to each for the caller to wire up. The functions keep no state and do not depend on
 * each other, but their node names matter, since callers find the track picture and the legend by
 * name.
 */
#include "game/hud/TableScreenBuild.h"

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "game/hud/HudBuild.h"
#include "game/table/TableBoard.h"

namespace table_screen {

namespace {

constexpr engine::Vector2 kSliderSize{900.0f, 120.0f};
constexpr float kSliderKnob = 104.0f;

}  // namespace

TableBoard& AddBoard(engine::Node& canvas) {
  TableBoard& board = TableBoard::Create(canvas);
  engine::Node& node = board.GetNode();
  // With a 1200 px picture the scale is about 0.83, which makes one board unit kUnit, about 83.3
  // layout units, on the canvas.
  node.SetLocalScale(1000.0f / TableBoard::kPicturePixels);
  node.SetLocalPosition({0, kBoardY * kUnit});
  board.BoardImage().SetRaycastTarget(false);
  return board;
}

engine::Slider& AddStrikerSlider(engine::Node& canvas, const std::string& name, float y,
                                 const std::string& trackPicture, const std::string& strikerPicture) {
  // The track picture is a sibling of the slider and not its child, so hiding the slider node
  // alone would leave the track on screen; both have to be switched together.
  engine::Node& background = canvas.AddChild(name + "Bg");
  background.SetLocalPosition({0, y});
  background.SetSize(kSliderSize);
  background.AddComponent<engine::Image>(trackPicture).SetRaycastTarget(false);

  // This node is 900 - 104 = 796 wide, so the knob's centre moves 398 to either side. Half a knob
  // more, 52, brings its rim to 450, exactly the track's end.
  engine::Node& node = canvas.AddChild(name);
  node.SetLocalPosition({0, y});
  // The knob's centre travels a knob's width less than the track, so at
  // either end it stays whole on the track.
  node.SetSize({kSliderSize.x - kSliderKnob, kSliderSize.y});
  // The knob's whole travel catches the pointer.
  node.AddComponent<engine::Image>().SetColor(engine::Color{1, 1, 1, 0});
  engine::Node& handle = node.AddChild("Handle");
  handle.SetSize({kSliderKnob, kSliderKnob});
  handle.AddComponent<engine::Image>(strikerPicture).SetRaycastTarget(false);
  auto& slider = node.AddComponent<engine::Slider>();
  slider.SetRange(0.0f, 1.0f);
  slider.SetHandleNode(&handle);
  // Sets the middle without raising a change event, so building the slider does not look like a
  // player's move.
  slider.SetValueWithoutNotify(0.5f);
  return slider;
}

engine::Button& AddSettingButton(engine::Node& canvas) {
  engine::Node& settings = canvas.AddChild("SettingButton");
  settings.SetLocalPosition({-460, kTopBarY});
  settings.SetSize({110, 110});
  settings.AddComponent<engine::Image>("Sprites/Table/SettingButton");
  return settings.AddComponent<engine::Button>();
}

engine::Node& AddScoreRule(engine::Node& canvas, float x) {
  constexpr float kWidth = 460.0f;
  constexpr float kSpacing = 140.0f;
  engine::Node& rule = canvas.AddChild("ScoreRule");
  rule.SetLocalPosition({x, kTopBarY});
  rule.SetSize({kWidth, 100});
  hud_build::AddImage(rule, "Background", "Sprites/Table/ScoreRule", {0, 0}, {kWidth, 100});
  struct Entry {
    const char* name;
    const char* picture;
    int points;
  };
  const Entry entries[] = {{"Black", "Game/Puck/Ebony Classic", 10},
                           {"White", "Game/Puck/Ivory Classic", 20},
                           {"Red", "Game/Puck/Red", 50}};
  // Each entry is a puck and its points, centred in a third of the pill, so
  // the outer ones keep the same margin from the rim.
  float centre = -kSpacing;
  // The centres are -140, 0 and 140. Around each, the puck covers -58 to -2 and the number 2 to
  // 62, which leaves 4 units between them.
  for (const Entry& e : entries) {
    hud_build::AddImage(rule, e.name, e.picture, {centre - 30, 0}, {56, 56});
    engine::Text& points = hud_build::AddText(rule, std::string(e.name) + "Points", std::to_string(e.points),
                                              {centre + 32, 0}, {60, 50}, 36, hud_build::kGold);
    points.SetFont("Bold");
    centre += kSpacing;
  }
  // Starts hidden; the screen switches it on when the rule set is Freestyle.
  rule.SetActive(false);
  return rule;
}

}  // namespace table_screen
