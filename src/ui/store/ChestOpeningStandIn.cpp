// STAND-IN, deleted at merge: the recorded chest opening is built on
// another branch. This one keeps the opening in memory only and draws a
// fixed chest, enough for the store to pay and open chests here.

#include "chests/ChestOpening.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"

namespace {

ChestOpeningView& Opening() {
  static ChestOpeningView opening;
  return opening;
}
bool& Open() {
  static bool open = false;
  static const bool registered = [] {
    engine::RegisterProcessReset("ui.ChestOpeningStandIn", [] { open = false; });
    return true;
  }();
  (void)registered;
  return open;
}

}  // namespace

int ChestOpeningView::Remaining() const {
  int left = 0;
  for (bool done : handed) left += done ? 0 : 1;
  return left;
}

namespace ChestOpening {

bool BeginFromSlot(const CChest&, int) { return false; }

bool BeginStore(ChestType type) {
  const int kind = static_cast<int>(type);
  if (Open() || kind < static_cast<int>(ChestType::Tree) || kind > static_cast<int>(ChestType::Gold)) return false;
  const int price = ShareClass::ChestPrice[static_cast<std::size_t>(kind)];
  if (!GameData::AddGemData(-price)) return false;
  ChestOpeningView& opening = Opening();
  opening = ChestOpeningView{};
  opening.type = type;
  opening.rewards = {ChestReward{Quality::Standard, ItemKind::Coin, 0, 6000},
                     ChestReward{Quality::Standard, ItemKind::Gem, 0, 12}};
  opening.handed.assign(opening.rewards.size(), false);
  Open() = true;
  return true;
}

const ChestOpeningView* Current() { return Open() ? &Opening() : nullptr; }

ChestHandOut Hand(int) { return {}; }

void Finish() { Open() = false; }

}  // namespace ChestOpening
