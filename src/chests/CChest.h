#pragma once
// One chest in the slot row: its kind, the length of its wait and, once
// the wait has started, the moment it ends. Its state follows the device
// clock: Idle before the wait starts, Open while it runs, Claim once it is
// over.

#include <cstdint>
#include <vector>

#include "chests/ChestTime.h"
#include "core/GameTypes.h"

struct CChest {
  engine::DateTime openTime_dt = kZeroDateTime;  // end of the wait; zero until it starts
  CTime openTime_ct;                             // the same moment field by field (not stored)
  CTime duration;                                // hour, minute, second of the wait
  ChestType type = ChestType::Free0;

  ChestState State() const;
  // Seconds left of a running wait (0 when over; the whole wait while idle),
  // never more than the wait itself, whatever the clock did.
  std::int64_t SecondsLeft() const;
  // A clock set back leaves the end further away than the whole wait: the
  // end moves to now + the wait. True when it moved (the caller stores it).
  // The slot row does this when a run starts.
  bool KeepWithinDuration();
  // Rebuilds openTime_dt from the field-by-field copy.
  void Init();
  // Starts the wait now.
  void Open();
  // Moves the end of the wait 1.5 hours earlier.
  void Skip();
  // Gems to open it at once: the time left (the whole wait while idle) in
  // minutes over 10, rounded half to even, at least 1.
  int GemPrice() const;
  bool operator==(const CChest& other) const {
    return openTime_dt == other.openTime_dt && duration == other.duration && type == other.type;
  }
};

struct CChestSlot {
  bool unlock = false;
  bool operator==(const CChestSlot&) const = default;
};

// Everything the slot row keeps: the chests in the order they were won and
// the seven slots in row order, with the serial numbers that tie the row to
// the save file's records (see ChestOpening and GameData::AddChest).
struct ChestConfig {
  std::vector<CChest> chests;
  std::vector<CChestSlot> slots;
  // The last opening whose chest has left the row; 0 before the first.
  int openedSerial = 0;
  // The last awarded chest that has joined the row (or was turned away by a
  // full row); 0 before the first.
  int awardedSerial = 0;
};
