#include "Master.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace soundgen {
namespace {

// 1 in the middle, raised-cosine ramps to 0 at both ends.
Signal Envelope(std::size_t size, std::size_t in, std::size_t out) {
  Signal envelope(size, 1.0);
  auto ramp = [](std::size_t i, std::size_t count) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(count));
  };
  for (std::size_t i = 0; i < std::min(in, size); ++i) envelope[i] *= ramp(i, in);
  for (std::size_t i = 0; i < std::min(out, size); ++i) envelope[size - 1 - i] *= ramp(i, out);
  return envelope;
}

double Mean(const Signal& signal) {
  return std::accumulate(signal.begin(), signal.end(), 0.0) / static_cast<double>(signal.size());
}

}  // namespace

std::vector<std::int16_t> Master(Signal signal, const Finish& finish) {
  if (signal.empty()) throw std::invalid_argument("a clip needs at least one sample");
  if (finish.peakDb > kMaxPeakDb) throw std::invalid_argument("a clip's peak must stay at or below -1 dBFS");

  // Below 30 Hz a phone speaker only turns energy into distortion; the same
  // filter removes any offset the shapes left.
  Biquad::HighPass(30.0).Apply(signal);
  Biquad::LowPass(finish.lowPassHz).Apply(signal);
  const Signal envelope = Envelope(signal.size(), ToIndex(finish.fadeIn), ToIndex(finish.fadeOut));
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= envelope[i];
  // What offset is left is taken out in the envelope's shape, so the ends
  // stay at exactly zero.
  const double offset = Mean(signal) / Mean(envelope);
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] -= offset * envelope[i];

  double peak = 0;
  for (double x : signal) peak = std::max(peak, std::abs(x));
  if (peak == 0) throw std::invalid_argument("a clip must not be silent");
  const double gain = std::pow(10.0, finish.peakDb / 20.0) * 32767.0 / peak;

  std::vector<std::int16_t> samples(signal.size());
  std::transform(signal.begin(), signal.end(), samples.begin(),
                 [gain](double x) { return static_cast<std::int16_t>(std::lround(x * gain)); });
  return samples;
}

}  // namespace soundgen
