#include "chests/DailyFreePack.h"

#include "chests/FreeCoinLadder.h"
#include "core/Tool.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"

namespace daily_free_pack {

Pack Roll(engine::Random& random) {
  Pack pack;
  pack.gems = random.Value() < 0.3f;
  pack.amount = pack.gems ? random.Range(2, 6) : random.Range(100, 200);
  return pack;
}

bool Taken() {
  engine::Preferences& prefs = engine::Prefs();
  if (prefs.HasKey(GameData::kDailyFreePack)) return true;
  const FreeRewardRecord* last = GameData::LastFreeReward();
  engine::DateTime when;
  if (last == nullptr || last->source != kSource || !engine::DateTime::ParseIso(last->time, when) ||
      !Tool::SameDay(when))
    return false;
  engine::LogInfo("daily free pack: today's pack was taken just before the game stopped");
  prefs.SetInt(GameData::kDailyFreePack, 1);
  return true;
}

bool Take(const Pack& pack) {
  if (pack.amount <= 0 || Taken()) return false;
  // The ladder takes in the last free reward before this one replaces it.
  FreeCoinLadder::Instance();
  const int serial = pack.gems ? GameData::GrantFreeReward(kSource, 0, pack.amount, engine::DeviceTime().Now())
                               : GameData::GrantFreeReward(kSource, pack.amount, 0, engine::DeviceTime().Now());
  if (serial == 0) return false;
  engine::Prefs().SetInt(GameData::kDailyFreePack, 1);
  return true;
}

}  // namespace daily_free_pack
