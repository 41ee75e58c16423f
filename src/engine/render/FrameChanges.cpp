/*
 * Compares two frames command by command and reduces the differences to a short list of pixel
 * rectangles. Each difference adds its old and new place, near rectangles are then merged, and the
 * cheapest pairs are merged until the limit is met. Merging only ever enlarges the covered area,
 * so no changed pixel is lost.
 */
#include "engine/render/FrameChanges.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Areas closer than this are drawn as one: a patch costs a pass over the
// commands, a few pixels between two patches cost nearly nothing.
constexpr int kJoinGap = 16;

bool Near(const PixelRect& a, const PixelRect& b) {
  PixelRect grown{a.x - kJoinGap, a.y - kJoinGap, a.w + 2 * kJoinGap, a.h + 2 * kJoinGap};
  // Only a gap below kJoinGap counts: areas 15 pixels apart are joined, areas 16 apart are not.
  return Intersects(grown, b);
}

void JoinNear(std::vector<PixelRect>& areas) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (Near(areas[i], areas[j])) {
          areas[i] = Union(areas[i], areas[j]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          // The search starts over after a join, because the larger area may now reach one it was
          // already compared with. Each join removes an area, so the loop ends.
          joined = true;
          break;
        }
      }
    }
  }
}

// Joins the two areas whose union adds the fewest pixels.
void JoinCheapest(std::vector<PixelRect>& areas) {
  // Needs at least two areas, which the caller's loop condition guarantees.
  std::size_t bestI = 0, bestJ = 1;
  long long bestCost = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      // Two 10 by 10 squares side by side cost 0, but touching only at a corner they cost 400 -
      // 200 = 200. Overlapping areas can cost less than zero.
      long long cost = Union(areas[i], areas[j]).Area() - areas[i].Area() - areas[j].Area();
      if (cost < bestCost) {
        bestCost = cost;
        bestI = i;
        bestJ = j;
      }
    }
  }
  areas[bestI] = Union(areas[bestI], areas[bestJ]);
  // bestJ is always above bestI, so erasing it does not move the joined area.
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
}

}  // namespace

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle still has a position, which would otherwise stretch the union towards it.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

std::vector<PixelRect> ChangedAreas(const std::vector<DrawCommand>& beforeCommands,
                                    const std::vector<PixelRect>& before,
                                    const std::vector<DrawCommand>& afterCommands,
                                    const std::vector<PixelRect>& after, std::size_t mostAreas) {
  std::vector<PixelRect> areas;
  auto add = [&areas](const PixelRect& r) {
    if (!r.Empty()) areas.push_back(r);
  };
  const std::size_t count = std::max(beforeCommands.size(), afterCommands.size());
  for (std::size_t i = 0; i < count; ++i) {
    bool inBoth = i < beforeCommands.size() && i < afterCommands.size();
    // Equal commands can still land elsewhere, so the places are compared too. Each place list
    // must be as long as its command list.
    if (inBoth && beforeCommands[i] == afterCommands[i] && before[i] == after[i]) continue;
    if (i < beforeCommands.size()) add(before[i]);
    if (i < afterCommands.size()) add(after[i]);
  }
  JoinNear(areas);
  while (areas.size() > std::max<std::size_t>(mostAreas, 1)) JoinCheapest(areas);
  return areas;
}

}  // namespace engine
