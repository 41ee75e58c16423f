/*
 * Registers the controller when enabled and unregisters it on destruction, not on disabling.
 */
#include "ui/scene/SceneCtrl.h"

#include "ui/scene/SceneManager.h"

void SceneCtrl::OnEnable() { SceneManager::Register(this); }

void SceneCtrl::OnDestroy() { SceneManager::Unregister(this); }
