#include "engine/host/FrameHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Tween.h"
#include "engine/gfx/ScreenCapture.h"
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
