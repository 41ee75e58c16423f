#pragma once
// The display of a Legend striker: the striker's picture over a turning ring
// of gold rays and a breathing glow, with a sparkle that winks on its rim.
// The striker itself moves in a way that suits its name: storms and
// whirlpools turn, thunder flashes, the others rock or breathe.

#include <string>

namespace engine {
class Node;
}

enum class LegendMotion { Spin, Flash, Sway, Pulse };

// The motion for a striker name; `position` (its place among the Legend
// strikers) alternates the calmer ones so neighbours differ.
LegendMotion LegendMotionFor(const std::string& strikerName, int position);

// Builds the display under `parent` and starts its loops; returns its root.
engine::Node& BuildLegendStrikerDisplay(engine::Node& parent, const std::string& strikerName, LegendMotion motion);
