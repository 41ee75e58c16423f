#pragma once
// The match against the computer opponent. The scene controller routes the
// back key: the popups first, then the table's settings; once the match is
// decided the result notice shows who won and the back key leaves the table.

#include "engine/node/Component.h"

namespace engine {
class Node;
}

class GameScene : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Game";
  static void BuildScene(engine::Node& root);

  // The match was decided: the result notice over the table.
  void ShowResult(bool playerWon);
  bool Decided() const { return decided_; }
  // The back key when no popup takes it.
  void OnESCBtnClick();

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  bool decided_ = false;
};
