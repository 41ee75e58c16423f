#pragma once
// What the support mail says about the machine: the operating system, the
// device model and the size of the game's screen in pixels.

#include <functional>
#include <string>

namespace engine {

// "Linux 6.1.0-18-amd64 #1 SMP ... x86_64" (uname), or "Unknown".
std::string OperatingSystemDescription();
// The machine's product name (/sys/class/dmi/id/product_name), else "Desktop".
std::string DeviceModel();

struct ScreenSize {
  int width = 0;
  int height = 0;
};
// The game's drawing area in pixels, as the app reports it (0 × 0 before).
ScreenSize ScreenPixels();
// The app installs where the size comes from (its window or its off-screen
// canvas); an empty source forgets it.
void SetScreenPixelsSource(std::function<ScreenSize()> source);

}  // namespace engine
