// The data folder is mounted on IDBFS (web/prefs_store.js): memory that
// FS.syncfs copies into IndexedDB. As in Godot's os_web.cpp, a change marks
// the store as needing a sync, the frame loop starts one sync at a time,
// and only the sync's callback says the data is safe.
#include "engine/prefs/StoreSync.h"

#include <string>

#include "engine/base/Log.h"

extern "C" {
// Starts FS.syncfs; the browser writes 0 (stored) or 1 (refused) into
// *outcome when it answers, and the reason into its own record.
void carrom_store_sync_start(int* outcome);
// Copies why the last sync was refused into buffer.
void carrom_store_sync_error(char* buffer, int size);
}

namespace engine {
namespace {

bool idbNeedsSync = false;
bool idbIsSyncing = false;
int idbSyncOutcome = -1;  // -1 while a sync runs; written by the browser
std::string failure;

// Takes in the answer of the sync in flight, if it came.
void CollectAnswer() {
  if (!idbIsSyncing || idbSyncOutcome < 0) return;
  idbIsSyncing = false;
  if (idbSyncOutcome == 0) {
    if (!failure.empty()) LogInfo("storage: the browser stores the player's data again");
    failure.clear();
    return;
  }
  char reason[256] = {};
  carrom_store_sync_error(reason, sizeof reason);
  if (failure.empty())
    LogError(std::string("storage: the browser refused to store the player's data (") + reason +
             "); play goes on, but nothing since is saved for the next visit");
  // Tried again with the next change's sync, not every frame.
  failure = reason[0] != '\0' ? reason : "storage refused";
}

}  // namespace

void NoteStoreChanged() { idbNeedsSync = true; }

void StartStoreSyncIfDue() {
  CollectAnswer();
  if (!idbNeedsSync || idbIsSyncing) return;
  idbNeedsSync = false;
  idbIsSyncing = true;
  idbSyncOutcome = -1;
  carrom_store_sync_start(&idbSyncOutcome);
}

bool StoreIsDurable() {
  CollectAnswer();
  return !idbNeedsSync && !idbIsSyncing && failure.empty();
}

const char* StoreFailure() {
  CollectAnswer();
  return failure.c_str();
}

}  // namespace engine

// The file system's flushes (fsync of a written file and of its folder)
// become "the store needs a sync". emscripten's own fsync would wait for a
// whole IndexedDB sync inside the call, which only works when every caller
// up the stack can be suspended (Asyncify); a save starts from a button's
// handler as often as not. The frame loop's sync makes it durable instead,
// and StoreIsDurable() says when it has.
extern "C" int fsync(int) {
  engine::NoteStoreChanged();
  return 0;
}
