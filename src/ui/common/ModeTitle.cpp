/*
 * Picks a fixed localisation key per rule set, which Text then passes through the app's text
 * lookup.
 */
#include "ui/common/ModeTitle.h"

#include "ui/AppServices.h"

namespace mode_title {

const char* Key(Mode mode) {
  switch (mode) {
    case Mode::DiscPool: return "Disc Pool";
    case Mode::Carrom: return "Carrom";
    case Mode::Freestyle: return "Freestyle";
  }
  // A value matching no case above falls back to Carrom, so the result is never null.
  return "Carrom";
}

std::string Text(Mode mode) { return app_services::Text(Key(mode)); }

}  // namespace mode_title
