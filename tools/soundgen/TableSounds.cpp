// Contacts on the board are wood and lacquer: short damped modes over a
// noise transient. Pieces are small and ring high; the striker is a larger
// disc and rings lower and longer; the frame is a big wooden body and
// knocks low.

#include <array>

#include "Recipes.h"

namespace soundgen {
namespace {

// A rattle grain of a piece settling into the pocket; muffled by the felt.
void AddRattle(Signal& s, double at, double amplitude, double pitch, Noise& noise) {
  const std::array<Mode, 2> modes{{{1400 * pitch, amplitude, 0.006}, {2300 * pitch, amplitude * 0.45, 0.004}}};
  AddModes(s, at, modes);
  AddNoiseBurst(s, at, {0.004, amplitude * 0.5, 800, 3500, 0.0012}, noise);
}

}  // namespace

Signal Puck2Puck() {
  Signal s = Silence(0.12);
  Noise noise(11);
  AddNoiseBurst(s, 0, {0.006, 0.5, 1800, 7000, 0.0015}, noise);
  constexpr std::array<Mode, 4> modes{{{2350, 0.8, 0.010}, {3650, 0.5, 0.007}, {5200, 0.22, 0.004}, {1250, 0.25, 0.014}}};
  AddModes(s, 0, modes);
  return s;
}

Signal Striker2Puck() {
  Signal s = Silence(0.15);
  Noise noise(12);
  AddNoiseBurst(s, 0, {0.008, 0.5, 1200, 6000, 0.002}, noise);
  constexpr std::array<Mode, 4> modes{{{1650, 0.8, 0.014}, {2750, 0.55, 0.010}, {4300, 0.22, 0.006}, {820, 0.35, 0.020}}};
  AddModes(s, 0, modes);
  return s;
}

Signal Puck2Board() {
  Signal s = Silence(0.2);
  Noise noise(13);
  AddNoiseBurst(s, 0, {0.012, 0.6, 150, 2500, 0.004}, noise);
  constexpr std::array<Mode, 4> modes{{{210, 0.9, 0.035}, {480, 0.6, 0.025}, {1020, 0.35, 0.012}, {1900, 0.15, 0.006}}};
  AddModes(s, 0, modes);
  return s;
}

Signal Striker2Board() {
  Signal s = Silence(0.25);
  Noise noise(14);
  AddNoiseBurst(s, 0, {0.015, 0.7, 120, 2200, 0.005}, noise);
  constexpr std::array<Mode, 4> modes{{{165, 1.0, 0.045}, {390, 0.7, 0.030}, {860, 0.4, 0.016}, {1700, 0.18, 0.008}}};
  AddModes(s, 0, modes);
  return s;
}

Signal Goal() {
  Signal s = Silence(0.45);
  Noise noise(15);
  // The drop: a soft low thud whose pitch sags as the felt gives way.
  AddGlide(s, 0, {0.3, 120, 60, 1.0, 0.06});
  AddNoiseBurst(s, 0, {0.06, 0.5, 60, 500, 0.02}, noise);
  // Then the piece settles against the others already in the pocket.
  constexpr std::array<std::array<double, 3>, 5> grains{
      {{0.045, 0.35, 1.00}, {0.085, 0.26, 1.07}, {0.118, 0.19, 0.95}, {0.160, 0.12, 1.03}, {0.205, 0.07, 0.98}}};
  for (const auto& [at, amplitude, pitch] : grains) AddRattle(s, at, amplitude, pitch, noise);
  return s;
}

Signal Tiktok() {
  Signal s = Silence(0.3);
  Noise noise(16);
  // "Tik": a small, bright escapement click ...
  AddNoiseBurst(s, 0, {0.004, 0.4, 2500, 7000, 0.001}, noise);
  constexpr std::array<Mode, 3> tik{{{3200, 0.7, 0.006}, {4700, 0.3, 0.004}, {900, 0.2, 0.015}}};
  AddModes(s, 0, tik);
  // ... "tok": the same case answering a little lower and softer.
  AddNoiseBurst(s, 0.15, {0.004, 0.3, 1500, 5000, 0.001}, noise);
  constexpr std::array<Mode, 3> tok{{{1900, 0.55, 0.008}, {2900, 0.25, 0.005}, {700, 0.2, 0.015}}};
  AddModes(s, 0.15, tok);
  return s;
}

Signal VirtualCue() {
  Signal s = Silence(0.32);
  Noise noise(17);
  // A striker gliding over the board: a swish whose colour rises as it
  // speeds up, then a soft touch as it settles on the baseline.
  AddNoiseBurst(s, 0, {0.2, 0.6, 400, 1400, 0}, noise);
  AddNoiseBurst(s, 0.08, {0.2, 0.45, 1200, 3200, 0}, noise);
  constexpr std::array<Mode, 1> touch{{{700, 0.12, 0.015}}};
  AddModes(s, 0.26, touch);
  return s;
}

}  // namespace soundgen
