/*
 * Keeps the current controller and the name of the last one left, and forwards scene changes to
 * SceneTree. Controllers set the current one through Register and Unregister.
 */
#include "ui/scene/SceneManager.h"

#include "core/ShareClass.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "ui/popup/PopupManager.h"
#include "ui/scene/SceneCtrl.h"

namespace {

struct SceneState {
  std::string last;
  SceneCtrl* current = nullptr;
};

SceneState& State() {
  static SceneState state;
  // A static initialiser runs once, so the reset hook is registered on the first use of the state
  // only.
  static const bool registered = [] {
    engine::RegisterProcessReset("ui.SceneManager", [] { State() = SceneState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// Must run before the load, while the old controller is still current. The name is copied into a
// string and so outlives that controller.
void RememberLeaving() {
  SceneState& state = State();
  state.last = state.current ? state.current->ControllerName() : "";
}

}  // namespace

const std::string& SceneManager::last() { return State().last; }

SceneCtrl* SceneManager::sc() { return State().current; }

void SceneManager::LoadScene(const std::string& name) {
  RememberLeaving();
  engine::SceneTree::Instance().LoadScene(name);
}

void SceneManager::LoadSceneAsync(const std::string& name) {
  RememberLeaving();
  engine::SceneTree::Instance().LoadSceneAsync(name);
}

void SceneManager::JumpAsync() {
  engine::SceneTree& tree = engine::SceneTree::Instance();
  if (!tree.PendingSceneName().empty()) tree.ActivatePendingScene();
}

const std::string& SceneManager::PendingScene() { return engine::SceneTree::Instance().PendingSceneName(); }

void SceneManager::OnESCBtnClick() {
  if (ShareClass::CloseIO) return;
  if (PopupManager* popups = PopupManager::Instance(); popups && popups->OnESCBtnClick()) return;
  if (SceneCtrl* controller = State().current) controller->OnESCBtnClick();
}

void SceneManager::Register(SceneCtrl* controller) { State().current = controller; }

void SceneManager::Unregister(SceneCtrl* controller) {
  SceneState& state = State();
  // If the next scene's controller has already registered, the old one's late destruction must not
  // clear it.
  if (state.current == controller) state.current = nullptr;
}
