#include "Master.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace soundgen {
namespace {

void Fade(Signal& signal, std::size_t count, bool atStart) {
  count = std::min(count, signal.size());
  for (std::size_t i = 0; i < count; ++i) {
    const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(count));
    signal[atStart ? i : signal.size() - 1 - i] *= gain;
  }
}

}  // namespace

std::vector<std::int16_t> Master(Signal signal, const Finish& finish) {
  if (signal.empty()) throw std::invalid_argument("a clip needs at least one sample");
  if (finish.peakDb > kMaxPeakDb) throw std::invalid_argument("a clip's peak must stay at or below -1 dBFS");

  // Below 30 Hz a phone speaker only turns energy into distortion; the same
  // filter removes any offset the shapes left.
  Biquad::HighPass(30.0).Apply(signal);
  Biquad::LowPass(finish.lowPassHz).Apply(signal);
  const double mean = std::accumulate(signal.begin(), signal.end(), 0.0) / static_cast<double>(signal.size());
  for (double& x : signal) x -= mean;
  Fade(signal, ToIndex(finish.fadeIn), true);
  Fade(signal, ToIndex(finish.fadeOut), false);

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
