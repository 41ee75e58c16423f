#include "chests/DailyFreePack.h"

#include "chests/FreeCoinLadder.h"
#include "data/GameData.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"

namespace daily_free_pack {

Pack Roll(engine::Random& random) {
  Pack pack;
  pack.gems = random.Value() < 0.3f;
  pack.amount = pack.gems ? random.Range(2, 6) : random.Range(100, 200);
  return pack;
}

bool Taken() { return FreeCoinLadder::Instance().PackTaken(); }

bool Take(const Pack& pack) {
  if (pack.amount <= 0 || Taken()) return false;
  // Taken() has loaded the ladder, so it took in the last free reward
  // before this one replaces it.
  const engine::DateTime now = engine::DeviceTime().Now();
  const int serial = pack.gems ? GameData::GrantFreeReward(kSource, 0, pack.amount, now)
                               : GameData::GrantFreeReward(kSource, pack.amount, 0, now);
  if (serial == 0) return false;
  FreeCoinLadder::Instance().TakeInPack(now, serial);
  engine::Prefs().SetInt(GameData::kDailyFreePack, 1);
  return true;
}

}  // namespace daily_free_pack
