#include "engine/assets/SdlLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/base/Log.h"

namespace engine {

TtfLibrary::TtfLibrary() {
  ok_ = TTF_Init() == 0;
  if (!ok_) LogError(std::string("Fonts are unavailable: TTF_Init failed: ") + TTF_GetError());
}

TtfLibrary::~TtfLibrary() {
  if (ok_) TTF_Quit();
}

ImageLibrary::ImageLibrary() {
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    LogWarning(std::string("PNG support did not start: ") + IMG_GetError());
  }
}

// IMG_Quit is not reference counted; stopping it while another holder still
// loads pictures would break that holder, and its only cost is a little
// memory until exit.
ImageLibrary::~ImageLibrary() = default;

}  // namespace engine
