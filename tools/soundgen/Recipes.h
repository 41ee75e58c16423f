#pragma once
// One function per clip; each builds its unmastered signal from the shapes
// in Dsp.h. Grouped by where the game plays them.

#include "Dsp.h"

namespace soundgen {

// On the table
Signal Puck2Puck();
Signal Striker2Puck();
Signal Puck2Board();
Signal Striker2Board();
Signal Goal();
Signal Tiktok();
Signal VirtualCue();

// Interface
Signal Popup();
Signal Click();
Signal Play();
Signal Subpage();

// Matching, coins and rewards
Signal Matched();
Signal MatchCoin();
Signal MatchTick();
Signal Coindone();
Signal NotEnough();
Signal DailyFreePack();
Signal Upgrade();
Signal OpenCard();
Signal OpenLegend();

}  // namespace soundgen
