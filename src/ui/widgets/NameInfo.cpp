/*
 * Writes the user name from GameData into a text it is given: once on attaching, then on enabling
 * and on change events while subscribed.
 */
#include "ui/widgets/NameInfo.h"

#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"

NameInfo& NameInfo::Attach(engine::Node& holder, engine::Text& nameText) {
  NameInfo& info = holder.AddComponent<NameInfo>();
  info.text = &nameText;
  info.Refresh();
  return info;
}

void NameInfo::OnEnable() {
  EventManager::StartListening("UserInfoChange", EventCallback<>(this, &NameInfo::Refresh));
  Refresh();
}

void NameInfo::OnDisable() {
  EventManager::StopListening("UserInfoChange", EventCallback<>(this, &NameInfo::Refresh));
}

void NameInfo::Refresh() {
  // Null until Attach assigns it, which can be after OnEnable.
  if (text != nullptr) text->SetText(GameData::UserName());
}
