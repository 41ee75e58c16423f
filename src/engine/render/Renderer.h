#pragma once
// Draws the node tree's DrawList each frame. Implementations: SdlRenderer
// (a window, or an off-screen surface for --headless) and NullRenderer
// (tests and benchmarks).

#include <string>

#include "engine/node/DrawList.h"
#include "engine/render/Viewport.h"

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws one frame: clears, paints the commands in order, shows it. A
  // renderer may draw again only what changed since the last frame.
  virtual void Render(const DrawList& list) = 0;
  // Writes the last frame as a PNG at the output resolution; false (logged)
  // when there is no frame to write or the file cannot be written.
  virtual bool Screenshot(const std::string& pngPath) = 0;
  virtual PixelSize OutputSize() const = 0;
  // Whatever the last frame left on the output is lost (a window uncovered
  // or resized): the next frame is drawn whole.
  virtual void Invalidate() {}

  // Where the canvas lands on the output (for turning pointer positions
  // into canvas units).
  Viewport CanvasViewport() const {
    PixelSize size = OutputSize();
    return Viewport::Fit(size.width, size.height);
  }
};

}  // namespace engine
