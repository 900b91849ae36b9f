/*
 * Builds timelines out of tweens and checks positions and completion order at exact frames. MoveX
 * makes linear steps that write their name to a shared journal when they complete, so the journal
 * gives the order in which steps and sequences ended. The driver advances 1/60 s a frame, which
 * makes 15 frames a quarter of a second. Besides placement, the tests cover the sequence's clock
 * and delay, killing, destroyed nodes and tweens that are refused as steps.
 */
#include "engine/core/TweenSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"

namespace glimmora {
namespace {

class TweenSequenceTest : public ::testing::Test {
 protected:
  // A linear tween of `target`'s x to `x` that notes `name` in the journal when it completes.
  Tween MoveX(Node& target, float x, float duration, std::string name) {
    // Linear easing keeps the expected values plain: half the duration means half the distance.
    // The name is captured by value because the action runs long after this call has returned.
    return DoLocalMove(target, {x, 0, 0}, duration).SetEase(Ease::Linear).OnComplete([this, name] {
      journal.push_back(name);
    });
  }

  // Declared before the tree, so it is destroyed after it and outlives the tweens whose actions
  // write to it.
  std::vector<std::string> journal;
  Tree tree;
  FrameHost host{tree};
  FixedStepDriver driver{host};  // 1/60 s per frame
  Node& a = tree.CreateNode("a");
  Node& b = tree.CreateNode("b");
  Node& c = tree.CreateNode("c");
  Node& d = tree.CreateNode("d");
};

TEST_F(TweenSequenceTest, ThenJoinAndDelayPlaceStepsOnOneTimeline) {
  // a [0, 0.5]   b [0, 0.25]   pause [0.5, 0.75]   d [0.5, 0.75]   c [0.75, 1.25]
  TweenSequence sequence = Sequence(a)
                               .Then(MoveX(a, 1, 0.5f, "a"))
                               .Join(MoveX(b, 1, 0.25f, "b"))
                               .Delay(0.25f)
                               .Join(MoveX(d, 1, 0.25f, "d"))
                               .Then(MoveX(c, 1, 0.5f, "c"))
                               .OnComplete([this] { journal.push_back("sequence"); });
  driver.Frames(15);
  EXPECT_EQ(b.localPosition.x, 1);
  EXPECT_NEAR(a.localPosition.x, 0.5f, 1e-4f);
  driver.Frames(15);
  EXPECT_EQ(a.localPosition.x, 1);
  EXPECT_NEAR(d.localPosition.x, 0, 1e-4f);  // starting just now
  driver.Frames(15);
  EXPECT_EQ(d.localPosition.x, 1);
  EXPECT_NEAR(c.localPosition.x, 0, 1e-4f);
  driver.Frames(15);
  EXPECT_NEAR(c.localPosition.x, 0.5f, 1e-4f);
  // 60 + 14 = 74 frames is one short of 1.25 s, which is 75 frames.
  driver.Frames(14);
  EXPECT_TRUE(sequence.IsActive());
  driver.Frames(1);
  EXPECT_EQ(c.localPosition.x, 1);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "d", "c", "sequence"}));
}

TEST_F(TweenSequenceTest, SequenceClockAndDelayDriveItsSteps) {
  tree.time.timeScale = 0;
  // The step asks for game time but the sequence for real time, and the sequence's choice decides:
  // the step finishes although the time scale is 0.
  TweenSequence real = Sequence(a).Then(MoveX(a, 1, 0.25f, "a").SetUnscaled(false)).SetUnscaled(true);
  TweenSequence game = Sequence(b).Then(MoveX(b, 1, 0.25f, "b")).SetDelay(0.25f);
  driver.Frames(15);
  EXPECT_EQ(a.localPosition.x, 1);
  EXPECT_FALSE(real.IsActive());
  EXPECT_EQ(b.localPosition.x, 0);
  tree.time.timeScale = 1;
  // The delay and the step take 15 frames each, counted from the moment game time runs again, so
  // frame 30 is the last.
  driver.Frames(29);
  EXPECT_TRUE(game.IsActive());
  driver.Frames(1);
  EXPECT_EQ(b.localPosition.x, 1);
  EXPECT_FALSE(game.IsActive());
}

TEST_F(TweenSequenceTest, KillEndsTheStepsOrCompletesThemInOrder) {
  TweenSequence stopped = Sequence(a).Then(MoveX(a, 1, 0.5f, "a")).Then(MoveX(b, 1, 0.5f, "b"));
  stopped.OnComplete([this] { journal.push_back("stopped"); });
  TweenSequence completed = Sequence(c).Then(MoveX(c, 1, 0.5f, "c")).Then(MoveX(d, 1, 0.5f, "d"));
  completed.OnComplete([this] { journal.push_back("completed"); });
  // Both sequences are now halfway through their first step, with their second not begun.
  driver.Frames(15);
  stopped.Kill();
  completed.Kill(true);
  // The steps leave together with their sequences, so no tween goes on by itself.
  EXPECT_EQ(tree.tweens.Count(), 0u);
  driver.Frames(60);
  EXPECT_NEAR(a.localPosition.x, 0.5f, 1e-4f);
  EXPECT_EQ(b.localPosition.x, 0);
  EXPECT_EQ(c.localPosition.x, 1);
  EXPECT_EQ(d.localPosition.x, 1);
  // Completing ends the running step, then the one not yet begun, then the sequence. The plain
  // kill adds nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"c", "d", "completed"}));
}

TEST_F(TweenSequenceTest, DestroyedOwnerErasesTheSequenceDestroyedStepTargetOnlyItsStep) {
  // The owner and the step's target are different nodes, so destroying the owner leaves a living
  // target whose step must still go.
  TweenSequence owned = Sequence(a).Then(MoveX(b, 1, 0.5f, "b"));
  owned.OnComplete([this] { journal.push_back("owned"); });
  TweenSequence survivor = Sequence(b).Then(MoveX(c, 1, 0.25f, "c")).Join(MoveX(d, 1, 0.5f, "d"));
  survivor.OnComplete([this] { journal.push_back("survivor"); });
  driver.Frames(5);
  a.Destroy();
  c.Destroy();
  driver.Frames(60);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_EQ(d.localPosition.x, 1);
  // There is no "b" or "owned", as that sequence went with its owner. The step on c vanishes
  // without its action, and the survivor still completes after d.
  EXPECT_EQ(journal, (std::vector<std::string>{"d", "survivor"}));
}

TEST_F(TweenSequenceTest, OnlyAFreshTweenInNoOtherSequenceCanBeAStep) {
  LogCapture capture;
  Tween running = MoveX(a, 1, 0.25f, "a");
  Tween shared = MoveX(b, 1, 0.25f, "b");
  Sequence(c).Then(shared);
  // One frame makes the first tween a started one, so it can no longer be a step; the other is
  // refused because it already belongs to a sequence.
  driver.Frames(1);
  Sequence(d).Then(running);
  Sequence(d).Then(shared);
  EXPECT_EQ(capture.CountErrors(), 2);
  EXPECT_TRUE(capture.Contains("couldn't be added to a sequence"));
  // 1 + 14 frames complete the 0.25 s, so the refusals neither restarted nor delayed the two
  // tweens.
  driver.Frames(14);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));  // both ran as before
}

}  // namespace
}  // namespace glimmora
