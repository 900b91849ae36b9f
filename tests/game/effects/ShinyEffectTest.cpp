#include "game/effects/ShinyEffect.h"

#include "tests/engine/ui/UiTestSupport.h"

namespace glimmora {
namespace {

class ShinyEffectTest : public testkit::UiTest {
 protected:
  ShinyEffectTest() {
    Tree::BuildScope scope(tree);
    ShinyEffect& effect = button.AddComponent<ShinyEffect>();
    effect.shapeButton = button.GetComponent<UiImage>();
    effect.shinyEffect = streak.GetComponent<UiImage>();
  }

  // Runs frames until `seconds` of game time have passed since the fixture was built.
  void RunUntil(double seconds) {
    while (tree.time.time < seconds) Frame();
  }
  float X() const { return streak.localPosition.x; }
  float Opacity() const { return streak.GetComponent<UiImage>()->color.a; }

  Node& button = Element("button", {540, 960}, {300, 120});
  Node& streak = Element("streak", {150, 60}, {40, 120}, &button);  // authored at the centre
};

constexpr float kOffset = 340;  // the shape's width and 40

TEST_F(ShinyEffectTest, SweepsAcrossTheShapeOnceEveryFiveSeconds) {
  EXPECT_FLOAT_EQ(button.GetComponent<ShinyEffect>()->offset, kOffset);
  EXPECT_FLOAT_EQ(X(), -kOffset);
  EXPECT_FLOAT_EQ(Opacity(), 0.5f);

  RunUntil(0.9);  // the layout keeps the streak off the left side while it waits
  EXPECT_FLOAT_EQ(X(), -kOffset);
  EXPECT_FLOAT_EQ(Opacity(), 0.5f);

  RunUntil(1.75);  // crossing, near its brightest half way
  EXPECT_GT(X(), 0);
  EXPECT_LT(X(), kOffset);
  EXPECT_NEAR(Opacity(), 0.8f, 0.03f);

  RunUntil(2.6);
  EXPECT_FLOAT_EQ(X(), kOffset);
  EXPECT_FLOAT_EQ(Opacity(), 0.5f);
  EXPECT_FLOAT_EQ(streak.localPosition.y, 0);  // only the horizontal position moves

  RunUntil(4.95);
  EXPECT_FLOAT_EQ(X(), kOffset);
  RunUntil(5.1);  // the next sweep begins
  EXPECT_FLOAT_EQ(X(), -kOffset);
  RunUntil(6.8);
  EXPECT_GT(X(), 0);
}

TEST_F(ShinyEffectTest, HidingStopsTheSweepAndShowingStartsItAfresh) {
  RunUntil(1.6);
  const float midway = X();
  ASSERT_GT(midway, -kOffset);

  button.SetActive(false);
  RunUntil(3);
  EXPECT_FLOAT_EQ(X(), midway);  // its tweens ended with it

  button.SetActive(true);
  EXPECT_FLOAT_EQ(X(), -kOffset);
  EXPECT_FLOAT_EQ(Opacity(), 0.5f);
  RunUntil(3.9);
  EXPECT_FLOAT_EQ(X(), -kOffset);
  RunUntil(4.75);
  EXPECT_GT(X(), -kOffset);
  EXPECT_NEAR(Opacity(), 0.8f, 0.03f);
}

}  // namespace
}  // namespace glimmora
