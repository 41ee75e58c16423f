/*
 * Holds the player's tree in one process-wide state object, loads it on first use and writes it
 * back whole after a change. Nearly everything here reaches the tree through data(), which calls
 * LoadData when no tree is loaded; a setter then changes the tree and calls SaveData. How the load
 * ended decides whether later saves may touch data.json, through the state's writable flag. The
 * data folder should be set before the first use, since setting it drops the loaded tree. Init
 * adds the start-up work: the daily reset, a stake left in play and the event listeners.
 */
#include "data/GameData.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/EventManager.h"
#include "data/CalendarDay.h"
#include "data/GameDataState.h"
#include "data/PrefsDate.h"
#include "data/ProfileItems.h"
#include "data/RepairedCopy.h"
#include "data/SaturatingInt.h"
#include "data/SaveFile.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataReadOnly.h"
#include "engine/prefs/FileSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DeviceClock.h"

namespace game_data_detail {

// The initialiser of `registered` runs once, so the reset hook is registered a single time. The
// hook assigns a fresh State into the same object: a State& stays valid across a reset, but a
// reference into its loaded tree does not.
State& GetState() {
  static State state;
  static const bool registered = [] {
    engine::RegisterProcessReset("data.GameData", [] { state = State{}; });
    return true;
  }();
  (void)registered;
  return state;
}

engine::FileSystem& Files() {
  State& state = GetState();
  return state.fileSystem != nullptr ? *state.fileSystem : engine::RealFileSystem();
}

}  // namespace game_data_detail

using game_data_detail::GetState;

namespace {

// A spend larger than the balance takes nothing.
bool AddToBalance(int& balance, int value) {
  // The sum is made in 64 bits so that a large negative value cannot overflow. With a balance of
  // 30, a spend of 50 gives -20 and is refused, while a spend of 30 gives 0 and goes through.
  if (value < 0 && std::int64_t{balance} + value < 0) return false;
  balance = saturating::Add(balance, value);
  return true;
}

// Keeps the file as it was read before the repaired tree replaces it, and
// tells what was replaced. Without a copy the file is never overwritten.
void KeepRepairedCopy(const std::string& path, const std::string& text, const std::vector<std::string>& repairs) {
  // A file broken everywhere must not flood the log; the copy holds it all.
  constexpr std::size_t kLinesShown = 20;
  auto& state = GetState();
  std::string error;
  state.repairedCopyPath = RepairedCopy::Keep(game_data_detail::Files(), path, text, error);
  const std::string count = std::to_string(repairs.size()) + (repairs.size() == 1 ? " value" : " values");
  if (state.repairedCopyPath.empty()) {
    // LoadData calls SaveData right after this function; with the flag off that call returns
    // before writing, so the file on disk stays as it was.
    state.writable = false;
    engine::LogError("save file: " + path + " has " + count +
                     " that had to be replaced, and no copy of it can be kept (" + error +
                     "); playing with the replaced values, kept in memory only until the next start");
  } else {
    engine::LogWarning("save file: " + path + " has " + count +
                       " that had to be replaced; the file as it was is kept as " + state.repairedCopyPath);
  }
  // With 23 repairs this logs the first 20, and the line after the loop says "and 3 more".
  for (std::size_t i = 0; i < repairs.size() && i < kLinesShown; ++i)
    engine::LogWarning("save file: " + repairs[i]);
  if (repairs.size() > kLinesShown)
    engine::LogWarning("save file: and " + std::to_string(repairs.size() - kLinesShown) + " more");
}

}  // namespace

// --- Where things are

void GameData::SetDataDirectory(const std::string& folder) {
  auto& state = GetState();
  state.dataDirectory = folder;
  // dataPath appends the file name directly, so the slash is needed here. An empty folder stays
  // empty, because that is the sign for playing in memory only.
  if (!folder.empty() && folder.back() != '/') state.dataDirectory += '/';
  // The tree is dropped without a save. The paths and flags below describe the load from the
  // former folder, so they go back to their starting values with it.
  state.data.reset();
  state.setAsidePath.clear();
  state.repairedCopyPath.clear();
  state.writable = true;
  state.warnedNotPersistent = false;
}

const std::string& GameData::DataDirectory() { return GetState().dataDirectory; }

std::string GameData::dataPath() {
  const auto& folder = GetState().dataDirectory;
  return folder.empty() ? std::string() : folder + "data.json";
}

void GameData::SetFileSystem(engine::FileSystem* fileSystem) { GetState().fileSystem = fileSystem; }

void GameData::SetAssetsDirectory(const std::string& folder) {
  auto& state = GetState();
  state.assetsDirectory = folder;
  state.equipConfig.reset();
  state.names.reset();
}

// --- Loading and saving

Data& GameData::data() {
  // Every way out of LoadData stores a tree, so there is one to dereference below.
  if (!GetState().data) LoadData();
  return *GetState().data;
}

// On a first load each branch must store the tree before it calls SaveData: SaveData fetches it
// through data(), which would start another load if there were none yet.
void GameData::LoadData() {
  auto& state = GetState();
  // The catalogue first: the default striker points come from it.
  Data loaded = SaveFile::DefaultData(equipConfig(), GetRandomPlayerName());
  state.setAsidePath.clear();
  state.repairedCopyPath.clear();
  // A new load gets a new chance: a failure that stopped saving after an earlier load no longer
  // counts.
  state.writable = true;
  const std::string path = dataPath();
  if (path.empty()) {
    state.data = std::move(loaded);
    return;
  }

  std::string text;
  std::string error;
  const engine::ReadStatus status = game_data_detail::Files().Read(path, text, error);
  if (status == engine::ReadStatus::NotFound) {
    state.data = std::move(loaded);
    // Written at once so that the guest name drawn above is the one the next start reads, instead
    // of a newly drawn one.
    SaveData();
    return;
  }
  if (status == engine::ReadStatus::Failed) {
    // The file may be perfectly good; only reading it failed. Keep it as it is.
    state.writable = false;
    state.data = std::move(loaded);
    engine::LogError("save file: cannot read " + path + " (" + error +
                     "); playing with the defaults and leaving the file untouched until the next start");
    return;
  }

  // Reading fills a copy, so `loaded` still holds the plain defaults for the fallback below if the
  // text turns out to be unreadable.
  Data parsed = loaded;
  SaveFile::ReadResult result = SaveFile::Read(text, parsed);
  if (result.ok) {
    SaveFile::LinkCatalogue(parsed.equipData, equipConfig());
    // Adds to the same list as the read, so a value of the right type but out of range also leads
    // to a kept copy and a mended file.
    SaveFile::BringIntoRange(parsed, equipConfig(), result.problems);
    state.data = std::move(parsed);
    if (!result.problems.empty()) {
      KeepRepairedCopy(path, text, result.problems);
      // With the copy safe, the mended tree replaces the file at once: the
      // next start has nothing to repair and keeps no second copy. (Without
      // a copy the tree stays in memory.)
      SaveData();
    }
    return;
  }

  state.data = std::move(loaded);
  // The file has to be moved away before SaveData runs, because the defaults are written to the
  // same path and would replace the only copy.
  state.setAsidePath = engine::SetAsideUnreadable(game_data_detail::Files(), path, error);
  if (state.setAsidePath.empty()) {
    state.writable = false;
    engine::LogError("save file: " + path + " cannot be read (" + result.error + ") nor moved aside (" + error +
                     "); playing with the defaults, kept in memory only until the next start");
    return;
  }
  engine::LogWarning("save file: " + path + " cannot be read (" + result.error + "); kept as " +
                     state.setAsidePath + ", starting from the defaults");
  SaveData();
}

bool GameData::SaveData() {
  auto& state = GetState();
  // While saves are held the call reports success without writing, so true does not prove that the
  // change has reached the disk.
  if (state.savesHeld > 0) return true;
  // Fetched before the writable test on purpose: this may be the first use, and the load it starts
  // can turn writable off.
  const Data& tree = data();
  const std::string path = dataPath();
  if (path.empty()) {
    // Logged once, not at every change; SetDataDirectory arms the message again.
    if (!state.warnedNotPersistent) {
      engine::LogInfo("save file: no data folder set; the player's data is kept in memory only");
      state.warnedNotPersistent = true;
    }
    return true;
  }
  // Another copy of the game holds the data folder: its saves and ours
  // would undo each other, so this one plays from memory (said at start-up).
  if (!state.writable || engine::DataReadOnly()) return false;
  std::string error;
  // A failed write leaves both the tree and the writable flag alone, so the next save tries again
  // and carries this change with it.
  if (!engine::WriteFileAtomically(game_data_detail::Files(), path, SaveFile::Write(tree), error)) {
    // The error says whether the previous file is known to be intact.
    engine::LogError("save file: cannot write " + path + " (" + error + "); the change is kept in memory");
    return false;
  }
  return true;
}

const std::string& GameData::SetAsidePath() { return GetState().setAsidePath; }

const std::string& GameData::RepairedCopyPath() { return GetState().repairedCopyPath; }

void GameData::Init() {
  engine::Preferences& prefs = engine::Prefs();
  // Set only when the key is missing, so a value stored later survives the next Init.
  if (!prefs.HasKey(kFirstEnterGame)) prefs.SetInt(kFirstEnterGame, 1);
  // A free rename whose mark a kill kept from the preferences.
  if (data().userInfo.freeRenameUsed && !prefs.HasKey(profile_items::kFirstChangeName))
    prefs.SetInt(profile_items::kFirstChangeName, 1);
  DailyReset();
  game_data_detail::State& state = game_data_detail::GetState();
  // Checked once per process state: a later Init may come while a match is being played, and its
  // pot must not be forfeited as a leftover.
  if (!state.staleStakeChecked) {
    state.staleStakeChecked = true;
    if (StakeInPlay() > 0) {
      engine::LogInfo("the staked match of the last run was not finished; its entry fee stays with the table");
      ForfeitStakedMatch();
    }
  }
  // A second Init (a test, a restart of the splash) must not count matches twice.
  EventManager::StopListening("GameOver", EventCallback<bool>(&GameData::OnGameOver));
  EventManager::StopListening("GamePlay", EventCallback<>(&GameData::OnGamePlay));
  EventManager::StopListening("Tiktok", EventCallback<>(&GameData::OnTiktok));
  EventManager::StartListening("GameOver", EventCallback<bool>(&GameData::OnGameOver));
  EventManager::StartListening("GamePlay", EventCallback<>(&GameData::OnGamePlay));
  EventManager::StartListening("Tiktok", EventCallback<>(&GameData::OnTiktok));
}

namespace {

// The counter of a file written before it named its day counts the day of
// the last reset, or none at all.
std::string DayOfCounter(const Stats& stats) {
  // The day named in the save wins over the preference. A missing or unparsable preference date
  // gives "", which the caller takes as an unknown day.
  if (!stats.dailyChestDay.empty()) return stats.dailyChestDay;
  engine::DateTime last;
  engine::Preferences& prefs = engine::Prefs();
  if (prefs.HasKey(GameData::kDailyUpdateKey) && ParsePrefsDate(prefs.GetString(GameData::kDailyUpdateKey), last))
    return calendar_day::Of(last);
  return {};
}

}  // namespace

bool GameData::DailyChestsToToday() {
  Stats& s = stats();
  const std::string today = calendar_day::Of(engine::DeviceTime().Now());
  const std::string counted = DayOfCounter(s);
  if (counted == today) {
    // The count already belongs to today and only lacks its day; true makes the caller save the
    // name just added.
    if (s.dailyChestDay.empty()) {
      s.dailyChestDay = today;
      return true;
    }
    return false;
  }
  // The day left keeps its count, at least what it had before.
  if (!counted.empty()) {
    // The lookup creates an entry of 0 for a day not seen before. Leaving Monday with 3 chests
    // stores 3 under Monday; if the clock returns to Monday, the counter goes on from 3, not from
    // 0.
    int& kept = s.otherDailyChests[counted];
    if (s.dailyChestCount > kept) kept = s.dailyChestCount;
  }
  constexpr int kAllTaken = std::numeric_limits<int>::max();
  const auto again = s.otherDailyChests.find(today);
  // A day reported as forgotten gets the int maximum, so going back to it does not open a fresh
  // count. Otherwise the day's own stored count is used, or 0 for a new day.
  s.dailyChestCount = calendar_day::Forgotten(s.otherDailyChests, today) ? kAllTaken
                      : again != s.otherDailyChests.end()               ? again->second
                                                                        : 0;
  // Today's count now lives in dailyChestCount, so its entry goes, after its value was read above
  // and before KeepBound trims the other days.
  if (again != s.otherDailyChests.end()) s.otherDailyChests.erase(again);
  calendar_day::KeepBound(s.otherDailyChests);
  s.dailyChestDay = today;
  return true;
}

bool GameData::DailyReset() {
  engine::Preferences& prefs = engine::Prefs();
  const engine::DateTime now = engine::DeviceTime().Now();
  const std::string today = calendar_day::Of(now);
  bool changed = false;
  // Must come before DailyUpdateKey is rewritten: for a counter without a day, DayOfCounter reads
  // the old date from that key, and today's date there would pass off an old count as today's.
  if (DailyChestsToToday()) {
    SaveData();
    changed = true;
  }
  engine::DateTime last;
  // A missing or unreadable date counts as not marked, so the reset runs and writes a good one.
  const bool marked = prefs.HasKey(kDailyUpdateKey) && ParsePrefsDate(prefs.GetString(kDailyUpdateKey), last) &&
                      calendar_day::Of(last) == today;
  if (!marked) {
    prefs.DeleteKey(kDailyFreePack);
    prefs.SetString(kDailyUpdateKey, FormatPrefsDate({now.year, now.month, now.day, 0, 0, 0}));
    changed = true;
  }
  return changed;
}

void GameData::OnTiktok() {
  // Raised only when the reset changed something, so ticks within the same day stay silent.
  if (DailyReset()) EventManager::TriggerEvent("FreePackUpdate");
}

// --- Currencies

int GameData::Coin() { return data().userData.coin; }

void GameData::SetCoin(int value) {
  data().userData.coin = value < 0 ? 0 : value;
  SaveData();
  EventManager::TriggerEvent("CoinChange", value);
}

int GameData::Gem() { return data().userData.gem; }

void GameData::SetGem(int value) {
  data().userData.gem = value < 0 ? 0 : value;
  SaveData();
  EventManager::TriggerEvent("GemChange", value);
}

bool GameData::AddCoinData(int value) {
  // A refused spend returns before any save. True means that the balance moved in memory, not that
  // the write succeeded.
  if (!AddToBalance(data().userData.coin, value)) return false;
  SaveData();
  return true;
}

bool GameData::AddGemData(int value) {
  if (!AddToBalance(data().userData.gem, value)) return false;
  SaveData();
  return true;
}

// --- Test mode

bool GameData::AutoSave() { return engine::Prefs().GetInt(kAutoSave) == 1; }
void GameData::SetAutoSave(bool on) { engine::Prefs().SetInt(kAutoSave, on ? 1 : 0); }

// --- Profile

bool GameData::Sound() { return data().userInfo.sound; }
void GameData::SetSound(bool on) {
  data().userInfo.sound = on;
  SaveData();
}

bool GameData::Notification() { return data().userInfo.notification; }
void GameData::SetNotification(bool on) {
  data().userInfo.notification = on;
  SaveData();
}

int GameData::AvatarIndex() { return data().userInfo.avatarIndex; }
void GameData::SetAvatarIndex(int index) {
  data().userInfo.avatarIndex = index;
  // The index is already set, so listeners see the new avatar, and whatever they change in the
  // tree goes into the save that follows.
  EventManager::TriggerEvent("AvatarChange");
  SaveData();
}
std::string GameData::Avatar() { return "Sprites/Avatar/" + std::to_string(AvatarIndex()); }

int GameData::FrameIndex() { return data().userInfo.frameIndex; }
void GameData::SetFrameIndex(int index) {
  data().userInfo.frameIndex = index;
  EventManager::TriggerEvent("FrameChange");
  SaveData();
}
std::string GameData::Frame() { return "Sprites/Frame/" + std::to_string(FrameIndex()); }

// Refers into the loaded tree, so it must not be kept across LoadData or SetDataDirectory.
std::vector<int>& GameData::UnlockAvatar() { return data().userInfo.unlockAvatar; }
std::vector<int>& GameData::UnlockFrame() { return data().userInfo.unlockFrame; }

std::string GameData::UserName() { return data().userInfo.userName; }
void GameData::SetUserName(const std::string& name) {
  data().userInfo.userName = UserNameText::Capped(name);
  SaveData();
}

bool GameData::PlayerFirst() {
  bool& first = data().userInfo.first;
  // The stored value is the last answer given, so the turn order carries on after a restart. Call
  // this once per match; a second call would pass the opening back.
  first = !first;
  SaveData();
  return first;
}

int GameData::StrikerIndex() { return data().userInfo.strikerIndex; }
void GameData::SetStrikerIndex(int index) {
  // Unlike the avatar and the frame, no event follows, so a screen showing the striker must read
  // the index again. Puck, board and halo work the same way.
  data().userInfo.strikerIndex = index;
  SaveData();
}
int GameData::PuckIndex() { return data().userInfo.puckIndex; }
void GameData::SetPuckIndex(int index) {
  data().userInfo.puckIndex = index;
  SaveData();
}
int GameData::BoardIndex() { return data().userInfo.boardIndex; }
void GameData::SetBoardIndex(int index) {
  data().userInfo.boardIndex = index;
  SaveData();
}
int GameData::HaloIndex() { return data().userInfo.haloIndex; }
void GameData::SetHaloIndex(int index) {
  data().userInfo.haloIndex = index;
  SaveData();
}
