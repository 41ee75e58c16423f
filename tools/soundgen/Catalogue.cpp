#include "Catalogue.h"

#include <array>

#include "Recipes.h"

namespace soundgen {
namespace {

// Peaks are set by how often and how close to the ear each clip plays:
// contacts are loud because the table scales them down by impact speed;
// clips that repeat fast (roll ticks, pot coins) sit well below the rest.
const std::array kCatalogue{
    SoundRecipe{"puck2puck", Puck2Puck, {-3.0, 10000.0}},
    SoundRecipe{"striker2puck", Striker2Puck, {-2.0, 10000.0}},
    SoundRecipe{"puck2board", Puck2Board, {-3.0, 8000.0}},
    SoundRecipe{"striker2board", Striker2Board, {-2.0, 8000.0}},
    SoundRecipe{"goal", Goal, {-3.0, 7000.0}},
    SoundRecipe{"tiktok", Tiktok, {-4.0}},
    SoundRecipe{"virtualCue", VirtualCue, {-8.0, 9000.0, 0.004, 0.02}},
    SoundRecipe{"popup", Popup, {-6.0}},
    SoundRecipe{"click", Click, {-6.0}},
    SoundRecipe{"play", Play, {-5.0}},
    SoundRecipe{"subpage", Subpage, {-7.0}},
    SoundRecipe{"matched", Matched, {-4.0, 11000.0, 0.001, 0.05}},
    SoundRecipe{"matchCoin", MatchCoin, {-9.0}},
    SoundRecipe{"matchTick", MatchTick, {-10.0, 11000.0, 0.001, 0.008}},
    SoundRecipe{"coindone", Coindone, {-5.0}},
    SoundRecipe{"notEnough", NotEnough, {-5.0, 6000.0, 0.002, 0.04}},
    SoundRecipe{"dailyFreePack", DailyFreePack, {-4.0, 11000.0, 0.004, 0.05}},
    SoundRecipe{"upgrade", Upgrade, {-4.0, 11000.0, 0.001, 0.05}},
    SoundRecipe{"openCard", OpenCard, {-5.0}},
    SoundRecipe{"openLegend", OpenLegend, {-3.0, 11000.0, 0.004, 0.08}},
};

}  // namespace

std::span<const SoundRecipe> Catalogue() { return kCatalogue; }

const SoundRecipe* FindSound(std::string_view name) {
  for (const SoundRecipe& recipe : kCatalogue)
    if (recipe.name == name) return &recipe;
  return nullptr;
}

std::vector<std::int16_t> Render(const SoundRecipe& recipe) { return Master(recipe.render(), recipe.finish); }

}  // namespace soundgen
