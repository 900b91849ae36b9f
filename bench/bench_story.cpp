// Story screens: one frame of a dialogue line typing one letter a frame (its CPU time, its heap
// allocations, and how many labels were laid out again), and the loads of a dialogue scene and
// of a chapter's level map.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/TypingFrameCosts.h"
#include "bench/support/InstalledGame.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/ui/UiText.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/ChapterPanel.h"
#include "game/story/Story.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"
#include "game/story/TextController.h"

namespace glimmora {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Game : bench::InstalledGame {
  Game() : InstalledGame(true) {
    StartAtHome();
    ChapterPanel::levelChapter = 1;
    StoryLevelPanel::levelStory = 1;
  }
  // Chapter 1 level 1's dialogue on screen, its lines typing a letter a frame.
  Story& OpenDialogue() {
    UIManager::Instance()->ActiveStoryLevelPanel(false);
    StoryLevelManager::Instance()->LoadStory(0, 1);
    Story& story = *UIManager::Instance()->StoryLevelPanel()->GetNode().FindComponentInChildren<Story>();
    for (TextController* line : story.ListText) line->letterDelay = FixedStepDriver::kDefaultStep * 0.999f;
    FixedStepDriver(*host).Seconds(Story::kOpeningDelay + 0.05);
    return story;
  }
};

void BM_DialogueTypingFrame(benchmark::State& state) {
  Game game;
  Story* story = &game.OpenDialogue();
  bench::TypingFrameCosts costs;
  for (auto _ : state) {
    TextController* line = story->ListText[static_cast<std::size_t>(story->curText)];
    if (line->canSkip) {  // the line is typed out: on to the next one, or a fresh scene (untimed)
      state.PauseTiming();
      if (story->curText + 1 < static_cast<int>(story->ListText.size())) {
        line->OnPress();
      } else {
        story = &game.OpenDialogue();
      }
      game.TimedFrame();
      game.TimedFrame();  // the new line's first letter and its first layout
      state.ResumeTiming();
      continue;
    }
    state.SetIterationTime(costs.Measure(*game.tree, [&game] { return game.TimedFrame(); }));
  }
  costs.Report(state);
  state.counters["log_errors"] = game.log.CountErrors();
}
BENCHMARK(BM_DialogueTypingFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// A frame of the same scene once its line is typed out: nothing changes on screen.
void BM_DialogueIdleFrame(benchmark::State& state) {
  Game game;
  Story& story = game.OpenDialogue();
  story.ListText[0]->OnPress();  // the line completes
  game.TimedFrame();
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench::AllocationCount();
    state.SetIterationTime(game.TimedFrame());
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DialogueIdleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// Loading chapter 1 level 1's scene (file, lines, texts and voices) and drawing its first frame.
void BM_LoadDialogueScene(benchmark::State& state) {
  Game game;
  UIManager::Instance()->ActiveStoryLevelPanel(false);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    StoryLevelManager::Instance()->LoadStory(0, 1);
    game.host->RunFrame(FixedStepDriver::kDefaultStep);
    state.SetIterationTime(Seconds(Clock::now() - start));
  }
  state.counters["log_errors"] = game.log.CountErrors();
}
BENCHMARK(BM_LoadDialogueScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Loading chapter 1's level map (file, template and ten buttons) and drawing its first frame.
void BM_LoadLevelMap(benchmark::State& state) {
  Game game;
  UIManager::Instance()->ActiveChapterLevelPanel(true);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    ChapterLevelManager::Instance()->LoadChapterLevel(0);
    game.host->RunFrame(FixedStepDriver::kDefaultStep);
    state.SetIterationTime(Seconds(Clock::now() - start));
  }
  state.counters["log_errors"] = game.log.CountErrors();
}
BENCHMARK(BM_LoadLevelMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
