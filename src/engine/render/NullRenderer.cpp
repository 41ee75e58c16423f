/*
 * Counts the commands of each frame by kind in place of drawing them.
 */
#include "engine/render/NullRenderer.h"

#include "engine/base/Log.h"

namespace engine {

void NullRenderer::Render(const DrawList& list) {
  ++frames_;
  // These counts start again each frame, while frames_ and totalCommands_ keep growing.
  images_ = 0;
  texts_ = 0;
  gradientTexts_ = 0;
  for (const auto& command : list.commands) {
    if (std::holds_alternative<DrawImage>(command)) {
      ++images_;
    } else {
      ++texts_;
      // A command that is not an image must be a text, or std::get throws.
      if (std::get<DrawText>(command).gradient) ++gradientTexts_;
    }
  }
  totalCommands_ += list.commands.size();
}

bool NullRenderer::Screenshot(const std::string& pngPath) {
  LogWarning("No screenshot written to " + pngPath + ": the null renderer draws no pixels");
  return false;
}

}  // namespace engine
