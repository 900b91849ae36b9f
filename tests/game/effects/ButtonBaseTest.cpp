/*
 * Checks that a component derived from ButtonBase ends up with exactly one Button on its node,
 * added or already there, and that clicks on it reach OnClick.
 */
#include "game/effects/ButtonBase.h"

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace glimmora {
namespace {

// A tappable component with a creation step of its own.
struct CountingButton : ButtonBase {
  int taps = 0;
  bool created = false;
  void OnClick() override { ++taps; }

 protected:
  void OnButtonCreate() override { created = true; }
};

using ButtonBaseTest = testkit::UiTest;

TEST_F(ButtonBaseTest, AddsTheButtonItNeedsAndRunsOnClickOnEachTap) {
  Node& node = Element("item", {540, 960}, {200, 100});
  CountingButton& item = node.AddComponent<CountingButton>();
  // The creation step has already run when AddComponent returns, before any frame.
  EXPECT_TRUE(item.created);
  ASSERT_NE(node.GetComponent<Button>(), nullptr);
  EXPECT_EQ(&item.button(), node.GetComponent<Button>());

  // A frame passes before the first tap on the new element.
  Frame();
  Tap({540, 960});
  Tap({540, 960});
  EXPECT_EQ(item.taps, 2);
  Tap({100, 100});  // elsewhere
  EXPECT_EQ(item.taps, 2);
}

TEST_F(ButtonBaseTest, UsesTheButtonAlreadyOnItsNode) {
  Node& node = Element("item", {540, 960}, {200, 100});
  Button& authored = node.AddComponent<Button>();
  CountingButton& item = node.AddComponent<CountingButton>();
  EXPECT_EQ(&item.button(), &authored);
  EXPECT_EQ(node.Components().size(), 4u);  // rect, image, button, item: no second button
  // Clicking the authored button itself shows that the component listens to that one.
  authored.Click();
  EXPECT_EQ(item.taps, 1);
}

}  // namespace
}  // namespace glimmora
