#include "ui/Scenes.h"

#include "engine/node/SceneTree.h"
#include "ui/GameScene.h"
#include "ui/GuideScene.h"
#include "ui/PracticeScene.h"
#include "ui/Splash.h"
#include "ui/home/HomeScene.h"
#include "ui/scene/BackKeyRoute.h"

namespace {

struct SceneEntry {
  const char* name;
  void (*build)(engine::Node& root);
};

const SceneEntry kScenes[] = {
    {Splash::kSceneName, &Splash::BuildScene},
    {PracticeScene::kSceneName, &PracticeScene::BuildScene},
    {GameScene::kSceneName, &GameScene::BuildScene},
    {Guide::kSceneName, &Guide::BuildScene},
    {Home::kSceneName, &Home::BuildScene},
};

}  // namespace

void RegisterScenes(engine::SceneTree& tree) {
  for (const auto& scene : kScenes) tree.RegisterScene(scene.name, scene.build);
  back_key_route::Install(tree);
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& scene : kScenes) names.emplace_back(scene.name);
  return names;
}
