#include "ui/popups/SaveStateNote.h"

#include "engine/prefs/DataReadOnly.h"
#include "engine/prefs/StoreSync.h"

namespace save_state_note {

const char* ExitBodyKey() {
  // A refused store counts as not saved even though play goes on: the
  // next visit will not see what this one changed.
  if (engine::DataReadOnly() || engine::StoreFailure()[0] != '\0') return "ExitBodyNotSaved";
  return engine::StoreIsDurable() ? "ExitBody" : "ExitBodySaving";
}

}  // namespace save_state_note
