// GameData: avatars, frames and names bought with gems. The gems and what
// they buy are changed in memory and written by one save, so a game killed
// at any moment keeps both or neither; the events follow the save.

#include <algorithm>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "data/ProfileItems.h"
#include "data/UserNameText.h"
#include "engine/prefs/Preferences.h"

namespace {

bool Owns(const std::vector<int>& owned, int index) {
  return std::find(owned.begin(), owned.end(), index) != owned.end();
}

// Owns picture `index` of a list of `count` and makes it `current`.
bool UnlockForGems(std::vector<int>& owned, int& current, int count, int index, int price, const char* changeEvent) {
  UserData& user = GameData::data().userData;
  if (index < 0 || index >= count || price < 0 || Owns(owned, index) || user.gem < price) return false;
  user.gem -= price;
  owned.push_back(index);
  current = index;
  GameData::SaveData();
  EventManager::TriggerEvent("GemChange", user.gem);
  EventManager::TriggerEvent(changeEvent);
  return true;
}

}  // namespace

bool GameData::UnlockAvatarForGems(int index, int price) {
  UserInfo& info = data().userInfo;
  return UnlockForGems(info.unlockAvatar, info.avatarIndex, profile_items::kAvatarCount, index, price, "AvatarChange");
}

bool GameData::UnlockFrameForGems(int index, int price) {
  UserInfo& info = data().userInfo;
  return UnlockForGems(info.unlockFrame, info.frameIndex, profile_items::kFrameCount, index, price, "FrameChange");
}

namespace {

// Compared as it would be kept: a name only longer than the limit allows
// is the same name.
bool NameAcceptable(const std::string& kept, const UserInfo& info) {
  return UserNameText::Length(kept) >= 2 && kept != info.userName;
}

}  // namespace

bool GameData::RenameForGems(const std::string& name, int price) {
  UserInfo& info = data().userInfo;
  UserData& user = data().userData;
  const std::string kept = UserNameText::Capped(name);
  if (!NameAcceptable(kept, info) || price < 0 || user.gem < price) return false;
  user.gem -= price;
  info.userName = kept;
  SaveData();
  if (price > 0) EventManager::TriggerEvent("GemChange", user.gem);
  return true;
}

bool GameData::FreeRenameUsed() {
  return data().userInfo.freeRenameUsed || engine::Prefs().HasKey(profile_items::kFirstChangeName);
}

bool GameData::RenameForFree(const std::string& name) {
  UserInfo& info = data().userInfo;
  const std::string kept = UserNameText::Capped(name);
  if (FreeRenameUsed() || !NameAcceptable(kept, info)) return false;
  info.userName = kept;
  info.freeRenameUsed = true;
  SaveData();
  engine::Prefs().SetInt(profile_items::kFirstChangeName, 1);
  return true;
}
