#pragma once
// The layout text of the test tools and carrom-sim: for each piece
// "type;x;y;z" (type as its number, positions board-local), joined by ";".
// "0;0;0;0;2;0;0.5824;0" is the queen in the centre and a white puck above it.
//
// The text comes from outside (the clipboard, a preference entry, a command
// line), so the parser checks every group and names the first bad one.

#include <string>
#include <string_view>
#include <vector>

#include "game/Ball.h"
#include "game/BallConfig.h"

struct LayoutParseResult {
  std::vector<BallConfig> configs;
  std::string error;  // empty when the text was good
  bool Ok() const { return error.empty(); }
};

std::string FormatLayout(const std::vector<BallConfig>& configs);
// The pieces at their board-local positions, in list order.
std::string FormatLayout(const std::vector<Ball*>& balls);

// Accepts an empty text (no pieces) and a trailing ";". Rejects a group
// that is incomplete, has a field that is no number, a type other than
// Queen (0), Black (1) or White (2), a position outside the pieces' field
// or off the board's surface, a piece beyond what one board holds (one
// queen, nine black, nine white), or a piece overlapping an earlier one.
// Every caller that loads a layout (the test tools, carrom-sim) goes
// through here, so none of them can build a board that cannot be.
LayoutParseResult ParseLayout(std::string_view text);
