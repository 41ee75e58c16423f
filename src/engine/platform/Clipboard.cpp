/*
 * Reads and writes text through SDL while its video subsystem is up, and through a string inside
 * the object otherwise. The choice is made afresh on each call, so text buffered before video
 * starts is not carried over to SDL.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"

namespace engine {
namespace {

bool VideoIsUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

std::unique_ptr<Clipboard>& Instance() {
  static std::unique_ptr<Clipboard> instance = [] {
    RegisterProcessReset("engine.clipboard", [] { Instance() = std::make_unique<DesktopClipboard>(); });
    return std::make_unique<DesktopClipboard>();
  }();
  return instance;
}

}  // namespace

std::string DesktopClipboard::GetText() {
  if (!VideoIsUp()) return buffer_;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string result(text);
  // SDL hands over an allocated string, which has to go back through SDL_free once copied.
  SDL_free(text);
  return result;
}

bool DesktopClipboard::SetText(const std::string& text) {
  if (!VideoIsUp()) {
    buffer_ = text;
    return true;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    LogWarning(std::string("clipboard: could not set text: ") + SDL_GetError());
    return false;
  }
  return true;
}

Clipboard& DeviceClipboard() { return *Instance(); }

Clipboard& SetDeviceClipboard(std::unique_ptr<Clipboard> clipboard) {
  // The previous object is destroyed here, so references obtained earlier must not be used
  // afterwards.
  Instance() = clipboard ? std::move(clipboard) : std::make_unique<DesktopClipboard>();
  return *Instance();
}

}  // namespace engine
