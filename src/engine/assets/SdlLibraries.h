#pragma once
// SDL_image and SDL_ttf keep global state that must be started before use
// and stopped after the last font closes. Each holder of one of these
// guards keeps its library started; the libraries count the nesting.

namespace engine {

class TtfLibrary {
 public:
  TtfLibrary();
  ~TtfLibrary();
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
};

class ImageLibrary {
 public:
  ImageLibrary();
  ~ImageLibrary();
  ImageLibrary(const ImageLibrary&) = delete;
  ImageLibrary& operator=(const ImageLibrary&) = delete;
};

}  // namespace engine
