#include "chests/ChestOpening.h"

#include <algorithm>

#include "chests/ChestManager.h"
#include "chests/ChestPool.h"
#include "chests/ChestRecord.h"
#include "core/ShareClass.h"
#include "data/ChestSerial.h"
#include "data/GameData.h"
#include "engine/base/Random.h"

namespace {

constexpr int kStoreChestEntries = 6;
constexpr float kFifthEntryChance = 0.2f;

bool IsMatchChest(ChestType type) {
  return type == ChestType::Free0 || type == ChestType::Free1 || type == ChestType::Free2;
}

bool IsStoreChest(ChestType type) {
  return type == ChestType::Tree || type == ChestType::Silver || type == ChestType::Gold;
}

// Draws the contents; the caller gives the record its serial.
ChestOpeningRecord Draw(ChestType type) {
  const bool match = IsMatchChest(type);
  const int count = match ? (engine::GameRandom().Value() < kFifthEntryChance ? 5 : 4) : kStoreChestEntries;
  ChestOpeningRecord opening;
  opening.type = static_cast<int>(type);
  opening.rewards = ChestPool::GetReward(type, count);
  opening.handed.assign(opening.rewards.size(), false);
  opening.questionCard = match && !opening.rewards.empty();
  return opening;
}

}  // namespace

int ChestOpeningView::Remaining() const {
  return static_cast<int>(std::count(handed.begin(), handed.end(), false));
}

namespace ChestOpening {

bool BeginFromSlot(const CChest& chest, int gemPrice) {
  ChestManager& row = ChestManager::Instance();
  if (GameData::CurrentChestOpening() != nullptr || gemPrice < 0 || GameData::Gem() < gemPrice) return false;
  // Only a ready chest opens without gems.
  if (gemPrice == 0 && chest.State() != ChestState::Claim) return false;
  const auto& chests = row.Chests();
  if (std::find(chests.begin(), chests.end(), chest) == chests.end()) return false;
  ChestOpeningRecord opening = Draw(chest.type);
  opening.source = chest_record::ToRecord(chest);
  // Above every serial the row has recorded, so the next start can tell
  // whether the row has taken the chest out.
  opening.serial = chest_serial::Next(row.Config().openedSerial);
  // The gems and the contents first, in one save: a kill before the row's
  // write leaves an opening whose chest the next start takes out of the row.
  const int serial = GameData::BeginChestOpening(std::move(opening), gemPrice);
  if (serial == 0) return false;
  row.RemoveOpened(chest, serial);
  return true;
}

bool BeginStore(ChestType type) {
  ChestManager& row = ChestManager::Instance();
  if (!IsStoreChest(type)) return false;
  if (GameData::CurrentChestOpening() != nullptr) return false;
  const int price = ShareClass::ChestPrice[static_cast<std::size_t>(type)];
  if (GameData::Gem() < price) return false;
  ChestOpeningRecord opening = Draw(type);
  opening.serial = chest_serial::Next(row.Config().openedSerial);
  return GameData::BeginChestOpening(std::move(opening), price) != 0;
}

const ChestOpeningView* Current() {
  // The row settles a cut move when it is made: before anyone can finish
  // the opening, whatever the start-up touched first.
  ChestManager::Instance();
  // Rebuilt from the save file's record each time, so it is never stale;
  // the pointer stays good until the next call.
  static ChestOpeningView view;
  const ChestOpeningRecord* opening = GameData::CurrentChestOpening();
  if (opening == nullptr) return nullptr;
  view.type = static_cast<ChestType>(opening->type);
  view.rewards = opening->rewards;
  view.handed = opening->handed;
  view.questionCard = opening->questionCard;
  return &view;
}

ChestHandOut Hand(int position) {
  ChestManager::Instance();
  const GameData::ChestHanding handing = GameData::HandChestReward(position);
  ChestHandOut out;
  out.done = handing.done;
  out.cardsBefore = handing.cardsBefore;
  out.surplus = handing.surplus;
  out.surplusGems = handing.surplusGems;
  return out;
}

void Finish() {
  ChestManager::Instance();
  GameData::FinishChestOpening();
}

}  // namespace ChestOpening
