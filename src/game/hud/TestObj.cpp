/*
 * Applies the mode once by hand after subscribing, since it may already be set, and keeps
 * listening while hidden so the node can reappear.
 */
#include "game/hud/TestObj.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "engine/node/Node.h"

void TestObj::Awake() {
  EventManager::StartListening(kTestModeChange, EventCallback<>(this, &TestObj::OnTestModeChange));
  OnTestModeChange();
}

void TestObj::OnDestroy() {
  EventManager::StopListening(kTestModeChange, EventCallback<>(this, &TestObj::OnTestModeChange));
}

void TestObj::OnTestModeChange() { GetNode().SetActive(ShareClass::isTest); }
