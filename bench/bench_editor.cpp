// Editor benchmarks on the whole game: the screen tree with the baked art and an in-memory store
// on a 1080×1920 screen, loaded and taken into free creation.
//   BM_SlotTabSwitch    one slot tab opened (its palette shown, the grid rebuilt) and the frame
//                       after it, going round every tab; counts the nodes made in the first
//                       round (the palette's and the no-piece button's pools fill then) and
//                       after it (none), and the item buttons made once the editor was open
//                       (the item pool was filled while loading: none);
//   BM_ItemGridRebuild  ScrollItem::SpawnItem on the slot with the most pieces, with the
//                       frame after each rebuild timed apart;
//   BM_SaveToAlbum      from the tap on the save screen's save button (capture, crop, album
//                       record, PNG encoded and written on the worker, the slide back home)
//                       frame by frame: the main thread's time of each frame, the worst one
//                       reported. Photos capture the screen as the app does: the photo frame's
//                       part of a 1080×1920 target cleared, the frame's draw list painted there
//                       by the software renderer and read back.
// The art comes from the build's baked folder and content/ (bench/support/BenchAssets.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/InstalledGame.h"
#include "engine/core/Async.h"
#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/platform/AppShell.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/album/AlbumManager.h"
#include "game/avatar/DataItemManager.h"
#include "game/core/SmartPool.h"
#include "game/core/TransitionPanel.h"
#include "game/core/UIManager.h"
#include "game/editor/ButtonTypeItem.h"
#include "game/editor/CreateAvatarPanel.h"
#include "game/editor/SaveAvatarPanel.h"
#include "game/editor/ScrollItem.h"
#include "game/editor/ScrollTypeItem.h"
#include "game/home/HomePanel.h"

namespace glimmora {
namespace {

constexpr Color kBackground{0, 0, 0, 1};
constexpr double kMaxSaveSeconds = 5;  // a save sequence that has not ended by then has failed

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

int CountItemButtons(const Node& node) {
  int count = node.Name().starts_with("Button_Item_") ? 1 : 0;
  for (const Node* child : node.Children()) count += CountItemButtons(*child);
  return count;
}

// The whole game, loaded and in the editor, its photos captured by the software renderer.
struct Game : bench::InstalledGame {
  Game() : InstalledGame(true) {
    // Taps arrive through a headless shell, delivered in a frame's input phase as a finger's.
    host->Attach({.shell = &shell}, {.screen = [this](IntRect region) {
                   const Clock::time_point start = Clock::now();
                   renderer.Clear(kBackground, region);
                   renderer.Draw(ui.drawList, region);
                   Image screen = CaptureScreen(renderer, region);
                   captureSeconds = Seconds(Clock::now() - start);
                   return screen;
                 }});
    StartInEditor();
  }
  ~Game() {
    WaitForBackgroundJobs();  // the files it was given are written before the folder goes
  }

  CreateAvatarPanel& Editor() { return *UIManager::Instance()->CreateAvatarPanel(); }
  ScrollTypeItem& Tabs() { return *Editor().scrollButtonType->GetNode().GetComponent<ScrollTypeItem>(); }
  ScrollItem& Grid() { return *Editor().scrollItem->GetNode().GetComponent<ScrollItem>(); }
  Pool& ItemPool() { return SmartPool::Instance()->GetPool(*DataItemManager::Instance()->buttonItem); }

  // One frame, after `input` (if any) has posted the frame's events. Returns the frame's time
  // on this thread.
  double TimedFrame(const std::function<void()>& input = nullptr) {
    if (input) input();
    return InstalledGame::TimedFrame();
  }
  // The same at the display's pace: the rest of the frame's 1/60 s is waited out, so the worker
  // has the real time a phone would give it between frames.
  double PacedFrame(const std::function<void()>& input = nullptr) {
    const std::chrono::duration<double> step(FixedStepDriver::kDefaultStep);
    const Clock::time_point next = Clock::now() + std::chrono::duration_cast<Clock::duration>(step);
    const double seconds = TimedFrame(input);
    std::this_thread::sleep_until(next);
    return seconds;
  }

  // A finger's tap on the middle of `node`, as the last layout placed it, for the next frame.
  void Tap(const Node& node) {
    const Rect r = node.GetComponent<RectTransform>()->PixelBounds();
    const Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
    shell.Post({.type = InputEventType::PointerDown, .position = middle});
    shell.Post({.type = InputEventType::PointerUp, .position = middle});
  }

  SoftwareRenderer renderer{context.textures, static_cast<int>(bench::kBenchScreen.x), static_cast<int>(bench::kBenchScreen.y)};
  AppShell shell{{.headless = true,
                  .windowSize = {static_cast<int>(bench::kBenchScreen.x), static_cast<int>(bench::kBenchScreen.y)}}};
  FixedStepDriver driver{*host};
  double captureSeconds = 0;  // the last capture's paint and read-back
};

void BM_SlotTabSwitch(benchmark::State& state) {
  Game game;
  std::vector<ButtonTypeItem*>& tabs = game.Tabs().buttonTypeItems;
  std::size_t next = 1;  // the first tab is open
  auto openNext = [&] {
    tabs[next]->OnClick();
    game.host->RunFrame(FixedStepDriver::kDefaultStep);
    next = (next + 1) % tabs.size();
  };
  const std::size_t nodesAtStart = game.tree->NodeCount();
  const int buttonsAtStart = CountItemButtons(game.tree->Root());
  auto itemCopies = [&] { return game.ItemPool().IdleCount() + static_cast<int>(game.Grid().ItemsInLayout.size()); };
  const int copiesAtStart = itemCopies();
  for (std::size_t i = 0; i < tabs.size(); ++i) openNext();  // the first round fills the other pools
  const std::size_t nodesAfterFirstRound = game.tree->NodeCount();

  for (auto _ : state) openNext();
  state.counters["tabs"] = static_cast<double>(tabs.size());
  state.counters["first_round_new_nodes"] = static_cast<double>(nodesAfterFirstRound - nodesAtStart);
  state.counters["later_new_nodes"] = static_cast<double>(game.tree->NodeCount() - nodesAfterFirstRound);
  state.counters["new_item_buttons"] = CountItemButtons(game.tree->Root()) - buttonsAtStart;
  // The pool's copies, idle or in the grid.
  state.counters["item_pool_before"] = copiesAtStart;
  state.counters["item_pool_after"] = itemCopies();
  state.counters["log_errors"] = game.log.CountErrors();
}
BENCHMARK(BM_SlotTabSwitch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ItemGridRebuild(benchmark::State& state) {
  Game game;
  const DataItemManager& catalog = *DataItemManager::Instance();
  ButtonTypeItem* largest = nullptr;
  for (ButtonTypeItem* tab : game.Tabs().buttonTypeItems) {
    if (!largest || catalog.GetListSpritesByType(tab->typeButton).size() >
                        catalog.GetListSpritesByType(largest->typeButton).size()) {
      largest = tab;
    }
  }
  largest->OnClick();
  game.host->RunFrame(FixedStepDriver::kDefaultStep);
  ScrollItem& grid = game.Grid();
  double rebuilds = 0, frames = 0;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench::AllocationCount();
    const Clock::time_point start = Clock::now();
    grid.SpawnItem(largest->typeButton, largest->dataColor, largest->isHaveNoneItem, largest->sizeSpriteItem,
                   game.Tabs().iScrollButtonColor);
    const double seconds = Seconds(Clock::now() - start);
    state.SetIterationTime(seconds);
    rebuilds += seconds;
    allocations += bench::AllocationCount() - before;
    frames += game.TimedFrame();
  }
  const double n = static_cast<double>(state.iterations());
  const double items = static_cast<double>(grid.ItemsInLayout.size());
  state.counters["items"] = items;
  state.counters["us_per_item"] = rebuilds / n / items * 1e6;  // to scale the figure to other grid sizes
  state.counters["allocs/rebuild"] = static_cast<double>(allocations) / n;
  state.counters["frame_after_ms"] = frames / n * 1000;
  state.SetLabel(std::string(TypeItemName(largest->typeButton)));
}
BENCHMARK(BM_ItemGridRebuild)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One save of a fresh game's avatar: the iteration's time is its worst frame.
void BM_SaveToAlbum(benchmark::State& state) {
  Game game;
  SaveAvatarPanel& save = *game.Editor().saveAvatarPanel;
  AlbumManager& album = *AlbumManager::Instance();
  std::vector<double> frames;
  int captureFrame = -1, fileFrame = -1;
  double capture = 0;
  bool finished = false;
  for (auto _ : state) {
    game.Editor().buttonSubmit->Click();
    game.driver.Seconds(0.5);  // the save screen is up and settled
    const std::filesystem::path preview = AlbumManager::ConvertShortPathToFullPath(
        AlbumManager::PreviewFileName(album.countItemAlbum));

    frames.clear();
    captureFrame = fileFrame = -1;
    game.captureSeconds = 0;
    frames.push_back(game.PacedFrame([&] { game.Tap(save.buttonSaveAvatar->GetNode()); }));
    finished = false;
    while (!finished && frames.size() < kMaxSaveSeconds / FixedStepDriver::kDefaultStep) {
      const int last = static_cast<int>(frames.size()) - 1;
      if (captureFrame < 0 && game.captureSeconds > 0) captureFrame = last;
      if (fileFrame < 0 && std::filesystem::exists(preview)) fileFrame = last;
      frames.push_back(game.PacedFrame());
      // Done when the preview is on disk and the slide has brought the home screen back.
      finished = fileFrame >= 0 && UIManager::Instance()->HomePanel()->GetNode().Visible() &&
                 !UIManager::Instance()->TransitionPanel()->GetNode().Visible();
    }
    capture = game.captureSeconds;
    state.SetIterationTime(*std::max_element(frames.begin(), frames.end()));
  }
  const auto worst = std::max_element(frames.begin(), frames.end());
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["worst_frame"] = static_cast<double>(worst - frames.begin());
  state.counters["worst_ms"] = *worst * 1000;
  state.counters["second_worst_ms"] = sorted.size() > 1 ? sorted[sorted.size() - 2] * 1000 : 0;
  state.counters["median_frame_ms"] = sorted[sorted.size() / 2] * 1000;
  state.counters["capture_frame"] = captureFrame;
  state.counters["capture_paint_ms"] = capture * 1000;
  state.counters["next_frame_ms"] = captureFrame >= 0 && captureFrame + 1 < static_cast<int>(frames.size())
                                        ? frames[static_cast<std::size_t>(captureFrame + 1)] * 1000
                                        : 0;
  state.counters["preview_on_disk_frame"] = fileFrame;
  state.counters["log_errors"] = game.log.CountErrors();
  if (!finished) state.SkipWithError("the save did not finish: no preview file, or not back home");
}
BENCHMARK(BM_SaveToAlbum)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
