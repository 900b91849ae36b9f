// The duel's scoring: the per-piece scoring of a full 20-slot outfit (the catalog's records
// loaded), and one frame of the versus screen's scoring show (its CPU time, its heap
// allocations, and how many labels were laid out again without their text changing).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/InstalledGame.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DataGem.h"
#include "game/avatar/DataItemManager.h"
#include "game/story/ChapterPanel.h"
#include "game/avatar/ItemRecommendController.h"
#include "game/story/PointController.h"
#include "game/core/TransitionPanel.h"
#include "game/story/ResultPKPanel.h"
#include "game/story/RewardPanel.h"
#include "game/story/RewardUnlockPanel.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {
namespace {

struct Game : bench::InstalledGame {
  Game() : InstalledGame(true) {
    StartAtHome();  // the loading screen reads the catalog's records
    ChapterPanel::levelChapter = 1;
    StoryLevelPanel::levelStory = 1;
    DataGem::STAR(3);  // past the first duels: the outfit is scored piece by piece
  }
};

// A piece in every one of the twenty slots, the last of each slot's catalog.
Outfit FullOutfit() {
  Outfit outfit;
  const DataItemManager& catalog = *DataItemManager::Instance();
  for (int slot = 0; slot < kTypeItemCount; ++slot) {
    const auto type = static_cast<TypeItem>(slot);
    outfit.push_back({type, static_cast<int>(catalog.GetListSpritesByType(type).size()) - 1, 0});
  }
  return outfit;
}

void BM_ScoreFullOutfit(benchmark::State& state) {
  Game game;
  const Outfit outfit = FullOutfit();
  const std::vector<TypePoint> topic{TypePoint::Elegant, TypePoint::Refined, TypePoint::Warm};
  ItemRecommendController::Instance()->dataItemRecommends = {outfit[1], outfit[8], outfit[16]};
  std::vector<int> groups;
  groups.reserve(PointController::kGroupCount);
  for (auto _ : state) {
    groups.clear();
    PointController::CaculatePoint(outfit, topic, groups);
    benchmark::DoNotOptimize(groups.data());
  }
  state.counters["group_total"] = groups[0] + groups[1] + groups[2];
  state.counters["log_lines"] = static_cast<double>(game.log.Lines().size());
}
BENCHMARK(BM_ScoreFullOutfit)->Unit(benchmark::kMicrosecond);

// Every frame of the show, from the emblem's pop to the hand-over to the result screen, over and
// over. Frames that allocate are counted: they should be only the show's steps (a spark made,
// sent off or arriving) and the frames where a score shows a new number (laid out once), never
// the frames of a flight or a wait.
void BM_ScoringShowFrame(benchmark::State& state) {
  Game game;
  ResultPKPanel& versus = *UIManager::Instance()->ResultPKPanel();
  const auto outfit = std::make_shared<Outfit>(FullOutfit());
  auto startShow = [&] {
    UIManager::Instance()->ActiveResultPKPanel(false);
    versus.ShowResult(outfit);
    FixedStepDriver(*game.host).Seconds(ResultPKPanel::kEmblemDelay + ResultPKPanel::kEmblemSeconds + 0.05);
  };
  startShow();
  std::vector<UiText*> labels = game.tree->FindComponents<UiText>();
  std::vector<const TextLayout*> layouts;
  std::vector<std::string> texts;
  long long allocations = 0, allocatingFrames = 0, allocatingQuietFrames = 0, needlessRelayouts = 0, frames = 0, shows = 1;
  double slowest = 0;
  for (auto _ : state) {
    if (UIManager::Instance()->TransitionPanel()->Visible()) {  // handed over: a new show (untimed)
      state.PauseTiming();
      FixedStepDriver(*game.host).Seconds(1);  // the result screen takes over
      RewardPanel& result = *UIManager::Instance()->RewardPanel();
      result.GetNode().SetActive(false);
      result.rewardUnlockPanel->GetNode().SetActive(false);
      FixedStepDriver(*game.host).Seconds(1);
      startShow();
      ++shows;
      labels = game.tree->FindComponents<UiText>();
      state.ResumeTiming();
      continue;
    }
    layouts.clear();
    texts.clear();
    for (const UiText* label : labels) {
      layouts.push_back(label->Layout());
      texts.push_back(label->text);
    }
    const long long before = bench::AllocationCount();
    const double seconds = game.TimedFrame();
    const long long allocated = bench::AllocationCount() - before;
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
    allocations += allocated;
    bool newNumber = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const bool same = labels[i]->text == texts[i];
      newNumber |= !same;
      needlessRelayouts += same && labels[i]->Layout() != layouts[i];
    }
    allocatingFrames += allocated > 0;
    allocatingQuietFrames += allocated > 0 && !newNumber;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["allocating_frames/show"] = static_cast<double>(allocatingFrames) / static_cast<double>(shows);
  // Of those, the frames that showed no new number: the show's steps alone.
  state.counters["allocating_quiet_frames/show"] = static_cast<double>(allocatingQuietFrames) / static_cast<double>(shows);
  state.counters["frames/show"] = static_cast<double>(frames) / static_cast<double>(shows);
  state.counters["needless_relayouts"] = static_cast<double>(needlessRelayouts);
  state.counters["slowest_ms"] = slowest * 1000;
  state.counters["log_errors"] = game.log.CountErrors();
}
BENCHMARK(BM_ScoringShowFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
