// Interface sounds are soft and short so they never tire the ear: small
// damped clicks, a pitch bloop for popups and two mallet notes for "play".

#include <array>

#include "Recipes.h"
#include "Timbres.h"

namespace soundgen {

Signal Popup() {
  Signal s = Silence(0.18);
  AddGlide(s, 0, {0.16, 420, 880, 0.9, 0.045});
  AddGlide(s, 0, {0.16, 840, 1760, 0.15, 0.03});
  return s;
}

Signal Click() {
  Signal s = Silence(0.07);
  Noise noise(21);
  AddNoiseBurst(s, 0, {0.003, 0.2, 2000, 8000, 0.0008}, noise);
  constexpr std::array<Mode, 3> modes{{{1500, 0.8, 0.006}, {2600, 0.3, 0.004}, {700, 0.25, 0.008}}};
  AddModes(s, 0, modes);
  return s;
}

Signal Play() {
  Signal s = Click();
  s.resize(ToIndex(0.35), 0.0);
  // A rising fourth says "go" without fanfare.
  AddTone(s, 0.0, {NoteHz(79), 0.55, 0.09, kMallet});
  AddTone(s, 0.07, {NoteHz(84), 0.6, 0.11, kMallet});
  return s;
}

Signal Subpage() {
  Signal s = Silence(0.12);
  Noise noise(22);
  constexpr std::array<Mode, 2> modes{{{950, 0.8, 0.010}, {1650, 0.3, 0.006}}};
  AddModes(s, 0, modes);
  AddNoiseBurst(s, 0, {0.06, 0.25, 1500, 5000, 0}, noise);
  return s;
}

}  // namespace soundgen
