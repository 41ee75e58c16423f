#pragma once
// The player's lasting state behind one static facade: the save file
// data.json (profile, currencies, level, owned equipment, statistics), the
// preference entries of the start-up and the daily reset, the equipment
// catalogue and its card rules. Every change saves the whole file before it
// returns, written atomically; a file that cannot be read is kept beside it
// as data.json.corrupt-<date-time> and the game starts from the defaults.
// A file that reads but holds values that had to be replaced (a wrong type,
// a number out of range, an over-long name) is copied byte for byte to
// data.json.repaired-<date-time>, each replaced value is logged, and the
// mended file is written as soon as the copy is safe (once, not at every
// start).
//
// Until SetDataDirectory is called (tests, tools) the data lives in memory
// only. engine::ResetProcessState() forgets the tree, the catalogue and the
// folders.

#include <functional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "data/ChestReward.h"
#include "data/SaveRecords.h"
#include "data/StaticConfig.h"
#include "data/UserNameText.h"
#include "engine/time/DeviceClock.h"

namespace engine {
class FileSystem;
}
struct CChest;

class GameData {
 public:
  GameData() = delete;

  // --- Where things are
  // The folder of data.json (and analytics.jsonl); the loaded tree is
  // dropped so the next use reads from there.
  static void SetDataDirectory(const std::string& folder);
  static const std::string& DataDirectory();  // with a trailing '/', or ""
  static std::string dataPath();              // "" while in memory only
  // The file operations used for data.json (not owned; null: the real disk).
  static void SetFileSystem(engine::FileSystem* fileSystem);
  // Where "EquipConfig" and "english_name" are read; "" is the packaged assets.
  static void SetAssetsDirectory(const std::string& folder);

  // --- Loading and saving
  // Start-up: marks "FirstEnterGame", runs the daily reset, listens to
  // "GameOver", "GamePlay" and "Tiktok" (the daily reset again, so a game
  // running past midnight starts the new day). Safe to call again.
  static void Init();
  static Data& data();  // loads on first use
  static void LoadData();
  // True when the tree is on disk (or there is no disk to write to).
  static bool SaveData();
  // The name an unreadable save file was kept under at the last load, or "".
  static const std::string& SetAsidePath();
  // The name of the copy kept at the last load because values in the file
  // had to be replaced, or "".
  static const std::string& RepairedCopyPath();

  // --- Currencies
  static int Coin();
  static void SetCoin(int value);  // clamps at 0, saves, "CoinChange"(int)
  static int Gem();
  static void SetGem(int value);  // clamps at 0, saves, "GemChange"(int)
  // Adds (a negative value spends) and saves, silently. A spend larger than
  // the balance takes nothing and returns false; gains stop at the int limit.
  static bool AddCoinData(int value);
  static bool AddGemData(int value);

  // --- Profile
  static bool Sound();
  static void SetSound(bool on);
  static bool Notification();
  static void SetNotification(bool on);
  static int AvatarIndex();
  static void SetAvatarIndex(int index);  // "AvatarChange", then saves
  static std::string Avatar();            // picture path "Sprites/Avatar/<index>"
  static int FrameIndex();
  static void SetFrameIndex(int index);  // "FrameChange", then saves
  static std::string Frame();            // picture path "Sprites/Frame/<index>"
  // The live owned lists: add to them, then SaveData().
  static std::vector<int>& UnlockAvatar();
  static std::vector<int>& UnlockFrame();
  static std::string UserName();
  // Keeps the first kMaxUserNameLength characters (code points) of `name`;
  // a name read from the file is held to the same length.
  static constexpr std::size_t kMaxUserNameLength = UserNameText::kMaxLength;
  static void SetUserName(const std::string& name);
  // Who opens the next match: true, false, true, ... (flips and saves).
  static bool PlayerFirst();
  static int StrikerIndex();
  static void SetStrikerIndex(int index);
  static int PuckIndex();
  static void SetPuckIndex(int index);
  static int BoardIndex();
  static void SetBoardIndex(int index);
  static int HaloIndex();
  static void SetHaloIndex(int index);

  // --- Level and statistics
  static int Level();
  // At most one level per call; the surplus stays in exp. A negative amount
  // takes exp down to 0 at most.
  static void AddExp(int exp);
  static Stats& stats();

  // --- Stakes
  static void SetPledge(int index);
  // The largest tier whose entry fee is at most a quarter of the coins.
  static int PledgeRecommend();
  static std::string GetPledgeStr(float pledge);  // 2500000 → "2.5M", 2000 → "2K"

  // --- Names
  static std::string GetRandomPlayerName();  // "Guest" + five upper-case hex digits
  static std::string GetRandomName();        // a made-up opponent's name

  // --- Staked matches. The fee and the pot each move in one save, and the
  // pot in play is part of the saved data, so a game killed at any moment
  // neither loses a payout that was made nor makes one twice.
  // Entering a match for `pot` (both fees): the player's fee, pot / 2, is
  // taken, `exp` is granted, and the pot is in play until the match is
  // settled or forfeited. "CoinChange" follows the save. False, with nothing
  // changed, when the coins fall short of the fee or the pot is negative.
  static bool EnterStakedMatch(int pot, int exp);
  // The pot in play, 0 when no staked match is.
  static int StakeInPlay();
  struct Settlement {
    bool paid = false;         // a pot was in play and is now settled
    int coins = 0;             // coins added to the balance (the pot on a win)
    bool chestEarned = false;  // a staked win: `recordChest` ran before the save
    int levelBefore = 1;       // the player's level before and after the
    int levelAfter = 1;        // experience of this result
  };
  // The match in play is decided: the win and loss statistics, the pot to a
  // winning player and `exp` experience, in one save. On a win
  // `recordChest` runs just before that save to put the win's chest into
  // the tree (RecordChest), so the pot and the chest are kept or lost
  // together. Without a pot in play (already settled, or a table opened
  // straight from the command line) nothing was staked and nothing is
  // recorded: no statistic, no experience, no chest, no analytics. The
  // "GameOver" that follows the decision records nothing either.
  static Settlement SettleStakedMatch(bool win, int exp, const std::function<void()>& recordChest = {});
  // The player leaves a match before it is decided: the fee stays with the
  // table. A pot still in play at start-up (a game killed mid-match) is
  // forfeited the same way.
  static void ForfeitStakedMatch();

  // --- The daily reset: a calendar day other than the last reset's (the
  // clock may go either way) brings that day's quick chests and pack mark.
  // Returns true when it changed anything; a new day then raises
  // "FreePackUpdate", so the store shows the new day's pack.
  // The quick chests' counter is moved to today in one save: the day it
  // leaves keeps its count, and a day met again goes on from its own. Then
  // the pack's mark is deleted and "DailyUpdateKey" written last, so a kill
  // after any of these writes leaves the rest for the next start, and none of
  // them pays anything (the pack's days are the ladder's).
  static bool DailyReset();
  // Moves the quick chests' counter to today's day, in memory only (the
  // caller saves): a chest won just after midnight, before the tick.
  static bool DailyChestsToToday();

  // --- Match bookkeeping (event handlers; nothing in practice)
  static void OnGameOver(bool win);
  static void OnGamePlay();

  // --- Chests: a new chest of `type` for the slot row (its kind and wait
  // follow the chest rules); when every open slot is taken it is returned
  // but not kept. Defined with the chest slots. A kept chest is recorded as
  // chestAward in the save that moves the counters, so the row can take it
  // at the next start if a kill comes before the row stores it.
  static CChest AddChest(ChestType type);
  // AddChest's chest in the tree only (the counters and chestAward), for a
  // caller that saves it with more; the caller then sends "AddChest" with
  // it unless every open slot was taken.
  static CChest RecordChest(ChestType type);
  // The result screen's settlement: SettleStakedMatch, whose one save holds
  // the pot and, on a staked win, the win's wooden chest (RecordChest); the
  // row takes the chest after that save, and a kill before the row's write
  // leaves it to the row's next start (see chestAward above). `chest` gets
  // the chest won, and `rowFull` whether every open slot was taken so it
  // was lost; both are left alone without a chest.
  static Settlement SettleStakedMatchWithChest(bool win, int exp, CChest& chest, bool& rowFull);

  // --- Chest openings (GameDataChest.cpp): the opening in progress lives
  // in the save file; each operation below is one save, so a kill never
  // splits a payment from its goods (the logic is chests/ChestOpening).
  // The opening in progress, or null.
  static const ChestOpeningRecord* CurrentChestOpening();
  // Takes `gemPrice` gems and records `opening` in one save. Its serial
  // (at least 1) is the caller's: above every serial the slot row has
  // recorded. 0, with nothing changed, when an opening is in progress, the
  // price is negative or the gems fall short; else the serial.
  static int BeginChestOpening(ChestOpeningRecord opening, int gemPrice);
  struct ChestHanding {
    bool done = false;    // false: no such entry, or handed before; nothing changed
    int cardsBefore = 0;  // the item's cards before
    int surplus = 0;      // cards the item could not take
    int surplusGems = 0;  // paid for them: 5 a card for a superior item, else 1
  };
  // Hands reward `position` of the opening to the player (GetReward,
  // silently), pays its surplus gems and marks it handed: one save.
  static ChestHanding HandChestReward(int position);
  // Clears the opening (rewards not handed are given up): one save.
  static void FinishChestOpening();
  // The last chest a won match put into the slot row, or null.
  static const ChestAwardRecord* LastChestAward();
  // Takes `price` gems for slot `index` of the slot row and records the
  // slot as bought, in one save ("GemChange" follows). The row unlocks it
  // (chests/ChestManager::BuySlot) and, after a kill between the two
  // writes, at its next start. False, with nothing changed, for a negative
  // price, an index outside the row, a slot bought before or too few gems.
  static bool BuyChestSlot(int index, int price);
  // The slots bought so far.
  static const std::vector<int>& BoughtChestSlots();

  // --- Free rewards: the free-coin ladder, the daily free pack and the coin
  // shortage's video (GameDataFreeReward.cpp). The goods and the record of
  // them move in one save: freeReward in data.json names the last reward
  // handed out, so a preference entry written after it (the ladder's state,
  // "DailyFreePack") can be brought up to date at the next start when a kill
  // came between the two writes.
  // Adds `coins` and `gems` silently (each stops at the int limit) and
  // records the reward as given by `source` at `when`; returns its serial
  // (at least 1, above the last one). 0, with nothing changed, for a
  // negative amount or an empty source.
  static int GrantFreeReward(const std::string& source, int coins, int gems, const engine::DateTime& when);
  // The last free reward handed out, or null.
  static const FreeRewardRecord* LastFreeReward();

  // --- Profile purchases (GameDataProfile.cpp): the gems and what they buy
  // move in one save; the events of the setters follow it. Each returns
  // false, with nothing changed, when the gems fall short, the price is
  // negative, the index lies outside the list or the item is owned already.
  // Owns avatar (frame) `index` and makes it the current one: "GemChange",
  // then "AvatarChange" ("FrameChange").
  static bool UnlockAvatarForGems(int index, int price);
  static bool UnlockFrameForGems(int index, int price);
  // Renames the player for `price` gems (0 for the free first rename):
  // "GemChange" when gems were taken. False, with nothing changed, also for
  // a name of fewer than 2 characters or equal to the current one.
  static bool RenameForGems(const std::string& name, int price);
  // The first rename is free. The new name and the mark that the free
  // rename is spent move in one save; the preference "FirstChangeName"
  // follows, and Init writes it when a kill came between. False, with
  // nothing changed, when the free rename is spent or the name is refused
  // as above.
  static bool FreeRenameUsed();
  static bool RenameForFree(const std::string& name);

  // --- Catalogue lookups; kinds as in ItemKind. Pointers are null for
  // coins, gems and indices outside the lists.
  static const StaticConfig::EquipData& equipConfig();
  static const StaticConfig::Equip* GetConfig(int kind, int index);
  static const StaticConfig::Equip* GetConfig(const ChestReward& reward);
  static std::string GetName(int kind, int index);
  static Quality GetQuality(int kind, int index);
  // The catalogue entry of a save-file striker (same list position).
  static const StaticConfig::Striker* GetStriker(const DynamicConfig::Striker& striker);
  static DynamicConfig::Striker* GetStriker(const ChestReward& reward);
  static DynamicConfig::EquipData& equipData();
  static DynamicConfig::Equip* GetEquip(int kind, int index);
  static DynamicConfig::Equip* GetEquip(const ChestReward& reward);
  static std::string GetTitle(int kind);  // localised collection title
  static std::string GetTitle(const ChestReward& reward);
  // Picture paths: "<path>/Coin", "<path>/Gem", "<path>/Striker/<icon>", ...;
  // "" for other kinds. Screens pass "Sprites", the table "Game".
  static std::string GetIcon(int kind, int index, const std::string& path);
  static std::string GetIcon(const ChestReward& reward);
  static std::string GetPuckSprite(int index);  // "Game/Puck/<name>"
  static std::string GetHaloSprite(int index);  // "Game/Halo/<name>"
  // The animated display of a Legend striker: "Prefabs/Striker/<name>".
  static std::string GetLegendDisplay(int index);

  // --- Ownership and cards (each change saves)
  static bool IsHaveEquip(int kind, int index);
  static int GetEquipCount(int kind, int index);
  static int GetEquipCount(const ChestReward& reward);
  static int GetUpgradleCount(int kind, int index);
  static int GetUpgradleCount(const ChestReward& reward);
  // Owns the item and spends its cards, then saves. False, with nothing
  // changed, when it is owned already, the cards fall short or there is no
  // such item: the caller shows the shortage.
  static bool UnlockEquip(int kind, int index);
  // Hands one reward to the player; `surplus` gets the cards left over.
  // `sync` sets coins and gems through the event-raising setters.
  static bool GetReward(const ChestReward& reward, bool sync, int& surplus);

  // --- Striker levels
  static void Upgrade(int index, int property);
  static void Upgrade(int index);
  static void Upgrade(const ChestReward& reward);
  // 0 force, 1 aim, 2 time: the next property below its maximum, rotating
  // from level mod 3.
  static int NextProperty(const StaticConfig::Striker& config, const DynamicConfig::Striker& striker);
  static bool ReachMax(const StaticConfig::Striker& config, const DynamicConfig::Striker& striker);
  static bool ReachMax(int index);
  static int MaxOffset(const DynamicConfig::Striker& striker);
  // force / 10 + 1: the shot-power factor of the selected or any striker.
  static float StrikerForce();
  static float StrikerForce(int index);

  // --- Striker upgrade for coins: the price and the level move in one save,
  // so a game killed at any moment never keeps the coins without the level
  // or the level without the coins. Defined in GameDataUpgrade.cpp.
  // Takes `price` coins and raises striker `index` one level (its next
  // property), then "CoinChange" with the new balance. False, with nothing
  // changed, when the coins or the striker's cards fall short, every
  // property is at its maximum already, the price is negative or there is
  // no such striker.
  static bool UpgradeForCoins(int index, int price);

  // --- Preference keys
  static constexpr const char* kFirstEnterGame = "FirstEnterGame";
  static constexpr const char* kDailyUpdateKey = "DailyUpdateKey";
  static constexpr const char* kDailyFreePack = "DailyFreePack";
  static constexpr const char* kAutoSave = "AutoSave";

  // --- Test mode: the table saves its layout at every opponent turn while on.
  static bool AutoSave();
  static void SetAutoSave(bool on);

 private:
  static void OnTiktok();
};
