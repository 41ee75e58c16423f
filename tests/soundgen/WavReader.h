/*
 * Loads a file whole into a string, then walks its RIFF chunks until the sample data is reached.
 * Bad input is reported as an empty optional, and a file that cannot be opened ends the same way,
 * because it reads as an empty string.
 */
#pragma once
// Reads back the 16-bit PCM WAV files the generator writes, independently
// of its encoder, so a fault in either shows up as a mismatch.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace soundgen::testing {

struct PcmClip {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;  // interleaved

  // Samples count each channel separately: 88200 of them in stereo at 44100 Hz last 1 second.
  double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

inline std::optional<PcmClip> ParseWav(const std::string& bytes) {
  // WAV numbers are little-endian. Without the unsigned char casts, bytes from 0x80 up could
  // sign-extend and spoil the higher bits.
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
  };
  auto u16 = [&](std::size_t at) { return u32(at) & 0xFFFF; };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  // The RIFF size leaves out its own 8-byte header, so a 1044-byte file must state 1036; truncated
  // files and trailing bytes are refused.
  if (u32(4) != bytes.size() - 8) return std::nullopt;
  PcmClip clip;
  bool formatSeen = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = u32(at + 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) return std::nullopt;
    if (id == "fmt ") {
      if (size < 16 || u16(body) != 1 || u16(body + 14) != 16) return std::nullopt;  // PCM, 16 bits
      clip.channels = static_cast<int>(u16(body + 2));
      clip.sampleRate = static_cast<int>(u32(body + 4));
      formatSeen = true;
    } else if (id == "data") {
      // The format must come before the data, and an odd size cannot hold whole 16-bit samples.
      if (!formatSeen || size % 2 != 0) return std::nullopt;
      for (std::size_t i = 0; i < size; i += 2) clip.samples.push_back(static_cast<std::int16_t>(u16(body + i)));
      return clip;
    }
    // Chunks are padded to an even length: a size of 5 advances 6 bytes.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace soundgen::testing
