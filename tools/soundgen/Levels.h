#pragma once
// Levels of a recording of the game's output, for checking that the mix
// never clips: `SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw carrom ...`
// writes what the mixer hands the device, raw interleaved samples, and
// `carrom-soundgen --levels out.raw` reads them back.

#include <string>
#include <vector>

namespace soundgen {

enum class RawFormat { Float32, Signed16 };

struct RecordingLevels {
  double seconds = 0.0;
  double peakDb = -300.0;  // dBFS of the loudest sample (below -300: silence)
  long fullScale = 0;      // samples at or past full scale: clipped
  double loudestAt = 0.0;  // start of the loudest 50 ms, in seconds
  long fullScaleThere = 0; // clipped samples in those 50 ms
};

// Samples in -1..1 (float samples as written; 16-bit ones / 32768).
// Throws std::runtime_error when the file cannot be read.
std::vector<float> ReadRawRecording(const std::string& path, RawFormat format);

RecordingLevels MeasureRecording(const std::vector<float>& samples, int channels, int rate);

// One line: seconds, peak, clipped samples, and the loudest 50 ms.
std::string Describe(const RecordingLevels& levels);

}  // namespace soundgen
