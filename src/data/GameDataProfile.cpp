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

bool GameData::RenameForGems(const std::string& name, int price) {
  UserInfo& info = data().userInfo;
  UserData& user = data().userData;
  // Compared as it would be kept: a name only longer than the limit allows
  // is the same name.
  const std::string kept = UserNameText::Capped(name);
  if (UserNameText::Length(kept) < 2 || kept == info.userName || price < 0 || user.gem < price) return false;
  user.gem -= price;
  info.userName = kept;
  SaveData();
  if (price > 0) EventManager::TriggerEvent("GemChange", user.gem);
  return true;
}
