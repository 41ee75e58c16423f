#pragma once
// Buying a chest for gems, as the store page and the chest offer both do:
// with enough gems the chest is paid and recorded (ChestOpening::BeginStore,
// one save) and the opening popup shows it; with too few, the gem shortage
// popup, and nothing is paid.

#include "core/GameTypes.h"

namespace store_chest {

// Tree, Silver and Gold are sold; any other type does nothing. True when the
// chest was bought. An opening left unfinished by a stopped game comes
// first: it is shown again (to be finished) and nothing is bought.
bool Buy(ChestType type);

// The gem price of a store chest; 0 for a type that is not sold.
int Price(ChestType type);
bool IsSold(ChestType type);

}  // namespace store_chest
