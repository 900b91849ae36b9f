// The tutorial's cost on the frame path: a frame of home while a caption types over the dark
// cover (its CPU time, heap allocations and how many labels were laid out again), and a frame
// while the lifted name field's mark animates and nothing else changes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/TypingFrameCosts.h"
#include "bench/support/InstalledGame.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/ui/UiText.h"
#include "game/core/PanelValues.h"
#include "game/home/TextTutorial.h"
#include "game/home/TutorialPanel.h"

namespace glimmora {
namespace {

struct Game : bench::InstalledGame {
  Game() : InstalledGame(true) {
    PanelValues::showTutorial = true;
    StartAtHome();  // the name step starts as home shows
    FixedStepDriver(*host).Seconds(TutorialPanel::kStep1Delay + TextTutorial::kSlideSeconds + 0.05);
  }
  TutorialPanel& Panel() { return *UIManager::Instance()->TutorialPanel(); }
};

void BM_TutorialCaptionTypingFrame(benchmark::State& state) {
  Game game;
  TextTutorial& caption = *game.Panel().text1;
  caption.letterDelay = FixedStepDriver::kDefaultStep * 0.999f;  // a letter every frame
  caption.Typing([] {});
  game.TimedFrame();
  bench::TypingFrameCosts costs;
  for (auto _ : state) {
    if (caption.currentText.size() == caption.fullText.size()) {  // typed out: again (untimed)
      state.PauseTiming();
      caption.Typing([] {});
      game.TimedFrame();
      state.ResumeTiming();
      continue;
    }
    state.SetIterationTime(costs.Measure(*game.tree, [&game] { return game.TimedFrame(); }));
  }
  costs.Report(state);
  state.counters["log_errors"] = game.log.CountErrors();
}
BENCHMARK(BM_TutorialCaptionTypingFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// The name captions typed and the name field lifted and focused: its rim pulses, its hand taps
// and its caret blinks.
void BM_TutorialLiftedControlFrame(benchmark::State& state) {
  Game game;
  FixedStepDriver driver(*game.host);
  driver.Seconds(6);  // the welcome caption is typed
  game.Panel().OnPointerDown(PointerEventData{});
  driver.Seconds(6);  // the name caption is typed: the name field is lifted
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench::AllocationCount();
    state.SetIterationTime(game.TimedFrame());
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["log_errors"] = game.log.CountErrors();
}
BENCHMARK(BM_TutorialLiftedControlFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
