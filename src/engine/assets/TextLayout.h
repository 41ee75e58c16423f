#pragma once
// Breaks text into lines for a given width. Independent of fonts: the caller
// supplies how wide a piece of text is, so wrapping behaves the same for
// measuring and for drawing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using TextWidth = std::function<int(std::string_view)>;

// Lines of `text`: split at '\n', and with wrapWidth > 0 wrapped greedily at
// spaces; a word wider than a line is broken between clusters. Spaces at a
// wrap point are dropped.
std::vector<std::string> WrapLines(std::string_view text, int wrapWidth, const TextWidth& width);

}  // namespace engine
