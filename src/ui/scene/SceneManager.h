#pragma once
// Moving between the scenes of the game, and the back key.
//
// LoadScene switches at the frame's structural-change point. LoadSceneAsync
// builds the next scene hidden and holds it; JumpAsync releases it, so it
// is shown as soon as it is built. Both record in `last` the controller of
// the scene being left ("" when that scene has none, as the splash).
//
// The back key, once a frame: ignored while ShareClass::CloseIO is set;
// otherwise the scene's popups answer it first, and only when no popup is
// open does the current controller's OnESCBtnClick run.

#include <string>

class SceneCtrl;

class SceneManager {
 public:
  SceneManager() = delete;

  // The controller name of the scene that was left, e.g. "Game".
  static const std::string& last();
  // The current scene's controller, or nullptr (the splash has none).
  static SceneCtrl* sc();

  static void LoadScene(const std::string& name);
  static void LoadSceneAsync(const std::string& name);
  static void JumpAsync();
  // The scene held by LoadSceneAsync, or "".
  static const std::string& PendingScene();

  // The back key (see above). Safe to call with no scene loaded.
  static void OnESCBtnClick();

  // Controllers register themselves as they wake and go as they are destroyed.
  static void Register(SceneCtrl* controller);
  static void Unregister(SceneCtrl* controller);
};
