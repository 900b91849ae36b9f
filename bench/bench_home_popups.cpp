// Opening the seven-day reward and the shop from the home screen: the main-thread work of the
// call that shows the popup plus the frame that lays it out and draws it, for the first showing
// of the run and for later ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/support/InstalledGame.h"
#include "engine/host/FixedStepDriver.h"
#include "game/core/UIManager.h"
#include "game/home/DailyReward.h"
#include "game/home/ShopPanel.h"

namespace glimmora {
namespace {

using Clock = std::chrono::steady_clock;

template <class Panel>
void MeasureOpening(benchmark::State& state, Panel* (UIManager::*find)(), void (UIManager::*show)(bool)) {
  bench::InstalledGame game(true);
  game.StartAtHome();
  UIManager& ui = *UIManager::Instance();
  Panel& panel = *(ui.*find)();
  double first = -1, worst = 0, total = 0;
  long long later = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    (ui.*show)(true);
    game.host->RunFrame(FixedStepDriver::kDefaultStep);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (first < 0) {
      first = seconds;
    } else {
      worst = std::max(worst, seconds);
      total += seconds;
      ++later;
    }
    state.PauseTiming();
    FixedStepDriver(*game.host).Seconds(1);
    panel.OnExit();
    FixedStepDriver(*game.host).Seconds(1);
    state.ResumeTiming();
  }
  state.counters["first_ms"] = first * 1000;
  state.counters["later_ms"] = later ? total / static_cast<double>(later) * 1000 : 0;
  state.counters["worst_later_ms"] = worst * 1000;
}

void BM_OpenDailyReward(benchmark::State& state) {
  MeasureOpening<DailyReward>(state, &UIManager::DailyReward, &UIManager::ActiveDailyReward);
}
BENCHMARK(BM_OpenDailyReward)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenShopPanel(benchmark::State& state) {
  MeasureOpening<ShopPanel>(state, &UIManager::ShopPanel, &UIManager::ActiveShopPanel);
}
BENCHMARK(BM_OpenShopPanel)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
