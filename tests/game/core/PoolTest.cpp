/*
 * Exercises the reuse of nodes through SmartPool, which keeps one pool per prefab. Spawn hands out
 * the copy returned last, or builds a new one when none is idle, and Despawn hides a copy and puts
 * it back under its pool's container. PoolIdentify on a copy names the pool it belongs to, and
 * DeSpawnByTime returns its object by itself after a set time.
 */
#include "game/core/SmartPool.h"

#include "engine/core/Log.h"
#include "game/core/DeSpawnByTime.h"
#include "game/core/PoolIdentify.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

class PoolTest : public testkit::GameTest {
 protected:
  // The child exists so that a test can see that the build function ran for a copy.
  Prefab button{"Button_Item", [](Node& root) { root.CreateChild("icon"); }};
  SmartPool& pools = *SmartPool::Instance();
};

TEST_F(PoolTest, NewCopiesAreNumberedWithTwoDigits) {
  std::vector<Node*> spawned;
  // Twelve copies carry the suffix from 09 to 10, where wrong padding would show.
  for (int i = 0; i < 12; ++i) spawned.push_back(&pools.Spawn(button, {}, {}));
  EXPECT_EQ(spawned[0]->Name(), "Button_Item_00");
  EXPECT_EQ(spawned[9]->Name(), "Button_Item_09");
  EXPECT_EQ(spawned[10]->Name(), "Button_Item_10");
  EXPECT_NE(spawned[10]->FindChild("icon"), nullptr);
  EXPECT_EQ(spawned[10]->Parent()->Name(), "Button_Item_pool");
  EXPECT_EQ(spawned[10]->GetComponent<PoolIdentify>()->pool, &pools.GetPool(button));
}

TEST_F(PoolTest, LastReturnedComesBackFirstAtTheGivenPlace) {
  Node& a = pools.Spawn(button, {}, {});
  Node& b = pools.Spawn(button, {}, {});
  Node& grid = tree->CreateNode("grid");
  b.SetParent(grid);  // callers re-parent what they spawn
  pools.Despawn(a);
  pools.Despawn(b);
  EXPECT_FALSE(b.ActiveSelf());
  // Returning a copy also undoes the caller's re-parenting, taking it out of the grid.
  EXPECT_EQ(b.Parent(), &pools.GetPool(button).Container());

  Node& first = pools.Spawn(button, {10, 20, 0}, {0, 0, 45});
  Node& second = pools.Spawn(button, {}, {});
  EXPECT_EQ(&first, &b);
  EXPECT_EQ(&second, &a);
  EXPECT_TRUE(first.Visible());
  EXPECT_EQ(first.WorldPosition(), (Vec3{10, 20, 0}));
  EXPECT_EQ(first.WorldRotation(), (Vec3{0, 0, 45}));
}

TEST_F(PoolTest, IdleCopyDestroyedMeanwhileIsSkipped) {
  Node& a = pools.Spawn(button, {}, {});
  Node& b = pools.Spawn(button, {}, {});
  pools.Despawn(a);
  pools.Despawn(b);
  // b was returned last and would be next, so the spawn in this same frame has to pass over it and
  // reach a.
  b.Destroy();
  EXPECT_EQ(&pools.Spawn(button, {}, {}), &a);
  driver.Frames(1);
  // a is in use and b is gone, so a new copy is built. Its number 02 counts the copies ever made,
  // not those alive.
  EXPECT_EQ(pools.Spawn(button, {}, {}).Name(), "Button_Item_02");
}

TEST_F(PoolTest, InitCreatesOnePoolOnlyAndNeedsATemplate) {
  EXPECT_TRUE(pools.Init(&button, 35));
  EXPECT_FALSE(pools.Init(&button, 35));
  EXPECT_FALSE(pools.Init(nullptr, 3));
  // Neither refused call leaves a container behind.
  EXPECT_EQ(pools.GetNode().ChildCount(), 1);
}

TEST_F(PoolTest, ObjectNoPoolMadeIsDestroyedWithAnErrorLine) {
  LogCapture capture;
  Node& stray = tree->CreateNode("Stray");
  pools.Despawn(stray);
  EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Stray is not exist pool. It will be destroyed"});
  EXPECT_FALSE(stray.Visible());
  // The id is taken first because the reference must not be used once the frame has removed the
  // node.
  const NodeId id = stray.Id();
  driver.Frames(1);
  EXPECT_EQ(tree->Resolve(id), nullptr);
}

TEST_F(PoolTest, TemplateCarryingItsOwnIdentifyKeepsIt) {
  LogCapture capture;
  Prefab tagged{"Tagged", [](Node& root) { root.AddComponent<PoolIdentify>(); }};
  Node& obj = pools.Spawn(tagged, {}, {});
  // The pool adds no second PoolIdentify, it only reports the one already there.
  EXPECT_EQ(obj.FindComponentsInChildren<PoolIdentify>().size(), 1u);
  EXPECT_TRUE(capture.Contains("PoolIdentify exist in object: Tagged_00"));
}

TEST_F(PoolTest, DeSpawnByTimeReturnsTheObjectUnlessHiddenFirst) {
  Prefab burst{"Burst", [](Node& root) { root.AddComponent<DeSpawnByTime>().time = 0.5f; }};
  Node& obj = pools.Spawn(burst, {}, {});
  // At 1/60 s a frame, 29 frames are about 0.483 s; the thirtieth reaches the 0.5 s.
  driver.Frames(29);
  EXPECT_TRUE(obj.ActiveSelf());
  driver.Frames(1);
  EXPECT_FALSE(obj.ActiveSelf());
  EXPECT_EQ(pools.GetPool(burst).IdleCount(), 1);

  Node& again = pools.Spawn(burst, {}, {});
  ASSERT_EQ(&again, &obj);
  again.SetActive(false);  // hidden early: the wait ends and nothing is returned
  driver.Frames(60);
  // The second spawn took the copy off the idle list, and hiding it by hand does not put it back.
  EXPECT_EQ(pools.GetPool(burst).IdleCount(), 0);
}

}  // namespace
}  // namespace glimmora
