#pragma once
// The match against the computer opponent. The back key opens the table's
// settings when no popup takes it; once the match is
// decided the result notice shows who won and the back key leaves the table.

#include "ui/scene/SceneCtrl.h"

namespace engine {
class Node;
}

class GameScene : public SceneCtrl {
 public:
  static constexpr const char* kSceneName = "Game";
  static void BuildScene(engine::Node& root);

  // The match was decided: the result notice over the table.
  void ShowResult(bool playerWon);
  bool Decided() const { return decided_; }
  const char* ControllerName() const override { return "Game"; }
  // The back key when no popup takes it.
  void OnESCBtnClick() override;

 protected:
  void OnDestroy() override;

 private:
  bool decided_ = false;
};
