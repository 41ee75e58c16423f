#include "game/hud/TableScreenBuild.h"

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Slider.h"
#include "game/table/TableBoard.h"

namespace table_screen {

namespace {

constexpr engine::Vector2 kSliderSize{900.0f, 120.0f};

}  // namespace

TableBoard& AddBoard(engine::Node& canvas) {
  TableBoard& board = TableBoard::Create(canvas);
  engine::Node& node = board.GetNode();
  node.SetLocalScale(1000.0f / TableBoard::kPicturePixels);
  node.SetLocalPosition({0, kBoardY * kUnit});
  board.BoardImage().SetRaycastTarget(false);
  return board;
}

engine::Slider& AddStrikerSlider(engine::Node& canvas, const std::string& name, float y,
                                 const std::string& trackPicture, const std::string& strikerPicture) {
  engine::Node& background = canvas.AddChild(name + "Bg");
  background.SetLocalPosition({0, y});
  background.SetSize(kSliderSize);
  background.AddComponent<engine::Image>(trackPicture).SetRaycastTarget(false);

  engine::Node& node = canvas.AddChild(name);
  node.SetLocalPosition({0, y});
  node.SetSize(kSliderSize);
  // The track catches the pointer along its whole length.
  node.AddComponent<engine::Image>().SetColor(engine::Color{1, 1, 1, 0});
  engine::Node& handle = node.AddChild("Handle");
  handle.SetSize({104, 104});
  handle.AddComponent<engine::Image>(strikerPicture).SetRaycastTarget(false);
  auto& slider = node.AddComponent<engine::Slider>();
  slider.SetRange(0.0f, 1.0f);
  slider.SetHandleNode(&handle);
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

}  // namespace table_screen
