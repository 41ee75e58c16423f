#pragma once
// Every clip the game plays, by the name it is loaded under
// ("AudioClip/<name>"), with its recipe and how it is mastered.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Dsp.h"
#include "Master.h"

namespace soundgen {

struct SoundRecipe {
  std::string_view name;
  Signal (*render)();
  Finish finish;
};

std::span<const SoundRecipe> Catalogue();
const SoundRecipe* FindSound(std::string_view name);

// The finished 16-bit mono samples of one clip at kSampleRate.
std::vector<std::int16_t> Render(const SoundRecipe& recipe);

}  // namespace soundgen
