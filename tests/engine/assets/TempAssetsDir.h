#pragma once
// A throw-away assets folder for tests, filled with small generated files,
// and a log catcher. Shared by the assets, render and audio tests.

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine::testing {

// The bytes of a 16-bit mono PCM WAV file holding these samples.
inline std::string MonoWav16(const std::vector<std::int16_t>& samples, int rate) {
  std::string data;
  for (const std::int16_t v : samples) {
    data.push_back(static_cast<char>(v & 0xFF));
    data.push_back(static_cast<char>((v >> 8) & 0xFF));
  }
  auto u32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  };
  auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  const auto rateBytes = static_cast<std::uint32_t>(rate);
  return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
         u32(rateBytes) + u32(rateBytes * 2) + u16(2) + u16(16) + "data" + u32(static_cast<std::uint32_t>(data.size())) +
         data;
}

class TempAssetsDir {
 public:
  TempAssetsDir() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("carrom_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
  }
  ~TempAssetsDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempAssetsDir(const TempAssetsDir&) = delete;
  TempAssetsDir& operator=(const TempAssetsDir&) = delete;

  std::string Root() const { return root_.string(); }

  std::string Write(const std::string& relative, const std::string& content) const {
    auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
  }

  // A square SVG filled with one colour, with an optional 1-unit band of a
  // second colour along its left edge (to see flips and crops).
  std::string WriteSvg(const std::string& relative, const std::string& fill, const std::string& band = "",
                       const std::string& sizeAttributes = "viewBox=\"0 0 100 100\"") const {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + sizeAttributes + ">\n"
                      "  <rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"" + fill + "\"/>\n";
    if (!band.empty()) svg += "  <rect x=\"0\" y=\"0\" width=\"20\" height=\"100\" fill=\"" + band + "\"/>\n";
    return Write(relative, svg + "</svg>\n");
  }

  // A 16-bit mono WAV of a sine tone.
  std::string WriteWav(const std::string& relative, double seconds, int rate = 22050) const {
    int samples = static_cast<int>(seconds * rate);
    std::vector<std::int16_t> tone(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i)
      tone[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate));
    return Write(relative, MonoWav16(tone, rate));
  }

 private:
  std::filesystem::path root_;
};

// Collects log lines while alive.
class LogCatcher {
 public:
  LogCatcher() {
    previous_ = SetLogSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~LogCatcher() { SetLogSink(previous_); }
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;

  std::size_t CountContaining(const std::string& part) const {
    std::size_t n = 0;
    for (const auto& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

// The ARGB value of one pixel of an ARGB8888 surface.
inline std::uint32_t PixelAt(SDL_Surface* surface, int x, int y) {
  auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<std::uint32_t*>(row)[x];
}

}  // namespace engine::testing
