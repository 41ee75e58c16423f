#pragma once
// How a quality reads on every screen: its name (also the key of its
// localised text and the suffix of the pictures drawn per quality) and the
// colour of that text, the art direction's quality colour lightened to read
// on dark wood and dark cards.

#include "core/GameTypes.h"
#include "engine/base/Color.h"

namespace quality_look {

// "Standard", "Rare", "Epic" or "Legend".
const char* Name(Quality quality);
engine::Color TextColor(Quality quality);

}  // namespace quality_look
