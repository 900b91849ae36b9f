#include "game/effects/SpringEffectOption.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"

namespace glimmora {
namespace {

TEST(SpringEffectOption, KickStretchesUpwardWobblesBackAndSettlesUntilTheNextKick) {
  Tree tree;
  FrameHost host{tree};
  FixedStepDriver driver{host};
  Node& node = tree.CreateNode("wobble");
  SpringEffectOption& spring = node.AddComponent<SpringEffectOption>();
  driver.Frames(3);
  EXPECT_EQ(node.localScale, (Vec3{1, 1, 1}));  // still until kicked

  spring.MakeEffect();
  driver.Frames(5);  // the five kicked frames
  EXPECT_GT(node.localScale.y, 1.02f);
  EXPECT_FLOAT_EQ(node.localScale.x + node.localScale.y, 2);  // squash and stretch keep the area
  EXPECT_EQ(node.localScale.z, 1);

  float lowest = node.localScale.y;
  for (int i = 0; i < 170; ++i) {  // until just before 3 s
    driver.Frames(1);
    lowest = std::min(lowest, node.localScale.y);
  }
  EXPECT_LT(lowest, 0.995f);  // it overshoots into a squash on the way back
  EXPECT_NEAR(node.localScale.y, 1, 1e-5f);

  driver.Frames(15);  // the pause of 3 s ends: the next kick
  EXPECT_GT(node.localScale.y, 1.02f);

  tree.time.timeScale = 0;  // a popup stopped game time: the wobble stands still
  const Vec3 frozen = node.localScale;
  driver.Frames(10);
  EXPECT_EQ(node.localScale, frozen);
}

}  // namespace
}  // namespace glimmora
