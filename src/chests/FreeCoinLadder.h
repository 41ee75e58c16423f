#pragma once
// The free-coin ladder: a timed gift of 300 coins every 5 hours (slot 0)
// and four rewards a day for reward videos (slots 1 to 4: 600, 900 and 1200
// coins, then 10 gems), taken in order. Its state lives as JSON in the
// preference entry "FreeCoinConfigSaveKey", rewritten whole after every
// change. The store's daily free pack is kept here too, since it is granted
// like a ladder reward.
//
// Process-wide, loaded on first use. The coins and gems reach the save file
// first (GameData::GrantFreeReward, which records the reward under a
// serial), then the ladder's entry, which notes that serial. A reward the
// entry does not hold yet (a kill came between the two writes) is taken
// into the ladder when it is loaded, so it is neither lost nor handed out
// twice. Whoever grants another free reward loads the ladder first, so the
// record it replaces has been taken in.
//
// The device clock is all the ladder has, and it may visit days and hours
// in any order. So the ladder keeps what it has paid, not a latest moment:
// per calendar day the video slots and the pack already paid (at most
// calendar_day::kDaysKept days), and the moments the gift was taken (at
// most kGiftsKept). A day's videos and pack pay at most once, and the gift
// pays at most once in any five hours: it is offered only at a moment at
// least five hours away, before or after, from every gift taken. Whatever
// the clock shows is the day it pays for: a clock set to a day not yet
// played brings that day's rewards, and a clock that was once far ahead
// blocks nothing but the days and hours it paid. A day or a gift older than
// everything a full list keeps counts as paid.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/time/DeviceClock.h"

// What one calendar day has paid.
struct PaidDay {
  std::array<bool, 4> videos{};  // video slots 1 to 4
  bool pack = false;             // the store's daily free pack

  bool operator==(const PaidDay&) const = default;
};

struct FreeCoinConfig {
  // Keyed by calendar_day::Of; only days that paid something.
  std::map<std::string, PaidDay> days;
  // The moments the gift was taken, as seconds of DeviceClock's calendar.
  std::set<std::int64_t> gifts;
  // The serial of the last free reward (GameData::LastFreeReward) the
  // ladder has taken in.
  int rewardSerial = 0;

  bool operator==(const FreeCoinConfig&) const = default;
};

class FreeCoinLadder {
 public:
  static constexpr const char* kSaveKey = "FreeCoinConfigSaveKey";
  // An entry that could not be read is kept under this key.
  static constexpr const char* kUnreadableKey = "FreeCoinConfigSaveKey.unreadable";
  static constexpr int kSlots = 5;
  static constexpr int kVideoSlots = 4;
  static constexpr std::int64_t kGiftWait = 5 * 3600;
  static constexpr std::size_t kGiftsKept = 90;
  static constexpr int kGemSlot = 4;
  // What slot k gives: coins for 0 to 3, gems for 4.
  static constexpr int kReward[kSlots] = {300, 600, 900, 1200, 10};

  enum class Slot {
    Available,  // its button is offered
    Shaded,     // a video slot whose previous one is not taken yet
    Taken,      // a video slot taken today
    Waiting,    // the timed gift, counting down
  };

  static FreeCoinLadder& Instance();

  const FreeCoinConfig& Config() const { return config_; }

  // All of these read the device clock: a midnight passed or a clock moved
  // shows at once, with nothing to store.
  Slot State(int slot) const;
  // The gift's countdown end, and the seconds left (0 when it is offered).
  engine::DateTime GiftEnd() const;
  std::int64_t GiftSecondsLeft() const;
  // The badge: the rewards a tap takes now (the offered gift, the next video).
  int BadgeCount() const;

  // Takes slot `slot`'s reward when it is offered: the goods in one save,
  // then the ladder's entry. False, with nothing changed, otherwise.
  bool Collect(int slot);
  // Pays video slot `slot` (1 to 4) for a video asked for while the slot was
  // offered and watched to its end. A midnight that passed while the video
  // ran shades the slot again, yet the video was watched for this reward:
  // it is paid and the slot counts as taken for the new day. False, with
  // nothing changed, only when the slot is already taken today.
  bool CollectWatched(int slot);

  // Today's daily free pack is paid.
  bool PackTaken() const;
  // Notes the pack granted at `when` under record `serial`.
  void TakeInPack(const engine::DateTime& when, int serial);

  // "FreeCoin0" .. "FreeCoin4": the source of a ladder reward in the save file.
  static std::string Source(int slot);
  // -1 for a source that is not the ladder's.
  static int SlotOfSource(const std::string& source);

  // The entry's text, and back: false (and `out` untouched) for a text that
  // is not a ladder state. The entry of an older version (the moments
  // `oneday` and `fivehour`, the `collect` flags and `packDay`) reads as the
  // day and the gift it had paid.
  static std::string ToJson(const FreeCoinConfig& config);
  static bool FromJson(const std::string& text, FreeCoinConfig& out);

 private:
  FreeCoinLadder();
  // Puts a paid reward into the state: what Collect does after the save.
  void TakeIn(int slot, const engine::DateTime& when, int serial);
  void MarkPack(const engine::DateTime& when, int serial);
  bool Pay(int slot);
  // What the day of `moment` has paid.
  PaidDay PaidOn(const engine::DateTime& moment) const;
  void SaveData();

  FreeCoinConfig config_;
};
