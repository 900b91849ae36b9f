// The reward chest's throw: the frames in which its three rewards fly out along their curves,
// with the result screen's whole tree laid out and its draw list built as the app does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/support/AllocationCounter.h"
#include "bench/support/InstalledGame.h"
#include "engine/host/FixedStepDriver.h"
#include "game/story/ChapterPanel.h"
#include "game/story/Chest.h"
#include "game/story/Reward.h"
#include "game/story/RewardUnlockPanel.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {
namespace {

using Clock = std::chrono::steady_clock;

// Runs frames until the chest has thrown its rewards (the "fly" event has started the throw).
void RunUntilThrown(FrameHost& host, const Reward& reward) {
  for (int i = 0; i < 600 && reward.GetNode().localScale.x == 0; ++i) host.RunFrame(FixedStepDriver::kDefaultStep);
}

void BM_ChestThrowFrame(benchmark::State& state) {
  bench::InstalledGame game(true);
  game.StartAtHome();
  // Chapter 1 level 1 with three stars: gems, the key and the level's piece are all thrown.
  ChapterPanel::levelChapter = 1;
  StoryLevelPanel::levelStory = 1;
  RewardUnlockPanel& panel = *game.tree->FindComponent<RewardUnlockPanel>(true);
  const Reward& gem = *panel.chest->reward_gem;
  const int throwFrames = static_cast<int>(Reward::kThrowSeconds / FixedStepDriver::kDefaultStep);

  double worst = 0, total = 0;
  long long frames = 0, allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    panel.GetNode().SetActive(false);
    panel.Show(3);
    RunUntilThrown(*game.host, gem);
    game.host->RunFrame(FixedStepDriver::kDefaultStep);  // the throw's first frame starts its routines
    state.ResumeTiming();
    for (int i = 1; i < throwFrames; ++i) {
      const long long before = bench::AllocationCount();
      const Clock::time_point start = Clock::now();
      game.host->RunFrame(FixedStepDriver::kDefaultStep);
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      allocations += bench::AllocationCount() - before;
      worst = std::max(worst, seconds);
      total += seconds;
      ++frames;
    }
  }
  state.counters["frame_ms"] = total / static_cast<double>(frames) * 1000;
  state.counters["worst_frame_ms"] = worst * 1000;
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_ChestThrowFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
