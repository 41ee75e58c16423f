// The desktop's files are flushed by the write itself (AtomicFile.cpp).
#include "engine/prefs/StoreSync.h"

namespace engine {

void NoteStoreChanged() {}
void StartStoreSyncIfDue() {}
bool StoreIsDurable() { return true; }
const char* StoreFailure() { return ""; }

}  // namespace engine
