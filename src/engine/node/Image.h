#pragma once
// A picture (or a plain colour quad when the path is empty) filling its
// node's rectangle, tinted by its colour.

#include <optional>
#include <string>

#include "engine/node/Graphic.h"

namespace engine {

// Answers the natural size of a picture for preserve-aspect and
// SetNativeSize; the assets layer installs one.
class ImageSizeSource {
 public:
  virtual ~ImageSizeSource() = default;
  virtual std::optional<Vector2> NativeSize(const std::string& path) = 0;
};
// nullptr: no sizes known (pictures then fill their rectangle).
void SetImageSizeSource(ImageSizeSource* source);
ImageSizeSource* CurrentImageSizeSource();

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  // Fit the picture inside the rectangle keeping its proportions.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  // Resizes the node to the picture's natural size; false when unknown.
  bool SetNativeSize();

  FillMethod Fill() const { return fill_; }
  void SetFill(FillMethod method) { fill_ = method; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  bool FillFromEnd() const { return fillFromEnd_; }
  void SetFillFromEnd(bool fromEnd) { fillFromEnd_ = fromEnd; }
  void SetFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
  }

  void AppendDrawCommands(const DrawContext& context, DrawList& list) const override;

 private:
  std::string path_;
  bool preserveAspect_ = false;
  FillMethod fill_ = FillMethod::None;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool fillFromEnd_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
