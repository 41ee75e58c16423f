// A screen at 1080 × 1920 drawn through SDL's software renderer, as a
// headless run draws it: the CPU one frame of it costs. Each screen is a
// scene by name brought to the state under measure by a setup script (the
// script language of `carrom --script`); the goal is at most 2 ms a frame.
//
//   BM_ScreenFrame/Home_full        the home page, every pixel drawn again
//   BM_ScreenFrame/Home_idle        the home page left alone: only what moves
//   BM_ScreenFrame/GameResult_full  a won match with the result screen open
//   BM_ScreenFrame/GameResult_idle
//   BM_ScreenFrame/Store_full       the store page (its light breathes: idle
//   BM_ScreenFrame/Store_idle       frames redraw what lies under it)
//   BM_ScreenFrame/StoreOffer_full  a chest's offer over the store page
//   BM_ScreenFrame/StoreOffer_idle
//   BM_ScreenFrame/FreeCoin_full    the free-coin ladder, its gift taken and
//   BM_ScreenFrame/FreeCoin_idle    counting down
//   BM_ScreenFrame/CoinShortage_full  the coin shortage (its light fading)
//   BM_ScreenFrame/CoinShortage_idle
//   BM_ScreenFrame/Equip_full       the equipment page's strikers (three
//   BM_ScreenFrame/Equip_idle       Legend displays move in the list)
//   BM_ScreenFrame/EquipDetails_full  a Legend striker's details over it
//   BM_ScreenFrame/EquipDetails_idle  (its display moving in the popup)
//   BM_ScreenFrame/ChestPopup_full  the home page's 1-minute chest tapped:
//   BM_ScreenFrame/ChestPopup_idle  its popup over the home page
//   BM_ScreenFrame/ChestOpenRest_full  the chest opening (opened for a gem)
//   BM_ScreenFrame/ChestOpenRest_idle  between two cards: the card shown,
//                                      the halo turning, the light pulsing
//   BM_ScreenFrame/ChestSummary_full   the summary once every card is out
//   BM_ScreenFrame/ChestSummary_idle
//   BM_ChestReveal/full     a card's reveal, tap to rest (the card turning
//   BM_ChestReveal/idle     and growing, the lid's flash, sparks, the halo
//                           swelling), per frame, drawn whole or as it changes
//   BM_ScreenFrame/PracticeSettings_full  the settings popup over the practice
//   BM_ScreenFrame/PracticeSettings_idle  table (the back key): the dimming mask
//                                         and a popup over a whole table
//
// With a popup open, a frame drawn whole copies what lies beneath the
// dimming mask, and what has settled above it, from the texture the renderer
// keeps of them, as every frame of a motion over a popup at rest does (coins
// flying across it): the _full figures are that. The _redrawn cases draw
// the table, blend the mask and draw the popup again each time, as the first
// frame of a popup or of a resized window does.
//
//   BM_PopupMotion/kept     the settings popup opening and closing over the
//   BM_PopupMotion/redrawn  practice table, again and again: the mask fades
//                           and the popup scales in and out (0.3 s each), then
//                           rests; per frame, with and without the kept texture
//
// A screen this build does not have (its scene is not registered, or its
// setup script does not reach it) is skipped with a one-line note.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScreen.h"
#include "BenchScreens.h"
#include "engine/app/App.h"
#include "engine/app/Script.h"
#include "engine/render/SdlRenderer.h"
#include "ui/popup/PopupManager.h"

namespace {

using bench_screen::CpuSeconds;
using bench_screen::kFrame;
using namespace bench_screens;

enum class Frames { Idle, Full, Redrawn };

void BM_ScreenFrame(benchmark::State& state, const Screen& screen, Frames frames) {
  const bool full = frames != Frames::Idle;
  ScreenRun run(screen);
  if (!run.note.empty()) {
    state.SkipWithError(run.note.c_str());
    for (auto _ : state) {
    }
    return;
  }
  run.Renderer().SetKeepsBeneath(frames != Frames::Redrawn);
  double drawn = 0.0;
  const double start = CpuSeconds();
  for (auto _ : state) {
    if (full) run.Renderer().Invalidate();
    run.App().Frame(kFrame);
    drawn += static_cast<double>(run.Renderer().LastDrawnPixels());
  }
  const double perFrame = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = perFrame * 1e3;
  state.counters["core_at_60Hz"] = perFrame * 60.0;
  // The share of the output's pixels a frame draws again.
  state.counters["drawn_share"] = drawn / static_cast<double>(state.iterations()) / (1080.0 * 1920.0);
}
BENCHMARK_CAPTURE(BM_ScreenFrame, Home_full, kHome, Frames::Full)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, Home_idle, kHome, Frames::Idle)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, Store_full, kStore, Frames::Full)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, Store_idle, kStore, Frames::Idle)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, StoreOffer_full, kStoreOffer, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, StoreOffer_idle, kStoreOffer, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, FreeCoin_full, kFreeCoin, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, FreeCoin_idle, kFreeCoin, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, CoinShortage_full, kCoinShortage, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, CoinShortage_idle, kCoinShortage, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, Equip_full, kEquip, Frames::Full)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, Equip_idle, kEquip, Frames::Idle)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, EquipDetails_full, kEquipDetails, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, EquipDetails_idle, kEquipDetails, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, GameResult_full, kGameResult, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, GameResult_redrawn, kGameResult, Frames::Redrawn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, GameResult_idle, kGameResult, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, ChestPopup_full, kChestPopup, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, ChestPopup_idle, kChestPopup, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, ChestOpenRest_full, kChestOpenRest, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, ChestOpenRest_idle, kChestOpenRest, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, ChestSummary_full, kChestSummary, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, ChestSummary_idle, kChestSummary, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, PracticeSettings_full, kPracticeSettings, Frames::Full)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, PracticeSettings_redrawn, kPracticeSettings, Frames::Redrawn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_ScreenFrame, PracticeSettings_idle, kPracticeSettings, Frames::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// One iteration: the popup opens, half a second passes, it closes, half a
// second passes; 60 frames.
void BM_PopupMotion(benchmark::State& state, bool keep) {
  ScreenRun run(kPracticeTable);
  if (!run.note.empty()) {
    state.SkipWithError(run.note.c_str());
    for (auto _ : state) {
    }
    return;
  }
  run.Renderer().SetKeepsBeneath(keep);
  constexpr int kHalf = 30;
  double seconds = 0.0;
  for (auto _ : state) {
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr || popups->Show(PopupType::SettingGame) == nullptr) {
      state.SkipWithError("the practice table has no settings popup");
      break;
    }
    double start = CpuSeconds();
    for (int i = 0; i < kHalf; ++i) run.App().Frame(kFrame);
    seconds += CpuSeconds() - start;
    popups->Hide();
    start = CpuSeconds();
    for (int i = 0; i < kHalf; ++i) run.App().Frame(kFrame);
    seconds += CpuSeconds() - start;
  }
  state.counters["cpu_ms"] = seconds * 1e3 / static_cast<double>(state.iterations() * 2 * kHalf);
}
// One iteration: the opening at rest on its first card, built afresh (the
// figure leaves that out: cpu_ms is the frames' alone), then the tap on the chest and the next card's reveal, 1.5 s of
// frames.
void BM_ChestReveal(benchmark::State& state, Frames frames) {
  constexpr int kRevealFrames = 90;
  double seconds = 0.0;
  long long count = 0;
  for (auto _ : state) {
    ScreenRun run(kChestOpenFirstCard);
    if (!run.note.empty()) {
      state.SkipWithError(run.note.c_str());
      break;
    }
    const auto tap = engine::ParseScript("click Canvas/PopupRoot/ChestOpen/Chest\n");
    if (!tap.Ok() || run.App().Run(&tap.commands) != 0) {
      state.SkipWithError("the chest opening did not take the tap");
      break;
    }
    const double start = CpuSeconds();
    for (int i = 0; i < kRevealFrames; ++i) {
      if (frames == Frames::Full) run.Renderer().Invalidate();
      run.App().Frame(kFrame);
    }
    seconds += CpuSeconds() - start;
    count += kRevealFrames;
  }
  if (count > 0) state.counters["cpu_ms"] = seconds * 1e3 / static_cast<double>(count);
}
BENCHMARK_CAPTURE(BM_ChestReveal, full, Frames::Full)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK_CAPTURE(BM_ChestReveal, idle, Frames::Idle)->Unit(benchmark::kMillisecond)->Iterations(4);

BENCHMARK_CAPTURE(BM_PopupMotion, kept, true)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_PopupMotion, redrawn, false)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
