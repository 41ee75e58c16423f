#pragma once
// The real home scene on its equipment page, with helpers to give the
// player cards and items the way a save file holds them.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../cards/CardFixture.h"
#include "data/GameData.h"
#include "engine/node/Text.h"
#include "ui/equip/EquipItem.h"
#include "ui/equip/EquipListPanel.h"
#include "ui/equip/EquipsPanel.h"
#include "ui/home/HomeScene.h"

class EquipFixture : public CardFixture {
 protected:
  static constexpr const char* kPage = "Canvas/Pages/EquipPage/";

  void OpenEquipment() {
    Click("Canvas/TabBar/Tab0");
    RunFor(0.6);
  }
  EquipsPanel& page() { return *tree().Find(kPage)->GetComponent<EquipsPanel>(); }
  static std::string Tile(const char* list, int index) {
    return std::string(kPage) + list + "/Content/Item" + std::to_string(index);
  }
  // Sets an item's cards (and ownership) and saves, as a chest would leave them.
  static void Give(int kind, int index, int cards, bool owned = false) {
    DynamicConfig::Equip& equip = *GameData::GetEquip(kind, index);
    equip.count = cards;
    if (owned) {
      equip.unlock = true;
      if (kind == ItemKind::Striker) {
        auto& striker = static_cast<DynamicConfig::Striker&>(equip);
        const StaticConfig::Striker& config = *GameData::GetStriker(striker);
        if (striker.level == 0) {
          striker.level = 1;
          striker.force = config.force.basic;
          striker.aim = config.aim.basic;
          striker.time = config.time.basic;
        }
      }
    }
    GameData::SaveData();
  }
  static DynamicConfig::Striker& Striker(int index) {
    return static_cast<DynamicConfig::Striker&>(*GameData::GetEquip(ItemKind::Striker, index));
  }
  // data.json as a restarted game would read it.
  nlohmann::json OnDisk() {
    std::ifstream in(folder_ + "data.json");
    return nlohmann::json::parse(in);
  }
};
