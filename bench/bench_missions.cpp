// The daily missions popup:
//   BM_OpenMissionsFirst   the first showing in a freshly started game: the navigator's call and
//                          the frame after it (rows bound, texts shaped, the tree laid out and its
//                          draw list built), on the main thread
//   BM_OpenMissionsLater   the same for a later showing, the popup closed in between
//   BM_CountDownStep       the popup's per-frame step (date check, countdown label) over whole
//                          seconds of frames, so one label rewrite per 60 steps; allocations
//                          counted
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/AllocationCounter.h"
#include "bench/support/InstalledGame.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/platform/WallClock.h"
#include "game/core/UIManager.h"
#include "game/home/DailyMissionPanel.h"

namespace glimmora {
namespace {

using Clock = std::chrono::steady_clock;

// Opens the popup and runs the frame that shows it; the main thread's time of both.
double TimedOpen(bench::InstalledGame& game) {
  const Clock::time_point start = Clock::now();
  UIManager::Instance()->ActiveDailyMissionPanel(true);
  game.host->RunFrame(FixedStepDriver::kDefaultStep);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_OpenMissionsFirst(benchmark::State& state) {
  for (auto _ : state) {
    bench::InstalledGame game(true);
    game.StartAtHome();
    state.SetIterationTime(TimedOpen(game));
  }
}
// One fresh game a repetition; the median says what a player's first opening costs.
BENCHMARK(BM_OpenMissionsFirst)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_OpenMissionsLater(benchmark::State& state) {
  bench::InstalledGame game(true);
  game.StartAtHome();
  DailyMissionPanel& panel = *UIManager::Instance()->DailyMissionPanel();
  TimedOpen(game);
  for (auto _ : state) {
    panel.OnExit();
    FixedStepDriver(*game.host).Seconds(1);
    state.SetIterationTime(TimedOpen(game));
  }
}
BENCHMARK(BM_OpenMissionsLater)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_CountDownStep(benchmark::State& state) {
  WallClock::StartAt(ParseLocalTime("2026-12-25T12:00:00")->unixSeconds);
  bench::InstalledGame game(true);
  game.StartAtHome();
  UIManager::Instance()->ActiveDailyMissionPanel(true);
  FixedStepDriver(*game.host).Seconds(1);
  DailyMissionPanel& panel = *UIManager::Instance()->DailyMissionPanel();
  long long steps = 0, allocations = 0;
  for (auto _ : state) {
    WallClock::Advance(FixedStepDriver::kDefaultStep);
    const long long before = bench::AllocationCount();
    panel.CheckTime();
    allocations += bench::AllocationCount() - before;
    ++steps;
  }
  state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(steps);
  WallClock::UseSystemClock();
}
BENCHMARK(BM_CountDownStep)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
