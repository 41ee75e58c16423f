#pragma once
// Line breaking for one paragraph (no '\n'), independent of fonts: the
// caller says how wide a piece of text is, so measuring (layout units) and
// drawing (pixels) break at the same places. Breaks fall at spaces; a word
// wider than a line breaks between clusters, never inside a syllable.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using LineWidth = std::function<float(std::string_view)>;

// Fills each line as far as `limit` allows. Spaces at a break are dropped.
std::vector<std::string> WrapGreedy(std::string_view paragraph, float limit, const LineWidth& width);

// The fewest lines that fit `limit`, broken where the longest of them is
// shortest: "Pot the Red then cover it / with another puck" rather than a
// full first line and one word alone on the second.
std::vector<std::string> WrapBalanced(std::string_view paragraph, float limit, const LineWidth& width);

inline constexpr std::string_view kEllipsis = "\u2026";

// The text as it stands when it fits `limit`; else as EndWithEllipsis.
std::string CutToWidth(std::string_view text, float limit, const LineWidth& width);
// The longest cluster prefix of the text (the whole text if it can be) that
// fits `limit` with an ellipsis after it, to show that more was cut; just
// the ellipsis, or nothing, when even that does not fit.
std::string EndWithEllipsis(std::string_view text, float limit, const LineWidth& width);

// A prefix of `text` that holds everything a box of width × height can show
// at this font size, found without reading further than it returns: no
// code point advances less than 0.15 of the size (the narrowest glyphs of
// our faces take about 0.27) and no line is shorter than 0.9 of it. What lies beyond can never be seen, so it need not be
// shaped. A box side of 0 or less leaves that direction unbounded.
std::string_view ShowablePrefix(std::string_view text, float size, float width, float height);

}  // namespace engine
