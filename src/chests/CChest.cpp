/*
 * Derives a chest's state, seconds left and gem price from the stored end of its wait, read
 * against the device clock, so nothing has to tick. Starting, skipping and correcting rewrite that
 * end and its field-by-field copy together; Init rebuilds the end from the copy.
 */
#include "chests/CChest.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t kSkipSeconds = 90 * 60;

bool Started(const engine::DateTime& end) { return !(end == kZeroDateTime); }

}  // namespace

ChestState CChest::State() const {
  if (!Started(openTime_dt)) return ChestState::Idle;
  return SecondsLeft() <= 0 ? ChestState::Claim : ChestState::Open;
}

std::int64_t CChest::SecondsLeft() const {
  const std::int64_t whole = duration.ToTimeSpan();
  if (!Started(openTime_dt)) return whole;
  // A clock set back would otherwise stretch the wait by the jump; the
  // next start stores the corrected end (KeepWithinDuration).
  const std::int64_t left = openTime_dt.ToSeconds() - engine::DeviceTime().Now().ToSeconds();
  // The inner max keeps the upper bound from falling below 0, which clamp requires.
  return std::clamp<std::int64_t>(left, 0, std::max<std::int64_t>(whole, 0));
}

bool CChest::KeepWithinDuration() {
  if (!Started(openTime_dt)) return false;
  const engine::DateTime now = engine::DeviceTime().Now();
  if (openTime_dt.ToSeconds() - now.ToSeconds() <= duration.ToTimeSpan()) return false;
  openTime_dt = now.AddSeconds(duration.ToTimeSpan());
  openTime_ct = CTime::From(openTime_dt);
  return true;
}

int CChest::GemPrice() const {
  // Minutes over ten, the nearest whole number with halves to the even one.
  const double tenths = static_cast<double>(SecondsLeft()) / 60.0 / 10.0;
  const double below = std::floor(tenths);
  const double rest = tenths - below;
  double price = below;
  // 25 minutes gives 2.5 and stays at 2; 35 minutes gives 3.5 and becomes 4.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) price = below + 1.0;
  return std::max(1, static_cast<int>(price));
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
  // The end may land in the past: with 40 minutes left it moves to 50 minutes ago, and State gives
  // Claim.
  openTime_dt = openTime_dt.AddSeconds(-kSkipSeconds);
  openTime_ct = CTime::From(openTime_dt);
}
