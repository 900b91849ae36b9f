#include "engine/host/InputRouter.h"

#include <gtest/gtest.h>

#include "engine/platform/Keyboard.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace glimmora {
namespace {

class Routing : public testkit::UiTest {
 protected:
  int taps = 0;
  Node& button = [this]() -> Node& {
    Node& node = Element("button", {540, 960}, {200, 200});
    node.AddComponent<Button>().AddListener([this] { ++taps; });
    return node;
  }();

  void Pointer(InputEventType type, std::int64_t id, Vec2 windowPixels) {
    InputEvent& event = queue.Add(type);
    event.pointerId = id;
    event.position = windowPixels;
  }
  // Delivers the queue as a HiDPI window would: 270×480 window pixels over 540×960 drawn ones.
  void Deliver() {
    router.Deliver(queue, {270, 480}, {540, 960});
    queue.Clear();
  }

  InputQueue queue;
  InputRouter router{ui.events};
};

TEST_F(Routing, WindowPixelsAreScaledToTheDrawablesAndEachFingerHasItsOwnSlot) {
  Frame();
  Pointer(InputEventType::PointerDown, 7, {135, 240});  // the centre, in window pixels
  Pointer(InputEventType::PointerDown, 8, {10, 10});    // a second finger elsewhere
  Pointer(InputEventType::PointerUp, 8, {10, 10});
  Pointer(InputEventType::PointerUp, 7, {135, 240});
  Deliver();
  EXPECT_EQ(taps, 1);

  Pointer(InputEventType::PointerMove, kMousePointerId, {135, 240});  // hovering touches nothing
  Pointer(InputEventType::PointerUp, kMousePointerId, {135, 240});    // nor does a lone release
  Deliver();
  EXPECT_EQ(taps, 1);
}

TEST_F(Routing, ReleaseAllLiftsHeldPointersAndKeysAreQueryableForTheirFrame) {
  Frame();
  Pointer(InputEventType::PointerDown, 3, {135, 240});
  InputEvent& key = queue.Add(InputEventType::KeyDown);
  key.key = "H";
  Deliver();
  EXPECT_TRUE(Keyboard::PressedThisFrame("H"));
  EXPECT_FALSE(Keyboard::PressedThisFrame("J"));

  router.ReleaseAll();  // the app lost focus with the finger down
  EXPECT_EQ(taps, 1);
  Pointer(InputEventType::PointerUp, 3, {135, 240});  // the late release is no second tap
  Deliver();
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(Keyboard::PressedThisFrame("H"));  // a new frame forgot last frame's keys
}

}  // namespace
}  // namespace glimmora
