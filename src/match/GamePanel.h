#pragma once
// The match table's screen: the board with its pieces and shot input, the
// player's placement slider under the board (the opponent has none), the
// two side panels with their names, the stake pot, the notice, the tip and
// the win effect. It plays the opponent's shots ("AISwing") on the top
// handle through AISwingPlayback.
//
// Listens from Awake to destruction to the HUD events, returned pieces
// among them (GamePanelBase), and to "AISwing", "GamePlay" and "GameOver".

#include <functional>

#include "core/EventArgs.h"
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

class GamePanel : public GamePanelBase {
 public:
  static constexpr float kUnit = table_screen::kUnit;
  static constexpr float kBoardY = table_screen::kBoardY;
  static constexpr float kSliderY = -610.0f;
  // The top bar in Freestyle: the stake pot left of centre, the points legend right.
  static constexpr float kRewardFreestyleX = -150.0f;
  static constexpr float kScoreRuleX = 290.0f;

  // Builds the whole table under `canvas` and returns the panel.
  static GamePanel& Build(engine::Node& canvas);

  // --- parts
  ShotInput* shot = nullptr;
  engine::Slider* slider = nullptr;
  engine::Text* rewardText = nullptr;  // the stake pot
  engine::Text* playerName = nullptr;
  engine::Node* winEffect = nullptr;

  // The standard layout, the strikers of both sides (the first mover's is
  // the one to strike), fresh side panels with the puck designs.
  void Init(engine::Vector3 cuePos, bool playerFirst);
  // The first turn's handle entrance and the opening texts.
  void Openning(RoleType type, std::function<void()> callback);

  // --- event handlers
  void OnAISwing(EventArgs request);
  void OnGamePlay();
  void OnGameOver(bool win);
  void OnSendMsg(RoleType role, std::string msg) override;

  // Hides the side panels, the pot, the notice, the tip, the slider and the
  // buttons over the board for the result screen, whose clear backdrop
  // would let them show through; only the board stays behind it. A rematch
  // builds the table afresh, so nothing brings them back.
  void HideHud();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
