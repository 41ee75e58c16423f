#pragma once
// The start scene: the logo rises and grows, the decorative pieces bob, and
// the progress bar fills while the next scene loads in the background (the
// tutorial on a first start, the home scene otherwise). When the bar is full
// the next scene is shown. 0.2 s in, the layout's size is stored as the
// screen size the pages slide by.

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class Splash : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "Splash";
  // Builds the splash's nodes under the scene root.
  static void BuildScene(engine::Node& root);

  // Progress of the bar, 0..1.
  float Progress() const { return progress_; }
  // The bar is full (the next scene is released, if there is one).
  bool Finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine ProgressAnimation();
  // Stores the layout's size in ShareClass::screenSize.
  engine::Routine MeasureScreen();
  void ShowProgress(float p);
  void StartNextSceneLoad();

  engine::Node* logo_ = nullptr;
  std::vector<engine::Node*> balls_;
  engine::Image* fill_ = nullptr;
  engine::Node* glow_ = nullptr;
  engine::Text* percent_ = nullptr;
  float progress_ = 0.0f;
  bool finished_ = false;
};
