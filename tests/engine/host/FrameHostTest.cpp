#include "engine/host/FrameHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Tween.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/io/MemoryPrefsBackend.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/AppShell.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace glimmora {
namespace {

// Writes down, in order, what each phase of a frame did to it.
class Recorder : public Component {
 public:
  std::vector<std::string>* steps = nullptr;
  AsyncResult<int> job;

  void Start() { StartRoutine(Run()); }

 protected:
  void OnFrame() override { steps->push_back("hook"); }

 private:
  Routine Run() {
    co_await WaitNextFrame();
    steps->push_back("routine");
    co_await WaitEndOfFrame();
    steps->push_back("end of frame");
    job = RunAsync([] { return 7; });  // lands before the frame is over in a fixed-step run
  }
};

class FrameHostTest : public testkit::UiTest {
 protected:
  FrameHostTest() {
    host.Attach({.shell = &shell, .waitForBackgroundJobs = true});
    button.AddComponent<Button>().AddListener([this] { steps.push_back("tap"); });
    recorder.steps = &steps;
  }

  AppShell shell{{.headless = true, .windowSize = {540, 960}}};
  std::vector<std::string> steps;
  Node& button = Element("button", {540, 960}, {200, 200});
  Recorder& recorder = canvasNode.CreateChild("recorder").AddComponent<Recorder>();
};

TEST_F(FrameHostTest, OneFrameRunsInputRoutinesTweensHooksEndOfFrameJobsAndDestructionInOrder) {
  Frame();
  recorder.Start();
  DoScale(button, {2, 2, 1}, 0.01f).OnComplete([this] { steps.push_back("tween"); });
  Node& doomed = canvasNode.CreateChild("doomed");
  doomed.Destroy();
  shell.Post({.type = InputEventType::PointerDown, .position = {270, 480}});
  shell.Post({.type = InputEventType::PointerUp, .position = {270, 480}});
  const std::size_t nodesBefore = tree.NodeCount();
  steps.clear();

  Frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"tap", "routine", "tween", "hook", "end of frame"}));
  EXPECT_TRUE(recorder.job.IsDone());
  EXPECT_EQ(tree.NodeCount(), nodesBefore - 1);
  EXPECT_TRUE(shell.Input().Empty());
  EXPECT_FALSE(ui.drawList.Commands().empty());
}

TEST_F(FrameHostTest, TheFixedWallClockRunsWithTheFrames) {
  WallClock::StartAt(1'700'000'000);
  Frames(61);  // a little over one second
  EXPECT_EQ(WallClock::Now().unixSeconds, 1'700'000'001);
  WallClock::UseSystemClock();
}

// A save as the album makes one: at the end of the frame it was asked in, a picture job whose
// work queues more work before its result is there, then a write job, then the record stored;
// and beside it routines waiting for the next frame and for a condition.
class Saver : public Component {
 public:
  std::vector<std::string> steps;
  bool ready = false;

  void Start() {
    StartRoutine(Save());
    StartRoutine(Later());
    StartRoutine(WhenReady());
  }

 private:
  Routine Save() {
    co_await WaitEndOfFrame{};
    // The picture is done only once a job queued by a job has run (stepped work).
    AsyncResult<int> picture = RunAsyncAfter([](auto start) { RunAsync([start]() mutable { start(); return 0; }); },
                                             [] { return 3; });
    const int bands = co_await picture;
    AsyncResult<bool> written = RunAsync([] { return true; });
    const bool landed = co_await written;
    steps.push_back("stored " + std::to_string(bands) + (landed ? " written" : ""));
    PrefsStore::Main().SetString("album", "entry");  // flushed by whoever flushes next
  }

  Routine Later() {
    co_await WaitNextFrame{};  // over in the tap's frame
    co_await WaitNextFrame{};
    steps.push_back("next frame");
  }

  Routine WhenReady() {
    co_await WaitUntil{[this] { return ready; }};
    steps.push_back("ready");
  }
};

TEST(FrameHostSaves, FinishingSavesUnderWayStoresThemWithTheClockHeldAndFlushes) {
  Tree tree;
  auto data = std::make_shared<MemoryPrefsData>();
  PrefsStore prefs(std::make_unique<MemoryPrefsBackend>(data));
  FrameHost host(tree, {}, {.prefs = &prefs, .tree = &tree});
  Saver& saver = tree.CreateNode("saver").AddComponent<Saver>();
  host.RunFrame(FixedStepDriver::kDefaultStep);
  saver.Start();
  host.RunFrame(FixedStepDriver::kDefaultStep);  // the tap's frame: the save queues its picture
  prefs.SetInt("volume", 3);                      // a setting not flushed yet
  const Time before = tree.time;
  saver.steps.clear();
  saver.ready = true;  // a condition, not background work: it waits for a frame

  EXPECT_TRUE(host.FinishSavesUnderWay(10));
  EXPECT_EQ(saver.steps, (std::vector<std::string>{"stored 3 written"}));
  EXPECT_EQ(tree.time.frameCount, before.frameCount);
  EXPECT_EQ(tree.time.time, before.time);
  EXPECT_EQ(tree.time.realTime, before.realTime);
  EXPECT_EQ(data->values.count("album"), 1U);
  EXPECT_EQ(data->values.count("volume"), 1U);
  EXPECT_TRUE(host.FinishSavesUnderWay(10));  // nothing left: done at once, nothing run again
  EXPECT_EQ(saver.steps.size(), 1U);

  host.RunFrame(FixedStepDriver::kDefaultStep);  // back: the other routines go on as before
  EXPECT_EQ(saver.steps, (std::vector<std::string>{"stored 3 written", "next frame", "ready"}));
}

TEST(FrameHostSaves, WorkThatDoesNotEndInTimeIsLeftToLaterFramesAndThePreferencesAreFlushedAnyway) {
  Tree tree;
  auto data = std::make_shared<MemoryPrefsData>();
  PrefsStore prefs(std::make_unique<MemoryPrefsBackend>(data));
  FrameHost host(tree, {}, {.prefs = &prefs, .tree = &tree});
  std::atomic<bool> release{false};
  const AsyncResult<int> stuck = RunAsync([&release] {
    while (!release.load()) std::this_thread::yield();
    return 1;
  });
  prefs.SetInt("volume", 3);

  EXPECT_FALSE(host.FinishSavesUnderWay(0.05));
  EXPECT_EQ(data->values.count("volume"), 1U);
  release = true;
  WaitForBackgroundJobs();
  EXPECT_TRUE(stuck.IsDone());
}

TEST(EngineServices, InstallsTheWholeSetAndRemovesItAsAWhole) {
  Tree tree;
  auto prefs = PrefsStore::InMemory();
  UiContext context;
  int captures = 0;
  {
    const FrameHost host(tree, {},
                         {.prefs = prefs.get(), .tree = &tree, .ui = &context, .screen = [&](IntRect) {
                            ++captures;
                            return Image();
                          }});
    EXPECT_EQ(&PrefsStore::Main(), prefs.get());
    EXPECT_EQ(Tree::Main(), &tree);
    EXPECT_EQ(&UiContext::Main(), &context);
    CurrentScreenSource()({0, 0, 1, 1});
    EXPECT_EQ(captures, 1);
  }
  EXPECT_NE(&PrefsStore::Main(), prefs.get());
  EXPECT_EQ(Tree::Main(), nullptr);
  EXPECT_NE(&UiContext::Main(), &context);
  EXPECT_FALSE(CurrentScreenSource());
}

}  // namespace
}  // namespace glimmora
