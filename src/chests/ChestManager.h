#pragma once
// The slot row's chests and slots, kept as JSON in the preference entry
// "ChestDataSaveKey" and rewritten whole after every change. A new player
// starts with three open slots of seven and two quick wooden chests.
//
// Process-wide, made on first use. It appends every chest sent with the
// event "AddChest" (GameData::AddChest sends it) and announces its own
// changes: "OpenChest", "SkipTime", "RemoveChest" (with the chest) and
// "UnlockSlot" (with the slot index).

#include <string>

#include "chests/CChest.h"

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
  void SaveData();

  // The entry's text for a config (tests; the save path uses it).
  static std::string ToJson(const ChestConfig& config);
  // False (and `out` untouched) when the text is not a chest config.
  static bool FromJson(const std::string& text, ChestConfig& out);
  static ChestConfig Defaults();

 private:
  ChestManager();
  CChest* FindChest(const CChest& chest);

  ChestConfig config_;
};
