#pragma once
// RIFF WAVE encoding of 16-bit PCM mono clips, the plainest form every
// decoder (SDL's included) reads.

#include <cstdint>
#include <span>
#include <string>

namespace soundgen {

std::string EncodeWav(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace soundgen
