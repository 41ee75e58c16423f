/*
 * Both listens for and triggers the same event: a tap hides nothing directly but goes out as
 * kScreenClick false and returns through OnScreenClick, alongside any other listener.
 */
#include "ui/pledge/ScreenMask.h"

#include "core/EventManager.h"
#include "engine/node/Node.h"

void ScreenMask::Awake() {
  EventManager::StartListening(kScreenClick, EventCallback<bool>(this, &ScreenMask::OnScreenClick));
  GetNode().SetActive(false);
}

void ScreenMask::OnDestroy() {
  EventManager::StopListening(kScreenClick, EventCallback<bool>(this, &ScreenMask::OnScreenClick));
}

void ScreenMask::OnScreenClick(bool show) { GetNode().SetActive(show); }

void ScreenMask::OnPointerClick(const engine::PointerEvent& event) {
  (void)event;
  EventManager::TriggerEvent(kScreenClick, false);
}
