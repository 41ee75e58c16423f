/*
 * Places the striker for a queen shot as near the middle of the free baseline range as the shadows
 * allow.
 */
#include "ai/combo/QueenPath.h"

#include <cmath>

namespace AILogic {

void QueenPath::SetSwingPos() {
  if (swing.lines.empty()) return;
  const float middle = (swing.Left() + swing.Right()) / 2.0f;
  for (const Line& line : swing.lines) {
    if (line.x1 < middle && middle < line.x2) {
      GoalPath::SetSwingPos(middle);
      return;
    }
  }
  float nearest = swing.lines.front().x1;
  for (const Line& line : swing.lines) {
    for (const float end : {line.x1, line.x2}) {
      // On a tie the earlier end stays: stretches -2 to -1 and 1 to 2 give -1.
      if (std::fabs(end - middle) < std::fabs(nearest - middle)) nearest = end;
    }
  }
  GoalPath::SetSwingPos(nearest);
}

}  // namespace AILogic
