#pragma once
// The match against the computer opponent. The back key opens the table's
// settings when no popup takes it. The moment the match is decided the
// result screen (ClearPopup) settles it and shows itself 2.5 s later.

#include "ui/scene/SceneCtrl.h"

namespace engine {
class Node;
}

class GameScene : public SceneCtrl {
 public:
  static constexpr const char* kSceneName = "Game";
  static void BuildScene(engine::Node& root);

  // The match was decided: the result screen takes over.
  void OnMatchDecided(bool playerWon);
  bool Decided() const { return decided_; }
  const char* ControllerName() const override { return "Game"; }
  // The back key when no popup takes it.
  void OnESCBtnClick() override;

 protected:
  void OnDestroy() override;

 private:
  bool decided_ = false;
};
