// One tab at a time writes the player's data, as one desktop copy at a
// time writes a data folder (DataFolderLock.cpp). The browser's Web Locks
// decide, before the game starts (web/prefs_store.js): the first tab holds
// the lock named "carrom-data-folder" until it closes, and flock() on the
// folder's lock file answers from it, so the desktop's code runs as it is:
// a second tab turns the data read-only and says so.
#include <sys/file.h>

#include <cerrno>

extern "C" {
// 1: this tab holds the data folder; 0: another tab does; -1: the browser
// has no Web Locks (or was never asked).
int carrom_prefs_tab_holds_data();

int flock(int, int operation) {
  if ((operation & LOCK_UN) != 0) return 0;  // released when the tab closes
  switch (carrom_prefs_tab_holds_data()) {
    case 1: return 0;
    case 0: errno = EWOULDBLOCK; return -1;
    default: errno = ENOSYS; return -1;
  }
}
}
