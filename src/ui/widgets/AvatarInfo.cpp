/*
 * Copies the saved avatar and frame into two images, listening for changes only while enabled.
 */
#include "ui/widgets/AvatarInfo.h"

#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"

AvatarInfo& AvatarInfo::Attach(engine::Node& holder, engine::Image& avatarImage, engine::Image& frameImage) {
  AvatarInfo& info = holder.AddComponent<AvatarInfo>();
  info.avatar = &avatarImage;
  info.frame = &frameImage;
  // If the component was enabled while being added, its images were still null then, so they are
  // filled here.
  info.Refresh();
  return info;
}

void AvatarInfo::OnEnable() {
  EventManager::StartListening("AvatarChange", EventCallback<>(this, &AvatarInfo::Refresh));
  EventManager::StartListening("FrameChange", EventCallback<>(this, &AvatarInfo::Refresh));
  // Catches up on changes made while it was not listening.
  Refresh();
}

// Removes the same two callbacks that OnEnable added.
void AvatarInfo::OnDisable() {
  EventManager::StopListening("AvatarChange", EventCallback<>(this, &AvatarInfo::Refresh));
  EventManager::StopListening("FrameChange", EventCallback<>(this, &AvatarInfo::Refresh));
}

void AvatarInfo::Refresh() {
  if (avatar == nullptr || frame == nullptr) return;  // enabled before Attach set them
  avatar->SetPath(GameData::Avatar());
  frame->SetPath(GameData::Frame());
}
