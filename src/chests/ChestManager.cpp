#include "chests/ChestManager.h"

#include <algorithm>
#include <memory>

#include "chests/ChestJson.h"
#include "chests/ChestPool.h"
#include "chests/ChestRecord.h"
#include "core/EventCallback.h"
#include "core/EventManager.h"
#include "data/ChestSerial.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"

namespace {

// An entry that could not be read is kept under this key, so a person can
// still recover the chests it held.
constexpr const char* kUnreadableKey = "ChestDataSaveKey.unreadable";

std::unique_ptr<ChestManager>& Holder() {
  static std::unique_ptr<ChestManager> holder;
  static const bool registered = [] {
    engine::RegisterProcessReset("chests.ChestManager", [] {
      EventManager::StopListening("AddChest", EventCallback<CChest>(nullptr, "ChestManager.OnAddChest", {}));
      Holder().reset();
    });
    return true;
  }();
  (void)registered;
  return holder;
}

// Seven slots, the first three open, whatever an older or edited entry held.
void KeepSevenSlots(std::vector<CChestSlot>& slots) {
  slots.resize(ChestManager::kSlotCount);
  for (int i = 0; i < ChestManager::kOpenSlotsAtStart; ++i) slots[static_cast<std::size_t>(i)].unlock = true;
}

}  // namespace

ChestManager& ChestManager::Instance() {
  auto& holder = Holder();
  if (!holder) holder.reset(new ChestManager());
  return *holder;
}

ChestManager::ChestManager() {
  engine::Preferences& prefs = engine::Prefs();
  bool store = true;
  // Whether the row can still tell which awards it has taken.
  bool awardsKnown = true;
  if (prefs.HasKey(kSaveKey)) {
    const std::string text = prefs.GetString(kSaveKey);
    chest_json::ReadReport report;
    if (auto read = chest_json::Read(text, report)) {
      config_ = std::move(*read);
      awardsKnown = !report.awardedSerialLost;
      store = report.dropped > 0 || config_.slots.size() != static_cast<std::size_t>(kSlotCount);
      if (report.dropped > 0) {
        engine::LogWarning("chests: " + std::to_string(report.dropped) +
                           " entries of the saved slot row made no sense and were left out; the entry as it was is "
                           "kept under " + kUnreadableKey);
        prefs.SetString(kUnreadableKey, text);
      }
    } else {
      engine::LogWarning(std::string("chests: the saved slot row could not be read; it is kept under ") +
                         kUnreadableKey + " and the row starts afresh");
      prefs.SetString(kUnreadableKey, text);
      config_ = Defaults();
      awardsKnown = false;
    }
  } else {
    config_ = Defaults();
  }
  KeepSevenSlots(config_.slots);
  for (CChest& chest : config_.chests) chest.Init();
  // First, while the row's chests still equal the save file's copies of them.
  if (ReconcileWithSaveFile(awardsKnown)) store = true;
  // Only here, at the start of a run: screens hold copies of the chests they
  // show and find them again by value. Within a run SecondsLeft never shows
  // more than the whole wait.
  for (CChest& chest : config_.chests)
    if (chest.KeepWithinDuration()) store = true;
  if (store) SaveData();
  EventManager::StartListening("AddChest",
                               EventCallback<CChest>(nullptr, "ChestManager.OnAddChest",
                                                     [](CChest chest) { Instance().OnAddChest(chest); }));
}

bool ChestManager::ReconcileWithSaveFile(bool awardsKnown) {
  bool changed = false;
  // An opening recorded in the save file whose chest the row still holds:
  // the kill came between the two writes. Equal chests are interchangeable,
  // so taking out any one of them is right.
  if (const ChestOpeningRecord* opening = GameData::CurrentChestOpening();
      opening != nullptr && opening->source && opening->serial > config_.openedSerial) {
    CChest source;
    if (chest_record::FromRecord(*opening->source, source)) {
      if (const auto it = std::find(config_.chests.begin(), config_.chests.end(), source); it != config_.chests.end()) {
        config_.chests.erase(it);
        engine::LogInfo("chests: the chest being opened when the game stopped has left its slot");
      }
    } else {
      engine::LogWarning("chests: the chest of the opening in progress does not read; the row is left as it is");
    }
    config_.openedSerial = opening->serial;
    changed = true;
  }
  // A slot paid for whose unlocking the row never stored.
  for (const int index : GameData::BoughtChestSlots()) {
    if (index < 0 || index >= kSlotCount) continue;
    CChestSlot& slot = config_.slots[static_cast<std::size_t>(index)];
    if (slot.unlock) continue;
    slot.unlock = true;
    engine::LogInfo("chests: the slot bought just before the game stopped is open");
    changed = true;
  }
  // An award saved with its counters that the row never stored: a kill
  // between the two writes leaves the row exactly one award behind, since
  // each award is numbered one above the row's last. A row that cannot
  // tell (its serial did not read), or is further behind (a row put back
  // from elsewhere, or a number edited), may well hold the chest or have
  // opened it already; adding it could hand one win's chest out twice.
  if (const ChestAwardRecord* award = GameData::LastChestAward();
      award != nullptr && award->serial > config_.awardedSerial) {
    CChest chest;
    if (!awardsKnown || award->serial != chest_serial::Next(config_.awardedSerial)) {
      engine::LogWarning("chests: the slot row's count of the chests it was given (" +
                         (awardsKnown ? std::to_string(config_.awardedSerial) : std::string("unreadable")) +
                         ") does not follow the save file's last award (" + std::to_string(award->serial) +
                         "); that chest is taken as given, not added again");
    } else if (!chest_record::FromRecord(award->chest, chest)) {
      engine::LogWarning("chests: the chest last won does not read and cannot join the row");
    } else if (IsFullChest()) {
      engine::LogWarning("chests: the chest last won finds every open slot taken");
    } else {
      chest.Init();
      config_.chests.push_back(chest);
      engine::LogInfo("chests: the chest won just before the game stopped has joined the row");
    }
    config_.awardedSerial = award->serial;
    changed = true;
  }
  return changed;
}

ChestConfig ChestManager::Defaults() {
  ChestConfig config;
  config.slots.resize(kSlotCount);
  for (int i = 0; i < kOpenSlotsAtStart; ++i) config.slots[static_cast<std::size_t>(i)].unlock = true;
  CChest first;
  first.duration = CTime(30, 0, 0);
  CChest second;
  second.duration = CTime(0, 1, 0);
  config.chests = {first, second};
  return config;
}

int ChestManager::UnlockedSlots() const {
  return static_cast<int>(std::count_if(config_.slots.begin(), config_.slots.end(),
                                        [](const CChestSlot& slot) { return slot.unlock; }));
}

bool ChestManager::IsFullChest() const { return static_cast<int>(config_.chests.size()) >= UnlockedSlots(); }

CChest* ChestManager::FindChest(const CChest& chest) {
  const auto it = std::find(config_.chests.begin(), config_.chests.end(), chest);
  return it == config_.chests.end() ? nullptr : &*it;
}

void ChestManager::OnAddChest(CChest chest) {
  config_.chests.push_back(chest);
  // GameData::AddChest records the chest it sends in the save just before;
  // noting its serial in the same write as the chest closes the move. (A
  // record left by an earlier run was settled when this row was made.)
  if (const ChestAwardRecord* award = GameData::LastChestAward();
      award != nullptr && award->serial > config_.awardedSerial)
    config_.awardedSerial = award->serial;
  SaveData();
}

void ChestManager::OpenChest(const CChest& chest) {
  CChest* found = FindChest(chest);
  if (!found) return;
  found->Open();
  SaveData();
  EventManager::TriggerEvent("OpenChest", *found);
}

void ChestManager::Skip(const CChest& chest) {
  CChest* found = FindChest(chest);
  if (!found) return;
  found->Skip();
  SaveData();
  EventManager::TriggerEvent("SkipTime", *found);
}

void ChestManager::Remove(const CChest& chest) {
  const auto it = std::find(config_.chests.begin(), config_.chests.end(), chest);
  if (it == config_.chests.end()) return;
  const CChest removed = *it;
  config_.chests.erase(it);
  SaveData();
  EventManager::TriggerEvent("RemoveChest", removed);
}

void ChestManager::RemoveOpened(const CChest& chest, int serial) {
  const auto it = std::find(config_.chests.begin(), config_.chests.end(), chest);
  config_.openedSerial = std::max(config_.openedSerial, serial);
  if (it == config_.chests.end()) {
    SaveData();
    return;
  }
  const CChest removed = *it;
  config_.chests.erase(it);
  SaveData();
  EventManager::TriggerEvent("RemoveChest", removed);
}

std::vector<ChestReward> ChestManager::GetReward(ChestType type, int count) const {
  return ChestPool::GetReward(type, count);
}

void ChestManager::UnlockSlot(int index) {
  if (index < 0 || index >= kSlotCount) return;
  config_.slots[static_cast<std::size_t>(index)].unlock = true;
  EventManager::TriggerEvent("UnlockSlot", index);
  SaveData();
}

bool ChestManager::BuySlot(int index, int price) {
  if (index < 0 || index >= kSlotCount || config_.slots[static_cast<std::size_t>(index)].unlock) return false;
  // The payment first, recorded with the slot: a kill before the row's
  // write leaves a bought slot that the next start opens.
  if (!GameData::BuyChestSlot(index, price)) return false;
  UnlockSlot(index);
  return true;
}

void ChestManager::SaveData() { engine::Prefs().SetString(kSaveKey, ToJson(config_)); }

std::string ChestManager::ToJson(const ChestConfig& config) { return chest_json::Write(config); }

bool ChestManager::FromJson(const std::string& text, ChestConfig& out) {
  int dropped = 0;
  auto read = chest_json::Read(text, dropped);
  if (!read) return false;
  out = std::move(*read);
  return true;
}
