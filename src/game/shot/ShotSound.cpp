#include "game/shot/ShotSound.h"

// The table's sound player is built alongside this part; until the table
// part provides it the handle moves silently.
#if __has_include("game/TableSound.h")
#include "game/TableSound.h"
#define CARROM_HAS_TABLE_SOUND 1
#endif

void ShotSound::Play(const char* name, float volume) {
#ifdef CARROM_HAS_TABLE_SOUND
  TableSound::Play(name, volume);
#else
  (void)name;
  (void)volume;
#endif
}
