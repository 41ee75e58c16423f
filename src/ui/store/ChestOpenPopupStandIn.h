#pragma once
// STAND-IN, deleted at merge: the opening popup and the plain gem shortage
// are built on other branches. This gives the store what it calls of them
// (ChestOpenPopup::type and popups of the kinds ChestOpen and GemNotEnough)
// so the store can be built and tested here. At merge the store's include
// of this header becomes "ui/chestopen/ChestOpenPopup.h", and the call of
// RegisterStoreStandInPopups in PopupTemplates.cpp goes.

#include "core/GameTypes.h"
#include "ui/popup/Popup.h"

namespace engine {
class Node;
}

class ChestOpenPopup : public Popup {
 public:
  static ChestType type;
  static Popup& Build(engine::Node& parent);
};

// Registers the two stand-in popups for kinds that have no template yet.
void RegisterStoreStandInPopups();
