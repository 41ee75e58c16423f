#include "chests/CChest.h"

#include <algorithm>

namespace {

constexpr std::int64_t kSkipSeconds = 90 * 60;

bool Started(const engine::DateTime& end) { return !(end == kZeroDateTime); }

}  // namespace

ChestState CChest::State() const {
  if (!Started(openTime_dt)) return ChestState::Idle;
  return SecondsLeft() <= 0 ? ChestState::Claim : ChestState::Open;
}

std::int64_t CChest::SecondsLeft() const {
  if (!Started(openTime_dt)) return duration.ToTimeSpan();
  return std::max<std::int64_t>(0, openTime_dt.ToSeconds() - engine::DeviceTime().Now().ToSeconds());
}

void CChest::Init() {
  if (openTime_ct.year > 1) openTime_dt = openTime_ct.ToDateTime();
}

void CChest::Open() {
  openTime_dt = engine::DeviceTime().Now().AddSeconds(duration.ToTimeSpan());
  openTime_ct = CTime::From(openTime_dt);
}

void CChest::Skip() {
  if (!Started(openTime_dt)) return;
  openTime_dt = openTime_dt.AddSeconds(-kSkipSeconds);
  openTime_ct = CTime::From(openTime_dt);
}
