#pragma once
// What the player owns of each catalogue item, as kept in the save file,
// with the card rules of unlocking and upgrading. Entry i of each list
// stands for catalogue entry i of the same kind.

#include <vector>

#include "core/GameTypes.h"

namespace DynamicConfig {

// A puck set, board or halo, and the base of the striker record.
struct Equip {
  static constexpr int kCardsToUnlock = 25;

  int count = 0;        // cards collected toward the next unlock or upgrade
  bool unlock = false;  // owned

  virtual ~Equip() = default;

  // Cards needed for the next step.
  virtual int UpgradeCount() const { return kCardsToUnlock; }
  // Owns the item and spends the cards. False, with nothing changed, when
  // the item is owned already or the cards fall short.
  virtual bool Unlock();
  // Takes `cards` cards; returns how many were left over (turned into gems
  // by the caller). A count that is not positive hands out nothing.
  virtual int GetReward(int cards);

  bool operator==(const Equip& other) const { return count == other.count && unlock == other.unlock; }
};

struct Puck : Equip {};
struct Board : Equip {};
struct Halo : Equip {};

struct Striker : Equip {
  int level = 0;  // 0 while locked
  int force = 0;
  int aim = 0;
  int time = 0;

  // Facts of the matching catalogue entry, filled in whenever the tree is
  // built or loaded; they are not part of the saved record.
  Quality quality = Quality::Standard;
  int maxLv = 0;

  // The quality's card table at the current level (0 past its end).
  int UpgradeCount() const override;
  bool Unlock() override;
  int GetReward(int cards) override;

  // Spends the level's cards (never below 0), rises one level and adds a
  // point to property 0 force, 1 aim or 2 time (other values: none).
  void Upgrade(int property);
  bool CanUpgrade() const { return count >= UpgradeCount(); }
  // Levels still to gain before the top.
  int MaxOffset() const;

  bool operator==(const Striker& other) const {
    return Equip::operator==(other) && level == other.level && force == other.force && aim == other.aim &&
           time == other.time;
  }
};

struct EquipData {
  std::vector<Striker> strikers;
  std::vector<Puck> pucks;
  std::vector<Board> boards;
  std::vector<Halo> halos;

  bool operator==(const EquipData&) const = default;
};

}  // namespace DynamicConfig
