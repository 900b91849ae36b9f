/*
 * Runs coroutine routines on a component and steps frames by hand to see when they resume and when
 * they are stopped. The routines write to logs or counters passed by reference, and the tests
 * compare these after an exact number of frames. StartRoutine runs a routine up to its first wait;
 * after that, progress comes from the frames the driver steps. Guard objects inside some routines
 * reveal whether a stopped routine's locals were destroyed.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"

namespace glimmora {
namespace {

struct Owner : Component {
  std::vector<std::string> log;
  void OnFrame() override { log.push_back("frame"); }
};

// Counts live instances so a test can see a stopped routine's locals being destroyed.
struct Guard {
  explicit Guard(int& live) : live(live) { ++live; }
  ~Guard() { --live; }
  int& live;
};

class RoutineTest : public ::testing::Test {
 protected:
  // Declaration order matters: the host is built on the tree and the driver on the host, and
  // destruction runs the other way round.
  Tree tree;
  FrameHost host{tree};
  FixedStepDriver driver{host};  // 1/60 s per frame
  Owner& owner = tree.CreateNode("owner").AddComponent<Owner>();
};

// Leaves a mark after each kind of frame wait, so the log shows where in the frame each one
// resumes.
Routine Steps(std::vector<std::string>& log) {
  log.push_back("start");
  co_await WaitNextFrame{};
  log.push_back("next");
  co_await WaitEndOfFrame{};
  log.push_back("end-of-frame");
}

TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitsFollowTheFrameOrder) {
  owner.StartRoutine(Steps(owner.log));
  EXPECT_EQ(owner.log, std::vector<std::string>{"start"});
  driver.Frames(1);
  // Routines resume before the frame hooks; end-of-frame waits resume after them.
  EXPECT_EQ(owner.log, (std::vector<std::string>{"start", "next", "frame", "end-of-frame"}));
}

Routine Timed(std::vector<std::string>& log, Time& time) {
  co_await WaitSeconds{0.5f};
  log.push_back("game " + std::to_string(time.frameCount));
}
Routine RealTimed(std::vector<std::string>& log, Time& time) {
  co_await WaitRealSeconds{0.5f};
  log.push_back("real " + std::to_string(time.frameCount));
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsGoOn) {
  std::vector<std::string> log;
  owner.StartRoutine(Timed(log, tree.time));
  owner.StartRoutine(RealTimed(log, tree.time));
  // Set after both routines have started, so both waits are already pending when game time stops.
  tree.time.timeScale = 0;
  driver.Frames(40);
  EXPECT_EQ(log, std::vector<std::string>{"real 30"});  // 30 frames of 1/60 s = 0.5 s
  tree.time.timeScale = 1;
  driver.Frames(40);
  // The 40 frozen frames still raise frameCount, and the game wait then needs its own 30 frames:
  // 40 + 30 = 70.
  EXPECT_EQ(log, (std::vector<std::string>{"real 30", "game 70"}));
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await WaitNextFrame{};
  log.push_back("child end");
}
Routine Parent(std::vector<std::string>& log, const bool& flag) {
  log.push_back("parent start");
  // The child runs its first step within this await, without a frame in between, and the parent
  // goes on only after the child has ended.
  co_await Child(log);
  log.push_back("parent after child");
  // The flag is captured by reference so that the predicate sees the test's later change; a copy
  // would stay false and the wait would not end.
  co_await WaitUntil{[&flag] { return flag; }};
  log.push_back("flag seen");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineAndAPredicate) {
  std::vector<std::string> log;
  bool flag = false;
  RoutineHandle handle = owner.StartRoutine(Parent(log, flag));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  // The child ends in the first of these frames; the others leave the parent waiting on the false
  // flag.
  driver.Frames(3);
  EXPECT_EQ(log.back(), "parent after child");
  EXPECT_TRUE(tree.routines.IsRunning(handle));
  flag = true;
  driver.Frames(1);
  EXPECT_EQ(log.back(), "flag seen");
  EXPECT_FALSE(tree.routines.IsRunning(handle));
  EXPECT_EQ(tree.routines.Count(), 0u);
}

// The loop has no exit, so the guard can go only when the suspended coroutine itself is destroyed.
Routine Forever(int& live, int& ticks) {
  Guard guard(live);
  for (;;) {
    ++ticks;
    co_await WaitNextFrame{};
  }
}

TEST_F(RoutineTest, StoppedByHideDestroyHandleAndNameWithLocalsReleased) {
  int live = 0, ticks = 0;
  owner.StartRoutine(Forever(live, ticks));
  RoutineHandle byHandle = owner.StartRoutine(Forever(live, ticks));
  owner.StartRoutine(Forever(live, ticks), "named");
  EXPECT_EQ(live, 3);

  owner.StopRoutine(byHandle);
  owner.StopRoutine("named");
  // The handle and the name each took one routine; the unnamed first one is left for the hide
  // below.
  EXPECT_EQ(live, 1);

  owner.GetNode().SetActive(false);
  EXPECT_EQ(live, 0);
  const int ticksWhenHidden = ticks;
  driver.Frames(3);
  EXPECT_EQ(ticks, ticksWhenHidden);

  owner.GetNode().SetActive(true);
  owner.StartRoutine(Forever(live, ticks));
  owner.GetNode().Destroy();
  // No frame has run since Destroy, so the locals must be released at once and not at the end of a
  // frame.
  EXPECT_EQ(live, 0);
}

Routine HideOwnerThenContinue(Component& self, int& live, bool& continued) {
  Guard guard(live);
  co_await WaitNextFrame{};
  self.GetNode().SetActive(false);  // stops this very routine once this step suspends
  // Reached although the owner is already hidden: destroying the coroutine while it is still
  // executing would pull its locals from under it.
  continued = true;
  co_await WaitNextFrame{};
  ADD_FAILURE() << "a stopped routine must not resume";
}

TEST_F(RoutineTest, RoutineThatHidesItsOwnerIsStoppedSafely) {
  int live = 0;
  bool continued = false;
  owner.StartRoutine(HideOwnerThenContinue(owner, live, continued));
  driver.Frames(3);
  EXPECT_TRUE(continued);
  EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, HiddenOwnerCannotStartRoutines) {
  LogCapture capture;
  owner.GetNode().SetActive(false);
  int live = 0, ticks = 0;
  EXPECT_FALSE(owner.StartRoutine(Forever(live, ticks), "blink").Valid());
  // The routine object is created before StartRoutine refuses it, so zero ticks also show that
  // calling a routine function doesn't run its body.
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(live, 0);
  EXPECT_TRUE(capture.Contains("Routine blink couldn't be started"));
}

// The result is taken by value, so the coroutine keeps its own copy after the caller's temporary
// is gone.
Routine AwaitResult(AsyncResult<int> result, int& seen) {
  seen = co_await result;
}

TEST_F(RoutineTest, AwaitsBackgroundWork) {
  int seen = 0;
  owner.StartRoutine(AwaitResult(RunAsync([] { return 42; }), seen));
  // Without this the single frame below could come before the job has finished, and the outcome
  // would depend on timing.
  WaitForBackgroundJobs();
  driver.Frames(1);
  EXPECT_EQ(seen, 42);

  owner.StartRoutine(AwaitResult(AsyncResult<int>::Ready(7), seen));
  EXPECT_EQ(seen, 7);  // a finished result continues at once
}

Routine EndOfFrameLoop(int& count) {
  for (;;) {
    ++count;
    co_await WaitEndOfFrame{};
  }
}

TEST_F(RoutineTest, EndOfFrameLoopRunsOncePerFrame) {
  int count = 0;
  owner.StartRoutine(EndOfFrameLoop(count));
  driver.Frames(5);
  EXPECT_EQ(count, 6);  // the first step plus one per frame
}

}  // namespace
}  // namespace glimmora
