#include "ui/Scenes.h"

#include "engine/node/SceneTree.h"
#include "services/ApplicationManager.h"
#include "ui/GameScene.h"
#include "ui/GuideScene.h"
#include "ui/PracticeScene.h"
#include "ui/Splash.h"
#include "ui/home/HomeScene.h"
#include "ui/match/MatchScene.h"
#include "ui/scene/SceneManager.h"

namespace {

struct SceneEntry {
  const char* name;
  void (*build)(engine::Node& root);
};

const SceneEntry kScenes[] = {
    {Splash::kSceneName, &Splash::BuildScene},
    {PracticeScene::kSceneName, &PracticeScene::BuildScene},
    {GameScene::kSceneName, &GameScene::BuildScene},
    {Match::kSceneName, &Match::BuildScene},
    {Guide::kSceneName, &Guide::BuildScene},
    {Home::kSceneName, &Home::BuildScene},
};

}  // namespace

void RegisterScenes(engine::SceneTree& tree) {
  for (const auto& scene : kScenes) tree.RegisterScene(scene.name, scene.build);
  // The app manager (made by the start-up) hands the back key to the scene
  // manager once a frame, whichever scene is loaded.
  ApplicationManager::SetBackKeyHandler(&SceneManager::OnESCBtnClick);
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& scene : kScenes) names.emplace_back(scene.name);
  return names;
}
