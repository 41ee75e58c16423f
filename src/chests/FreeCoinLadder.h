#pragma once
// The free-coin ladder: a timed gift of 300 coins every 5 hours (slot 0)
// and four rewards a day for reward videos (slots 1 to 4: 600, 900 and 1200
// coins, then 10 gems), taken in order. Its state lives as JSON in the
// preference entry "FreeCoinConfigSaveKey", rewritten whole after every
// change.
//
// Process-wide, loaded on first use. The coins and gems reach the save file
// first (GameData::GrantFreeReward, which records the reward under a
// serial), then the ladder's entry, which notes that serial. A reward whose
// serial the entry does not hold yet (a kill came between the two writes)
// is taken into the ladder when it is loaded, so it is neither lost nor
// handed out twice. Whoever grants another free reward loads the ladder
// first, so the record it replaces has been taken in.
//
// The device clock is all the ladder has, so it keeps one rule against a
// clock moved back and forth: the stored moments (`fivehour`, `oneday` and
// `packDay`, the day the store's daily pack was last taken) never move
// backwards. Every write keeps the later of the old and the new moment, so
// a clock set back and put right again finds the rewards it paid still
// taken. A clock behind a stored moment simply waits for it: the countdown
// shows the real time left, days counted in its hours. A clock set forward
// gives the gift and the day's videos early.
//
// The one exception keeps a clock that was once far ahead by mistake from
// locking the rewards away for months: a stored moment more than
// kClockErrorSlack beyond the longest wait it can have (`fivehour` later
// than now + 5 h + 7 days; `oneday` or `packDay` later than tomorrow +
// 7 days) is taken for a clock error and pulled back, stored, to now + 5 h,
// tomorrow and today.
//
// The daily pack's day is kept here, beside the ladder's moments, because a
// pack is granted like a ladder reward (a record in the save file first,
// then this entry) and taken in from that record the same way after a kill.
#include <array>
#include <cstdint>
#include <string>

#include "chests/ChestTime.h"
#include "engine/time/DeviceClock.h"

struct FreeCoinConfig {
  CDate oneday;    // from midnight of this date the video rewards are offered again
  CTime fivehour;  // from this moment the timed gift is offered again
  std::array<bool, 5> collect{};
  // The day the daily free pack was last taken: it is offered again only
  // on a later day. An entry without it has never seen a pack taken.
  CDate packDay;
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
  static constexpr int kGemSlot = 4;
  // How far a stored moment may lie beyond its longest wait before it is
  // taken for a clock error (see above).
  static constexpr std::int64_t kClockErrorSlack = 7 * 24 * 3600;
  // What slot k gives: coins for 0 to 3, gems for 4.
  static constexpr int kReward[kSlots] = {300, 600, 900, 1200, 10};

  enum class Slot {
    Available,  // its button is offered
    Shaded,     // a video slot whose previous one is not taken yet
    Taken,      // a video slot taken today
    Waiting,    // the timed gift, counting down
  };

  static FreeCoinLadder& Instance();

  // The state as stored (the daily reset is applied by Refresh).
  const FreeCoinConfig& Config() const { return config_; }

  // The daily reset (now at or after oneday clears the video rewards) and
  // the clock's bounds, stored when they change anything.
  void Refresh();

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

  // The daily free pack: taken when its day is today or later (a clock set
  // back waits for the day after it).
  bool PackTaken() const;
  // Notes the pack granted at `when` under record `serial`.
  void TakeInPack(const engine::DateTime& when, int serial);

  // "FreeCoin0" .. "FreeCoin4": the source of a ladder reward in the save file.
  static std::string Source(int slot);
  // -1 for a source that is not the ladder's.
  static int SlotOfSource(const std::string& source);

  // The entry's text, and back: false (and `out` untouched) for a text that
  // is not a ladder state.
  static std::string ToJson(const FreeCoinConfig& config);
  static bool FromJson(const std::string& text, FreeCoinConfig& out);
  // A new player's state at `now`: videos offered since yesterday, the gift
  // since an hour ago, the pack last taken yesterday, nothing taken.
  static FreeCoinConfig Defaults(const engine::DateTime& now);

 private:
  FreeCoinLadder();
  // Puts a taken reward into the state: what Collect does after the save.
  void TakeIn(int slot, const engine::DateTime& when, int serial);
  bool Pay(int slot);
  // The daily reset and the pull-back of clock errors applied to `config`
  // at `now`; true when it changed.
  static bool Settle(FreeCoinConfig& config, const engine::DateTime& now);
  void SaveData();

  FreeCoinConfig config_;
};
