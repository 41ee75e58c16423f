#pragma once
// Whether the player's files are safe in the place that keeps them.
//
// On the desktop a finished atomic write is on the disk (the file and its
// folder are flushed) before WriteFileAtomically returns. In the browser
// the data folder is a copy in memory of the browser's storage
// (IndexedDB): a finished write only marks the storage as needing a sync,
// the frame loop starts one sync at a time, and only the browser's answer
// to it makes the data safe. The names say which of the two a caller has.

namespace engine {

// A file in the data folder was replaced or moved; called by the file
// system after each finished rename.
void NoteStoreChanged();
// Starts the sync of the data folder into the browser's storage when a
// change is waiting and no sync runs (the frame loop calls it).
void StartStoreSyncIfDue();
// Whether every change noted so far has been stored for good: always on
// the desktop; in the browser once a sync that began after the last change
// has been answered.
bool StoreIsDurable();
// The storage refused a sync (private mode, a full quota): changes live in
// memory only. Empty while nothing failed.
const char* StoreFailure();

}  // namespace engine
