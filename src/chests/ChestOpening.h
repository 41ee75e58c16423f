#pragma once
// A chest being opened. From the moment a chest leaves its slot (or is
// bought in the store) until its opening screen closes, the drawn contents
// and which of them the player has received are kept in the save file.
// Each entry is handed over in the same save that marks it handed, and the
// gems a chest costs are taken in the save that records the opening, so a
// kill at any moment neither loses nor repeats a reward: the next start
// resumes the unfinished opening.

#include <vector>

#include "chests/CChest.h"
#include "data/ChestReward.h"

struct ChestOpeningView {
  ChestType type = ChestType::Free0;
  std::vector<ChestReward> rewards;  // revealed from the last entry to the first
  std::vector<bool> handed;          // per entry: already given to the player
  // Entry 0 is hidden behind a question mark (match chests): it is handed
  // over only for a watched video.
  bool questionCard = false;

  // Entries not handed yet, counting the hidden one.
  int Remaining() const;
};

// What handing one entry over did, for the card that shows it.
struct ChestHandOut {
  bool done = false;    // false: handed before, or no such entry; nothing changed
  int cardsBefore = 0;  // the item's cards before (item entries)
  int surplus = 0;      // cards the item could not take
  int surplusGems = 0;  // paid for them in the same save: 5 a card for a superior item, else 1
};

namespace ChestOpening {

// Opens a chest of the slot row, paying `gemPrice` gems (0 for a ready
// chest): draws its contents (4 entries, or 5 with probability 0.2, for a
// match chest; 6 for a store chest), records the opening and takes the
// chest from its slot. False, with nothing changed, when the gems fall
// short, another opening is in progress or the chest is not in the row,
// and for a price of 0 on a chest that is not ready.
bool BeginFromSlot(const CChest& chest, int gemPrice);
// Buys and opens a store chest (Tree, Silver or Gold) for its price
// (ShareClass::ChestPrice). False, with nothing changed, when the gems
// fall short or another opening is in progress.
bool BeginStore(ChestType type);

// The opening in progress, after a restart too; nullptr when none. The
// view is a copy of the saved record, good until the next call.
const ChestOpeningView* Current();
// Hands entry `position` of the current opening to the player.
ChestHandOut Hand(int position);
// The screen has closed: entries never handed (an unwatched hidden card)
// are given up.
void Finish();

}  // namespace ChestOpening
