#pragma once
// What changed on the output from one frame to the next, as a few
// rectangles of pixels to draw again. A table where only the countdown ring
// and a halo move redraws those two patches, not the whole screen; a frame
// identical to the last draws nothing at all.
//
// Commands are compared in painting order: command i of the new frame
// against command i of the last. Where they differ, both where the old one
// lay and where the new one lies are drawn again.

#include <cstddef>
#include <vector>

#include "engine/node/DrawList.h"

namespace engine {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool Empty() const { return w <= 0 || h <= 0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
  bool operator==(const PixelRect&) const = default;
};

PixelRect Union(const PixelRect& a, const PixelRect& b);
PixelRect Intersection(const PixelRect& a, const PixelRect& b);
inline bool Intersects(const PixelRect& a, const PixelRect& b) { return !Intersection(a, b).Empty(); }

// The areas to draw again; `before` and `after` hold each command's place on
// the output (empty when it lands nowhere). Areas that touch or nearly touch
// are joined, and at most `mostAreas` remain.
std::vector<PixelRect> ChangedAreas(const std::vector<DrawCommand>& beforeCommands,
                                    const std::vector<PixelRect>& before,
                                    const std::vector<DrawCommand>& afterCommands,
                                    const std::vector<PixelRect>& after, std::size_t mostAreas = 6);

}  // namespace engine
