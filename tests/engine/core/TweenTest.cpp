/*
 * Drives tweens frame by frame and checks the values they write, the moment they end and how they
 * react to outside changes. A tween takes its start value when its delay is over, writes on each
 * frame and leaves the tree's list once it ends. Most tests stop one frame short of the end to
 * show the tween still active, or step to the exact last frame. The later ones change the set of
 * tweens from outside or from a completion action: stale handles, destroyed targets, and tweens
 * started or killed while others are being updated.
 */
#include "engine/core/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"

namespace glimmora {
namespace {

// World positions and rotations pass through the parent's transform, which rounds, so they can't
// be compared exactly.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TweenTest : public ::testing::Test {
 protected:
  // The nodes are references into the tree, so the tree has to be built before them and destroyed
  // after them.
  Tree tree;
  FrameHost host{tree};
  FixedStepDriver driver{host};  // 1/60 s per frame
  Node& node = tree.CreateNode("node");
  Node& other = tree.CreateNode("other");
};

TEST_F(TweenTest, EveryKindReachesItsEndExactlyAtItsDuration) {
  Node& parent = tree.CreateNode("parent");
  // The offset and turned parent makes world and local values differ: a world angle of 90 under a
  // parent at 30 is a local angle of 60. A world tween that wrote local values would miss its
  // target.
  parent.localPosition = {100, 50, 0};
  parent.localRotation = {0, 0, 30};
  Node& child = parent.CreateChild("child");
  float opacity = 1;
  Vec2 anchored{10, 10};
  Color tint{1, 1, 1, 1};
  const Tween tweens[] = {
      DoLocalMove(node, {3, -2, 1}, 0.5f),
      DoScale(node, {0.5f, 2, 1}, 0.5f),
      DoLocalRotate(node, {0, 0, 45}, 0.5f),
      DoMove(child, {110, 40, 0}, 0.5f),
      DoRotate(child, {0, 0, 90}, 0.5f),
      TweenValue(node, [&] { return opacity; }, [&](float v) { opacity = v; }, 0.0f, 0.5f),
      TweenValue(node, [&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{-4, 8}, 0.5f),
      TweenValue(node, [&] { return tint; }, [&](Color v) { tint = v; }, Color{0.2f, 0.4f, 0.6f, 0.8f}, 0.5f),
  };

  driver.Frames(15);  // halfway, on the default curve
  // Opacity goes from 1 to 0, so the eased share of the way is subtracted from 1.
  EXPECT_NEAR(opacity, 1 - Evaluate(kDefaultEase, 0.5f), 1e-4f);
  driver.Frames(14);
  for (const Tween& t : tweens) EXPECT_TRUE(t.IsActive());
  EXPECT_NE(node.localPosition, (Vec3{3, -2, 1}));

  driver.Frames(1);  // 30 × 1/60 s
  for (const Tween& t : tweens) EXPECT_FALSE(t.IsActive());
  // Exact equality holds the last step to writing the end value itself and not an interpolated one
  // that is merely close.
  EXPECT_EQ(node.localPosition, (Vec3{3, -2, 1}));
  EXPECT_EQ(node.localScale, (Vec3{0.5f, 2, 1}));
  EXPECT_EQ(node.localRotation, (Vec3{0, 0, 45}));
  ExpectNear(child.WorldPosition(), {110, 40, 0});
  ExpectNear(child.WorldRotation(), {0, 0, 90});
  EXPECT_EQ(opacity, 0.0f);
  EXPECT_EQ(anchored, (Vec2{-4, 8}));
  EXPECT_EQ(tint, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
  EXPECT_EQ(tree.tweens.Count(), 0u);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenTheDelayEnds) {
  Tween t = DoLocalMove(node, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
  driver.Frames(10);
  EXPECT_EQ(node.localPosition.x, 0);
  node.localPosition.x = 4;  // moved by something else while the tween waits
  driver.Frames(5 + 15);     // the delay, then half the duration
  // From 4 to 10, halfway is 7; a start value read at creation would give 5.
  EXPECT_NEAR(node.localPosition.x, 7, 1e-4f);
  driver.Frames(14);
  EXPECT_TRUE(t.IsActive());
  driver.Frames(1);
  EXPECT_EQ(node.localPosition.x, 10);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensWhileUnscaledOnesGoOn) {
  Tween game = DoLocalMove(node, {1, 0, 0}, 0.5f);
  Tween real = DoLocalMove(other, {1, 0, 0}, 0.5f).SetUnscaled(true);
  // Both tweens exist before the freeze and differ only in their clock.
  tree.time.timeScale = 0;
  driver.Frames(30);
  EXPECT_EQ(other.localPosition.x, 1);
  EXPECT_FALSE(real.IsActive());
  EXPECT_EQ(node.localPosition.x, 0);
  EXPECT_TRUE(game.IsActive());

  tree.time.timeScale = 1;
  driver.Frames(30);
  EXPECT_EQ(node.localPosition.x, 1);
  EXPECT_FALSE(game.IsActive());
}

TEST_F(TweenTest, CompletionActionRunsOnceWithTheTweenAlreadyComplete) {
  int calls = 0;
  Tween t = DoScale(node, {2, 2, 2}, 0.25f);
  // The action is attached after the handle is stored, because it reads that handle by reference.
  t.OnComplete([&] {
    ++calls;
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(node.localScale, (Vec3{2, 2, 2}));
    t.Kill(true);  // too late: nothing happens twice
  });
  driver.Frames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillStopsWhereTheTweenIsOrCompletesIt) {
  int calls = 0;
  Tween stopped = DoLocalMove(node, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  driver.Frames(30);
  stopped.Kill();
  EXPECT_FALSE(stopped.IsActive());
  driver.Frames(60);
  // The 60 frames since the kill moved nothing: 30 of 60 linear frames towards 10 gave 5.
  EXPECT_NEAR(node.localPosition.x, 5, 1e-4f);
  EXPECT_EQ(calls, 0);

  // Completing a tween still in its delay reads its start value and jumps to the end at once.
  other.localPosition = {2, 0, 0};
  Tween completed = DoLocalMove(other, {2, 7, 0}, 1).SetDelay(5).OnComplete([&] { ++calls; });
  completed.Kill(true);
  // Completing a second time finds the tween gone, so the action isn't run again and the count
  // stays at 1.
  completed.Kill(true);
  EXPECT_EQ(other.localPosition, (Vec3{2, 7, 0}));
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, StaleHandleNeverTouchesTheTweenThatReusesItsSlot) {
  Tween old = DoScale(node, {2, 2, 2}, 0.1f);
  old.Kill();
  Tween fresh = DoLocalMove(node, {1, 0, 0}, 0.5f);
  // If any of these calls reached the new tween, it would be delayed by 3 s, report a failure or
  // be killed, and the node wouldn't arrive after 30 frames. The calls still chain on a stale
  // handle.
  old.SetDelay(3).OnComplete([] { ADD_FAILURE() << "a stale handle reached a live tween"; }).Kill();
  Tween().SetDelay(1).Kill(true);  // an empty handle is safe too
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  driver.Frames(30);
  EXPECT_EQ(node.localPosition.x, 1);
}

// A value owned by a component of the animated node: it dies with the node.
struct Fader : Component {
  float opacity = 1;
};

TEST_F(TweenTest, DestroyedTargetErasesItsTweensAtOnceWithoutCompletion) {
  Node& panel = tree.CreateNode("panel");
  Node& icon = panel.CreateChild("icon");
  Fader& fader = panel.AddComponent<Fader>();
  int calls = 0;
  DoScale(panel, {2, 2, 2}, 1).OnComplete([&] { ++calls; });
  // This one covers two further cases: its target dies only through its parent, and it is still
  // waiting in its delay at frame 5.
  DoLocalMove(icon, {5, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++calls; });
  // Under the address sanitizer, a setter run after the node is freed would be caught here.
  TweenValue(panel, [f = &fader] { return f->opacity; }, [f = &fader](float v) { f->opacity = v; }, 0.0f, 1)
      .OnComplete([&] { ++calls; });
  Tween unrelated = DoScale(node, {3, 3, 3}, 0.5f);

  driver.Frames(5);
  panel.Destroy();
  driver.Frames(1);  // freed at the end of this frame, its tweens with it
  // Only the tween on the unrelated node is left.
  EXPECT_EQ(tree.tweens.Count(), 1u);
  driver.Frames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(unrelated.IsActive());
  EXPECT_EQ(node.localScale, (Vec3{3, 3, 3}));
}

TEST_F(TweenTest, CompletionActionMayStartKillAndDestroy) {
  Node& doomed = tree.CreateNode("doomed");
  // The id is taken while the node is alive; the reference can't be used once it has been
  // destroyed, but the id can still be looked up.
  const NodeId doomedId = doomed.Id();
  Tween started;
  Tween victim = DoScale(other, {2, 2, 2}, 1);
  // This tween is a quarter done when its target is destroyed, so its action must not run.
  DoLocalMove(doomed, {9, 9, 9}, 1).OnComplete([] { ADD_FAILURE() << "a destroyed target's tween completed"; });
  // The action adds, kills and destroys while the tweens are being updated, so the update must
  // cope with its list changing under it.
  DoLocalMove(node, {1, 0, 0}, 0.25f).OnComplete([&] {
    started = DoLocalMove(other, {0, 5, 0}, 0.25f).SetEase(Ease::Linear);
    DoScale(node, {4, 4, 4}, 0.25f);  // the node whose tween just ended
    victim.Kill();
    doomed.Destroy();
  });

  driver.Frames(15);
  EXPECT_TRUE(started.IsActive());
  EXPECT_EQ(other.localPosition.y, 0);  // tweens started in the tween phase move from the next frame
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(tree.Resolve(doomedId), nullptr);
  driver.Frames(15);
  EXPECT_EQ(other.localPosition, (Vec3{0, 5, 0}));
  EXPECT_EQ(node.localScale, (Vec3{4, 4, 4}));
  EXPECT_EQ(tree.tweens.Count(), 0u);
}

struct ShakeCase {
  Vec3 strength;
  float randomness;
  bool fadeOut;
};

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsAtTheStartRotation) {
  const ShakeCase cases[] = {
      {{0, 0, 20}, 90, true},
      {{10, 5, 0}, 180, false},
      {{0, 0, 15}, 0, false},
  };
  for (const ShakeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "randomness " << c.randomness);
    // Seeding for each case makes its random draws the same on every run, whatever ran before.
    Random::Seed(3);
    const Vec3 start{0, 0, 30};
    // A start other than zero tells a return to the start from a reset to no rotation.
    node.localRotation = start;
    Tween shake = DoShakeRotation(node, 1, c.strength, 10, c.randomness, c.fadeOut);
    const float strength[] = {c.strength.x, c.strength.y, c.strength.z};
    float lowest[3] = {}, highest[3] = {}, lateSwing = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      driver.Frames(1);
      const Vec3 r = node.localRotation - start;
      const float offset[] = {r.x, r.y, r.z};
      for (int axis = 0; axis < 3; ++axis) {
        // On an axis of strength 0 the bound shrinks to the tolerance alone, so that axis must
        // stay still.
        ASSERT_LE(std::fabs(offset[axis]), strength[axis] + 1e-3f) << "frame " << frame << " axis " << axis;
        // Swings are kept as a share of the strength: -8 at strength 20 counts as -0.4. The floor
        // of 1 avoids dividing by zero on axes that don't shake.
        lowest[axis] = std::min(lowest[axis], offset[axis] / std::max(strength[axis], 1.0f));
        highest[axis] = std::max(highest[axis], offset[axis] / std::max(strength[axis], 1.0f));
        // Frames 49 to 60, the last 12 of 60.
        if (frame > 48) lateSwing = std::max(lateSwing, std::fabs(offset[axis]) / std::max(strength[axis], 1.0f));
      }
    }
    EXPECT_EQ(node.localRotation, start);
    EXPECT_FALSE(shake.IsActive());
    bool swingsBothWays = false;  // on some axis, by a good part of its strength
    // Both limits must be passed on the same axis; a swing to one side on x and to the other on y
    // doesn't count.
    for (int axis = 0; axis < 3; ++axis) swingsBothWays |= lowest[axis] < -0.3f && highest[axis] > 0.3f;
    EXPECT_TRUE(swingsBothWays);
    if (c.fadeOut) {
      EXPECT_LT(lateSwing, 0.3f);  // the last fifth swings at most 3/11 of the strength
    }
  }
}

}  // namespace
}  // namespace glimmora
