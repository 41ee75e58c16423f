#pragma once
// A renderer that draws nothing and only counts, for tests and benchmarks
// that run the tree without pixels.

#include <cstddef>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(PixelSize output = {1080, 1920}) : output_(output) {}

  void Render(const DrawList& list) override;
  // Always false: there are no pixels to write.
  bool Screenshot(const std::string& pngPath) override;
  PixelSize OutputSize() const override { return output_; }

  std::size_t Frames() const { return frames_; }
  // Commands of the last frame.
  std::size_t Images() const { return images_; }
  std::size_t Texts() const { return texts_; }
  // Of those, the texts drawn with a colour gradient.
  std::size_t GradientTexts() const { return gradientTexts_; }
  std::size_t TotalCommands() const { return totalCommands_; }

 private:
  PixelSize output_;
  std::size_t frames_ = 0;
  std::size_t images_ = 0;
  std::size_t texts_ = 0;
  std::size_t gradientTexts_ = 0;
  std::size_t totalCommands_ = 0;
};

}  // namespace engine
