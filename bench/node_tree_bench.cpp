// Cost of one frame's tree work for a screen-sized tree: flattening into a
// draw list, hit-testing and the update walk.
#include <benchmark/benchmark.h>

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"

namespace {

// A scrolling list of `rows` rows, each a picture, a label and a button.
void BuildList(engine::SceneTree& tree, int rows) {
  engine::Node& list = tree.PersistentRoot().AddChild("List");
  list.SetSize({1080, 1920});
  for (int i = 0; i < rows; ++i) {
    engine::Node& row = list.AddChild("Row");
    row.SetSize({1000, 120});
    row.SetLocalPosition({0, 900.0f - 130.0f * static_cast<float>(i)});
    row.AddComponent<engine::Image>("UI/Row");
    engine::Node& label = row.AddChild("Label");
    label.SetSize({600, 80});
    label.AddComponent<engine::Text>("Row label");
    engine::Node& button = row.AddChild("Button");
    button.SetSize({200, 80});
    button.SetLocalPosition({350, 0});
    button.AddComponent<engine::Image>("UI/Button");
    button.AddComponent<engine::Button>();
  }
}

void BM_BuildDrawList(benchmark::State& state) {
  engine::SceneTree tree;
  BuildList(tree, static_cast<int>(state.range(0)));
  engine::DrawList list;
  for (auto _ : state) {
    tree.BuildDrawList(list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.commands.size()));
}
BENCHMARK(BM_BuildDrawList)->Arg(15)->Arg(200);

void BM_HitTest(benchmark::State& state) {
  engine::SceneTree tree;
  BuildList(tree, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tree.HitTest({900, 1800}));
}
BENCHMARK(BM_HitTest)->Arg(15)->Arg(200);

void BM_Update(benchmark::State& state) {
  engine::SceneTree tree;
  BuildList(tree, static_cast<int>(state.range(0)));
  for (auto _ : state) tree.Update(0.016f);
}
BENCHMARK(BM_Update)->Arg(15)->Arg(200);

}  // namespace
