#pragma once
// The badge on the home page's free-coin button: how many free-coin rewards
// wait (the timed gift when it is offered, plus the day's videos not taken
// yet). It counts on creation, on "FreeCoinUpdate" and once a second (the
// gift's wait may end while the home page is shown), and hides at 0.

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class FreeCoinBtn : public engine::Behaviour {
 public:
  // Adds the badge ("Badge", its number "Badge/Count") to `button`.
  static FreeCoinBtn& Build(engine::Node& button);

  void Refresh();
  int Count() const { return count_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Text* countText = nullptr;
  engine::Node* badge_ = nullptr;
  int count_ = -1;
};
