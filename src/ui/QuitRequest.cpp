/*
 * Counts quit requests and passes each one to the installed handler, or logs it when there is
 * none. Going home becomes such a request when the scene tree has no "Home" scene.
 */
#include "ui/QuitRequest.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "ui/scene/SceneManager.h"

namespace {

struct QuitState {
  std::function<void()> handler;
  int count = 0;
};

QuitState& State() {
  static QuitState state;
  static const bool registered = [] {
    engine::RegisterProcessReset("ui.QuitRequest", [] { State() = QuitState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

}  // namespace

namespace QuitRequest {

void SetHandler(std::function<void()> handler) { State().handler = std::move(handler); }

void Request() {
  QuitState& state = State();
  // Counted before the handler runs, so a handler that asks for Count already sees its own
  // request.
  ++state.count;
  if (state.handler) {
    state.handler();
  } else {
    engine::LogInfo("quit requested (no quit handler installed)");
  }
}

int Count() { return State().count; }

}  // namespace QuitRequest

namespace SceneFlow {

void GoHome() {
  if (engine::SceneTree::Instance().HasScene("Home")) {
    // Through the scene manager, so home knows a table was left.
    SceneManager::LoadScene("Home");
  } else {
    QuitRequest::Request();
  }
}

}  // namespace SceneFlow
