#pragma once
// The layout tools of test mode: copy the table's piece list to the
// clipboard, keep it in the preference entry "BallConfigData" and rebuild
// the table from it. The HUD's test buttons call these; re-centring the
// slider after a load stays with the caller, which owns the slider.

#include <string>

#include "engine/base/Vector.h"

class TableBoard;

class LayoutTools {
 public:
  static constexpr const char* kPrefsKey = "BallConfigData";

  LayoutTools() = delete;

  // The layout text of the pieces on the table now.
  static std::string Current();
  // False (and logged) when the clipboard refused the text.
  static bool Copy();
  // False (and logged) when the preference store could not be written.
  static bool Save();
  // Rebuilds the table from the saved text with serial numbers from 1 and
  // the strikers at cuePos. A missing or refused entry leaves the table as
  // it is; the returned text ("Could not load the layout: ...") says why,
  // for the table's tip ("" on success).
  static std::string Load(TableBoard& board, engine::Vector3 cuePos);
};
