// Rewards and matching speak in coins and bells, all in C major so clips
// that overlap (a coin landing during a chime) stay consonant.

#include <array>

#include "Recipes.h"
#include "Timbres.h"

namespace soundgen {
namespace {

void AddArpeggio(Signal& s, double start, double step, std::span<const int> notes, double amplitude, double decay,
                 std::span<const Partial> timbre) {
  for (std::size_t i = 0; i < notes.size(); ++i)
    AddTone(s, start + step * static_cast<double>(i), {NoteHz(notes[i]), amplitude, decay, timbre});
}

}  // namespace

Signal Matched() {
  Signal s = Silence(0.9);
  constexpr std::array<int, 3> notes{84, 88, 91};  // C6 E6 G6
  AddArpeggio(s, 0, 0.06, notes, 0.5, 0.25, kBell);
  AddTone(s, 0.12, {NoteHz(72), 0.6, 0.3, kMallet});  // C5 underneath
  return s;
}

Signal MatchCoin() {
  // Forty of these land in a second and a half, so each is a light tink.
  Signal s = Silence(0.16);
  Noise noise(31);
  AddNoiseBurst(s, 0, {0.003, 0.3, 3000, 8000, 0.001}, noise);
  AddTone(s, 0, {2300, 0.8, 0.035, kCoin});
  return s;
}

Signal MatchTick() {
  // The roll ticks every 0.1 s at its fastest: the clip must end before
  // the next one starts.
  Signal s = Silence(0.05);
  Noise noise(32);
  AddNoiseBurst(s, 0, {0.003, 0.3, 2000, 7000, 0.0008}, noise);
  constexpr std::array<Mode, 2> modes{{{2600, 0.6, 0.004}, {1300, 0.3, 0.006}}};
  AddModes(s, 0, modes);
  return s;
}

Signal Coindone() {
  Signal s = Silence(0.4);
  Noise noise(33);
  AddNoiseBurst(s, 0, {0.003, 0.3, 3000, 8000, 0.001}, noise);
  AddTone(s, 0, {2000, 0.7, 0.09, kCoin});
  AddTone(s, 0.06, {2670, 0.6, 0.09, kCoin});
  return s;
}

Signal NotEnough() {
  // A soft falling minor third: "not yet", never an alarm.
  Signal s = Silence(0.4);
  AddTone(s, 0, {NoteHz(67), 0.7, 0.12, kMallet});     // G4
  AddTone(s, 0.13, {NoteHz(63), 0.75, 0.14, kMallet});  // E flat 4
  return s;
}

Signal DailyFreePack() {
  Signal s = Silence(0.9);
  Noise noise(34);
  AddNoiseBurst(s, 0, {0.35, 0.35, 800, 5000, 0}, noise);
  constexpr std::array<int, 6> notes{84, 86, 88, 91, 93, 96};  // C6 D6 E6 G6 A6 C7
  AddArpeggio(s, 0.15, 0.05, notes, 0.35, 0.18, kBell);
  return s;
}

Signal Upgrade() {
  Signal s = Silence(0.75);
  constexpr std::array<int, 4> notes{72, 76, 79, 84};  // C5 E5 G5 C6
  AddArpeggio(s, 0, 0.07, notes, 0.55, 0.14, kMallet);
  AddArpeggio(s, 0, 0.07, notes, 0.15, 0.1, kBell);
  // The top note rings on with a bell an octave up: the "level up".
  AddTone(s, 0.28, {NoteHz(88), 0.55, 0.3, kMallet});
  AddTone(s, 0.28, {NoteHz(100), 0.18, 0.22, kBell});
  return s;
}

Signal OpenCard() {
  Signal s = Silence(0.3);
  Noise noise(35);
  // The card flicks over (a paper swish), snaps flat, and a light chime
  // shows what it is.
  AddNoiseBurst(s, 0, {0.07, 0.8, 1500, 6000, 0}, noise);
  AddNoiseBurst(s, 0.06, {0.004, 0.5, 1000, 5000, 0.0012}, noise);
  constexpr std::array<Mode, 1> snap{{{500, 0.3, 0.02}}};
  AddModes(s, 0.06, snap);
  AddTone(s, 0.08, {NoteHz(88), 0.25, 0.12, kBell});
  return s;
}

Signal OpenLegend() {
  Signal s = Silence(1.4);
  Noise noise(36);
  // A deep swell under a rising shimmer, then a full chord with sparkles
  // scattered over its ring: the rarest card should feel like an event.
  AddGlide(s, 0, {0.7, 90, 45, 0.7, 0.2});
  AddNoiseBurst(s, 0, {0.5, 0.3, 600, 4000, 0}, noise);
  constexpr std::array<int, 4> chord{84, 88, 91, 96};  // C6 E6 G6 C7
  AddArpeggio(s, 0.12, 0.05, chord, 0.35, 0.4, kBell);
  AddTone(s, 0.12, {NoteHz(60), 0.5, 0.45, kMallet});  // C4 body
  for (int i = 0; i < 24; ++i) {
    const double at = noise.Uniform(0.2, 1.0);
    AddTone(s, at, {noise.Uniform(2500, 6000), noise.Uniform(0.05, 0.11), noise.Uniform(0.04, 0.09), kBell});
  }
  return s;
}

}  // namespace soundgen
