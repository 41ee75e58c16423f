// One frame of the splash screen, everything but the pixels: the frame
// loop (routines, tweens, tree update) and the draw list handed to the null
// renderer.

#include <benchmark/benchmark.h>

#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "ui/Scenes.h"
#include "ui/Splash.h"

static void BM_SplashFrame(benchmark::State& state) {
  engine::ResetProcessState();
  engine::SceneTree& tree = engine::SceneTree::Instance();
  RegisterScenes(tree);
  tree.LoadScene(Splash::kSceneName);
  engine::FrameLoop loop(tree, engine::GameTime());
  engine::NullRenderer renderer;
  engine::DrawList list;
  loop.Step(0.0f);
  // Into the busiest part: the bar filling while the balls bob.
  for (int i = 0; i < 100; ++i) loop.Step(1.0f / 60.0f);
  for (auto _ : state) {
    loop.Step(1.0f / 60.0f);
    tree.BuildDrawList(list);
    renderer.Render(list);
    tree.EndFrame();
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
  engine::ResetProcessState();
}
BENCHMARK(BM_SplashFrame);
