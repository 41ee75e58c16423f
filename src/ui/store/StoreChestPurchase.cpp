/*
 * Sells store chests for gems, checking the type, the popup manager and any unfinished opening
 * before BeginStore takes payment.
 */
#include "ui/store/StoreChestPurchase.h"

#include "chests/ChestOpening.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "ui/chests/ChestLook.h"
#include "ui/popup/PopupManager.h"
#include "ui/chestopen/ChestOpenPopup.h"

namespace store_chest {

bool IsSold(ChestType type) { return chest_look::IsStoreChest(type); }

int Price(ChestType type) {
  // The test also keeps unsold types from indexing the price table.
  return IsSold(type) ? ShareClass::ChestPrice[static_cast<std::size_t>(type)] : 0;
}

bool Buy(ChestType type) {
  if (!IsSold(type)) return false;
  PopupManager* popups = PopupManager::Instance();
  // Tested before payment, since the chest could not be shown without popups.
  if (popups == nullptr) {
    engine::LogWarning("store: no popups in this scene to open a chest with");
    return false;
  }
  if (ChestOpenPopup::ShowOpening()) return false;  // an unfinished opening comes first
  // BeginStore runs only when the balance covers the price.
  if (GameData::Gem() < Price(type) || !ChestOpening::BeginStore(type)) {
    popups->Show(PopupType::GemNotEnough);
    return false;
  }
  ChestOpenPopup::ShowOpening();
  return true;
}

}  // namespace store_chest
