/*
 * Drives HoverButton through simulated pointer presses and fixed frames, reading the result from
 * the node's scale. The fixture builds one button at the screen centre, and Press and Release act
 * on that spot. A Frame follows each build so the button has been laid out before a press has to
 * hit it. One test checks the two end scales, the other the time between them and what holds the
 * change up.
 */
#include "game/effects/HoverButton.h"

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace glimmora {
namespace {

class HoverButtonTest : public testkit::UiTest {
 protected:
  // A button at the centre of the screen, laid out at `authoredScale`.
  HoverButton& MakeButton(float authoredScale, bool isDefault) {
    // isDefault is set while the scope is still open. The first test expects scale 1 for a button
    // authored at 2 before a frame has run, so the flag has to be in place when this returns.
    Tree::BuildScope scope(tree);
    Node& node = Element("button", {540, 960}, {200, 100});
    node.localScale = {authoredScale, authoredScale, authoredScale};
    node.AddComponent<Button>();
    HoverButton& hover = node.AddComponent<HoverButton>();
    hover.isDefault = isDefault;
    return hover;
  }
  float Scale(const HoverButton& hover) const { return hover.GetNode().localScale.x; }
  // Pointer positions are half of the element's {540, 960}: the same centre, in screen pixels.
  void Press() { ui.events.PointerDown(0, {270, 480}); }
  void Release() { ui.events.PointerUp(0, {270, 480}); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
};

TEST_F(HoverButtonTest, ShrinksWhilePressedBetweenLimitsRelativeToTheAuthoredScale) {
  struct Case {
    float authored;
    bool isDefault;
    float min, max;
  };
  // The lower limit is 0.85 of the upper one: authored 2 gives 2 * 0.85 = 1.7. With isDefault the
  // authored 2 is ignored and the limits are those of scale 1.
  for (const Case c : {Case{1, false, 0.85f, 1}, Case{2, false, 1.7f, 2}, Case{2, true, 0.85f, 1}}) {
    SCOPED_TRACE(testing::Message() << "authored " << c.authored << (c.isDefault ? " default" : ""));
    HoverButton& hover = MakeButton(c.authored, c.isDefault);
    EXPECT_FLOAT_EQ(Scale(hover), c.max);  // shown at its largest
    Frame();
    Press();
    Frames(60);
    EXPECT_FLOAT_EQ(Scale(hover), c.min);
    EXPECT_EQ(hover.GetNode().localScale, (Vec3{c.min, c.min, c.min}));
    Release();
    Frames(60);
    EXPECT_FLOAT_EQ(Scale(hover), c.max);
    // The next case builds its button on the same spot, so this one has to be gone before the next
    // press.
    hover.GetNode().Destroy();
    Frame();
  }
}

TEST_F(HoverButtonTest, PressTakesAThreeSixteenthsSecondAndStopsWithGameTimeOrTheButton) {
  HoverButton& hover = MakeButton(1, false);
  Frame();
  Press();
  Frames(11);  // 11/60 s: just short of 0.1875 s
  EXPECT_GT(Scale(hover), 0.85f);
  // The twelfth frame reaches 0.2 s, past 0.1875 s, and the scale stops exactly at its limit.
  Frame();
  EXPECT_FLOAT_EQ(Scale(hover), 0.85f);

  Release();
  tree.time.timeScale = 0;  // a popup stopped game time
  Frames(20);
  EXPECT_FLOAT_EQ(Scale(hover), 0.85f);
  tree.time.timeScale = 1;
  // The growth after the release is still due here. It waits through stopped time and then through
  // the disabled button, and finishes within 12 frames once both are lifted.
  hover.GetNode().GetComponent<Button>()->interactable = false;
  Frames(20);
  EXPECT_FLOAT_EQ(Scale(hover), 0.85f);
  hover.GetNode().GetComponent<Button>()->interactable = true;
  Frames(12);
  EXPECT_FLOAT_EQ(Scale(hover), 1);
}

}  // namespace
}  // namespace glimmora
