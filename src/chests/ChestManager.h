#pragma once
// The slot row's chests and slots, kept as JSON in the preference entry
// "ChestDataSaveKey" and rewritten whole after every change. A new player
// starts with three open slots of seven and two quick wooden chests.
//
// Process-wide, made on first use. It appends every chest sent with the
// event "AddChest" (GameData::AddChest sends it) and announces its own
// changes: "OpenChest", "SkipTime", "RemoveChest" (with the chest) and
// "UnlockSlot" (with the slot index).
//
// The row and the save file are two files, so a chest that moves between
// them (an award into the row, an opening out of it) is tied by a serial
// number: the save file's record carries it and the row records the last
// one it has acted on; a slot bought with gems is recorded in the save file
// with its payment. Construction (the first use in a run) finishes a
// move that a kill cut between the two writes, and brings back a wait that
// a clock set back has pushed further away than its own length.

#include <string>

#include "chests/CChest.h"
#include "data/ChestReward.h"

class ChestManager {
 public:
  static constexpr int kSlotCount = 7;
  static constexpr int kOpenSlotsAtStart = 3;
  static constexpr const char* kSaveKey = "ChestDataSaveKey";

  static ChestManager& Instance();

  const ChestConfig& Config() const { return config_; }
  const std::vector<CChest>& Chests() const { return config_.chests; }
  const std::vector<CChestSlot>& Slots() const { return config_.slots; }
  // Every open slot holds a chest.
  bool IsFullChest() const;
  int UnlockedSlots() const;

  void OnAddChest(CChest chest);
  void OpenChest(const CChest& chest);
  void Skip(const CChest& chest);
  void Remove(const CChest& chest);
  void UnlockSlot(int index);
  // Buys locked slot `index` for `price` gems: the gems and the record of
  // the purchase in one save of the player's data, then the row unlocks it.
  // False, with nothing changed, when the slot is open already, there is no
  // such slot, the price is negative or the gems fall short.
  bool BuySlot(int index, int price);
  void SaveData();
  // A chest whose opening is recorded under `serial` leaves the row: one
  // write that removes it and records the serial, then "RemoveChest".
  void RemoveOpened(const CChest& chest, int serial);
  // The contents of a chest of `type` (ChestPool::GetReward).
  std::vector<ChestReward> GetReward(ChestType type, int count) const;

  // The entry's text for a config (tests; the save path uses it).
  static std::string ToJson(const ChestConfig& config);
  // False (and `out` untouched) when the text is not a chest config.
  static bool FromJson(const std::string& text, ChestConfig& out);
  static ChestConfig Defaults();

 private:
  ChestManager();
  CChest* FindChest(const CChest& chest);
  // Finishes what a kill cut short; true when the row changed.
  // `awardsKnown` is false when the row's record of the awards it took
  // did not read: no award is added then.
  bool ReconcileWithSaveFile(bool awardsKnown);

  ChestConfig config_;
};
