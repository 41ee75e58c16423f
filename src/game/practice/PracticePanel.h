#pragma once
// The practice table's screen: the board with its pieces and shot input,
// a placement slider for each side (the bottom one under the board, the top
// one above it), the two side panels, the notice and the tip. Only the
// slider of the side to move is shown.
//
// Listens from Awake to destruction to the table's HUD events, returned
// pieces among them (through GamePanelBase).

#include <string>

#include "core/GameTypes.h"
#include "engine/base/Vector.h"
#include "game/hud/GamePanelBase.h"
#include "game/hud/TableScreenBuild.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine
class ShotInput;
class TableBoard;

class PracticePanel : public GamePanelBase {
 public:
  static constexpr float kUnit = table_screen::kUnit;
  static constexpr float kBoardY = table_screen::kBoardY;
  static constexpr float kBottomSliderY = -610.0f;
  static constexpr float kTopSliderY = 530.0f;

  // Builds the whole table under `canvas` (the board, sliders, panels,
  // notice, tip, settings button) and returns the panel.
  static PracticePanel& Build(engine::Node& canvas);

  // --- parts
  ShotInput* shot = nullptr;
  engine::Slider* topSlider = nullptr;
  engine::Slider* bottomSlider = nullptr;
  engine::Node* topSliderBg = nullptr;
  engine::Node* bottomSliderBg = nullptr;
  engine::Text* playerScore = nullptr;
  engine::Text* oppenontScore = nullptr;

  // The bottom side is the player with the equipment selected for the
  // table: striker, halo, puck set and board. The top side (a second person
  // at the same device) plays the striker and halo of the last opponent
  // (the scene sets `aiStrikerIndex` and `aiHaloIndex`), the classic puck
  // design that is not the player's, and shoots with the player's force.
  int aiHaloIndex = 0;
  // The classic design the top side's pucks show beside `playerPuck`.
  static int TopPuckDesign(int playerPuck);

  // The standard layout of the mode, both strikers, fresh side panels.
  void Init(engine::Vector3 cuePos);
  // The side to move gets its slider and baseline.
  void ChangeTurn(RoleType type);
  RoleType SideToMove() const { return sideToMove_; }

  void OnSendMsg(RoleType role, std::string msg) override;

 protected:
  void Start() override;

 private:
  RoleType sideToMove_ = RoleType::Player;
};
