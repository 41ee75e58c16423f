/*
 * Loads headerless audio into floats and reduces it to a few level figures. The raw data carries
 * no format, channel count or rate, so the caller supplies them. MeasureRecording makes one pass
 * for the overall peak and a second, window by window, to find where the loudest stretch lies;
 * Describe prints the result.
 */
#include "soundgen/Levels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

// The largest 16-bit sample: anything at or past it was clipped on the way.
constexpr float kFullScale = 32767.0f / 32768.0f;

}  // namespace

std::vector<float> ReadRawRecording(const std::string& path, RawFormat format) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the recording \"" + path + "\"");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples;
  if (format == RawFormat::Float32) {
    // Integer division drops a trailing partial sample, so the copy stays within both buffers.
    samples.resize(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  } else {
    std::vector<std::int16_t> raw(bytes.size() / sizeof(std::int16_t));
    std::memcpy(raw.data(), bytes.data(), raw.size() * sizeof(std::int16_t));
    samples.reserve(raw.size());
    // Dividing by 32768 maps -32768 to -1 and 32767 to exactly kFullScale, so both extremes count
    // as clipped.
    for (std::int16_t v : raw) samples.push_back(static_cast<float>(v) / 32768.0f);
  }
  return samples;
}

RecordingLevels MeasureRecording(const std::vector<float>& samples, int channels, int rate) {
  RecordingLevels levels;
  channels = std::max(1, channels);
  rate = std::max(1, rate);
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  levels.seconds = static_cast<double>(frames) / rate;
  float peak = 0.0f;
  for (float s : samples) {
    const float a = std::fabs(s);
    peak = std::max(peak, a);
    if (a >= kFullScale) ++levels.fullScale;
  }
  // A silent recording skips this, since log10(0) is minus infinity, and keeps the default peak.
  // Float samples past 1 give a positive figure: 2.0 is about +6 dB.
  if (peak > 0.0f) levels.peakDb = 20.0 * std::log10(static_cast<double>(peak));

  // Counted in interleaved samples: 48000 Hz stereo gives 2400 * 2 = 4800, so each window starts
  // on a whole frame.
  const std::size_t window = static_cast<std::size_t>(rate / 20) * static_cast<std::size_t>(channels);
  // Below any real peak, so even a silent first window is taken.
  float loudest = -1.0f;
  for (std::size_t start = 0; start < samples.size(); start += window) {
    const std::size_t end = std::min(samples.size(), start + window);
    float p = 0.0f;
    long clipped = 0;
    for (std::size_t i = start; i < end; ++i) {
      p = std::max(p, std::fabs(samples[i]));
      if (std::fabs(samples[i]) >= kFullScale) ++clipped;
    }
    // Among equally loud windows the one with more clipped samples wins; a full tie keeps the
    // earliest.
    if (p > loudest || (p == loudest && clipped > levels.fullScaleThere)) {
      loudest = p;
      levels.loudestAt = static_cast<double>(start / static_cast<std::size_t>(channels)) / rate;
      levels.fullScaleThere = clipped;
    }
  }
  return levels;
}

std::string Describe(const RecordingLevels& levels) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << levels.seconds << " s, peak " << levels.peakDb << " dBFS, " << levels.fullScale
      << " samples at full scale; loudest 50 ms at " << levels.loudestAt << " s with " << levels.fullScaleThere
      << " at full scale";
  return out.str();
}

}  // namespace soundgen
