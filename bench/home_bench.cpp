// The home scene at 1080 × 1920 drawn through SDL's software renderer, as a
// headless run draws it.
//
//   BM_HomeFullFrame   the home page drawn again whole: the goal is at most
//                      2 ms of CPU a frame.
//   BM_HomeIdleFrame   the home page with nothing moving.
//   BM_StakeListFrame  the stake list open, its twelve cards scaling.
//   BM_HomeFirstFrame  from loading the scene to its first drawn frame (the
//                      scene built, its pictures and texts prepared), in
//                      `cpu_ms`: the goal is at most 300 ms. The wall time
//                      also counts opening the app.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScreen.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/SceneTree.h"
#include "engine/render/SdlRenderer.h"
#include "ui/Scenes.h"
#include "ui/home/HomeScene.h"
#include "ui/pledge/PledgePanel.h"

namespace {

using bench_screen::CpuSeconds;
using bench_screen::kFrame;

class HomeApp {
 public:
  HomeApp() {
    engine::ResetProcessState();
    std::string error;
    app_ = bench_screen::PhoneSizedApp(error);
    if (!app_) {
      std::fprintf(stderr, "home_bench: %s\n", error.c_str());
      std::exit(1);
    }
    RegisterScenes(app_->Tree());
  }
  ~HomeApp() {
    app_.reset();
    engine::ResetProcessState();
  }
  void OpenHome(bool stakeList) {
    app_->Tree().LoadScene(Home::kSceneName);
    app_->Frame(0.0f);
    if (stakeList) app_->Tree().Find("Canvas/PledgePanel")->GetComponent<PledgePanel>()->Show();
    for (int i = 0; i < 60; ++i) app_->Frame(kFrame);
  }
  engine::App& App() { return *app_; }
  engine::SdlRenderer& Renderer() { return static_cast<engine::SdlRenderer&>(app_->GetRenderer()); }

 private:
  bench_screen::ErrorsOnly quiet_;  // first made, last gone
  std::unique_ptr<engine::App> app_;
};

void Frames(benchmark::State& state, bool stakeList, bool redrawAll) {
  HomeApp home;
  home.OpenHome(stakeList);
  const double start = CpuSeconds();
  for (auto _ : state) {
    if (redrawAll) home.Renderer().Invalidate();
    home.App().Frame(kFrame);
  }
  state.counters["cpu_ms"] = (CpuSeconds() - start) / static_cast<double>(state.iterations()) * 1e3;
}

void BM_HomeFullFrame(benchmark::State& state) { Frames(state, false, true); }
BENCHMARK(BM_HomeFullFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_HomeIdleFrame(benchmark::State& state) { Frames(state, false, false); }
BENCHMARK(BM_HomeIdleFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_StakeListFrame(benchmark::State& state) { Frames(state, true, true); }
BENCHMARK(BM_StakeListFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_HomeFirstFrame(benchmark::State& state) {
  double total = 0.0;
  for (auto _ : state) {
    HomeApp home;
    const double start = CpuSeconds();
    home.App().Tree().LoadScene(Home::kSceneName);
    home.App().Frame(0.0f);
    total += CpuSeconds() - start;
  }
  state.counters["cpu_ms"] = total / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(BM_HomeFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
