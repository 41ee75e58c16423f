#pragma once
// The pieces both table screens (the match and practice) are built from,
// in the same places: the board, a striker slider, the settings button, and
// the rows they sit on.

#include <string>

#include "engine/base/Vector.h"

namespace engine {
class Button;
class Node;
class Slider;
}  // namespace engine
class TableBoard;

namespace table_screen {

inline constexpr float kUnit = 1000.0f / 12.0f;  // layout units per board unit
inline constexpr float kBoardY = -0.5f;          // board centre, board units below the canvas centre
inline constexpr float kTopBarY = 860.0f;
inline constexpr float kTopPanelY = 700.0f;
inline constexpr float kBottomPanelY = -790.0f;
// The tip toast, between the central notice and the top baseline, where
// no striker passes: the one entering the top baseline (halo down to 2.98
// board units up) would cover a tip placed any higher, and the notice
// (288 high at the board centre) ends just below.
inline constexpr float kTipY = 152.0f;

// The board, drawn 1000 wide (its picture is 1200 px for 12 board units) at
// kBoardY; its picture lets the pointer through to the pieces.
TableBoard& AddBoard(engine::Node& canvas);
// A slider at height y: the track picture under a pointer-catching track
// node `name` (the picture's node is `name` + "Bg"), with the striker
// picture as its handle, centred.
engine::Slider& AddStrikerSlider(engine::Node& canvas, const std::string& name, float y,
                                 const std::string& trackPicture, const std::string& strikerPicture);
// The settings button at the left of the top bar.
engine::Button& AddSettingButton(engine::Node& canvas);
// Freestyle's points legend "ScoreRule" in the top bar at x: black 10,
// white 20, red 50 (the red's picture "ScoreRule/Red" is where a queen
// taken back in Freestyle flies in from). Hidden in the other rule sets.
engine::Node& AddScoreRule(engine::Node& canvas, float x);

}  // namespace table_screen
