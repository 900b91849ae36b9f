#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace glimmora {
namespace {

// Records every pointer event it receives.
struct Probe : Component, IPointerEnterHandler, IPointerExitHandler, IDragHandler {
  std::vector<std::string> events;
  void OnPointerEnter(const PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
  void OnBeginDrag(const PointerEventData&) override { events.push_back("begin-drag"); }
  void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(const PointerEventData&) override { events.push_back("end-drag"); }
};

class Input : public testkit::UiTest {
 protected:
  int taps = 0;
  Node& button = [this]() -> Node& {
    Node& node = Element("button", {540, 960}, {200, 100});
    node.AddComponent<Button>().AddListener([this] { ++taps; });
    return node;
  }();
};

TEST_F(Input, TapIsPressAndReleaseOnTheSameElement) {
  Frame();
  Tap({540, 960});
  EXPECT_EQ(taps, 1);

  ui.events.PointerDown(0, {270, 480});
  ui.events.PointerMove(0, {272, 481});  // a wobble under the drag threshold is still a tap
  ui.events.PointerUp(0, {272, 481});
  EXPECT_EQ(taps, 2);

  ui.events.PointerDown(0, {270, 480});
  ui.events.PointerUp(0, {10, 10});  // released elsewhere
  EXPECT_EQ(taps, 2);

  button.GetComponent<Button>()->interactable = false;
  Tap({540, 960});
  EXPECT_EQ(taps, 2);
}

TEST_F(Input, TopMostReceiverWinsAndGroupsDecideWhatIsHit) {
  Node& cover = Element("cover", {540, 960}, {400, 400});  // drawn after, so on top
  Frame();
  Tap({540, 960});
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(&EventSystem::Raycast(tree, {270, 480})->GetNode(), &cover);

  cover.GetComponent<UiImage>()->raycastTarget = false;  // a decoration lets taps through
  Tap({540, 960});
  EXPECT_EQ(taps, 1);

  cover.GetComponent<UiImage>()->raycastTarget = true;
  cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
  Tap({540, 960});
  EXPECT_EQ(taps, 2);

  CanvasGroup& inert = button.AddComponent<CanvasGroup>();
  inert.interactable = false;  // hit, but does nothing
  Tap({540, 960});
  EXPECT_EQ(taps, 2);
  EXPECT_FALSE(button.GetComponent<Button>()->IsInteractable());
}

TEST_F(Input, DrawOrderOverrideLiftsAnElementAboveLaterSiblings) {
  Node& popup = Element("popup", {540, 960}, {600, 600});
  button.AddComponent<CanvasOverride>().sortingOrder = 10;
  Frame();
  Tap({540, 960});
  EXPECT_EQ(taps, 1);
  EXPECT_NE(&EventSystem::Raycast(tree, {270, 480})->GetNode(), &popup);
}

TEST_F(Input, MaskClipsHitsAndMirroredElementsStillHit) {
  Node& viewport = Element("viewport", {540, 300}, {400, 200});
  viewport.AddComponent<RectMask>();
  // The viewport spans x 340..740, y 200..400; children are placed from its top left.
  Node& inside = Element("inside", {200, 100}, {100, 100}, &viewport);
  Element("clipped", {200, 300}, {100, 100}, &viewport);  // hangs below the viewport
  Frame();
  EXPECT_EQ(&EventSystem::Raycast(tree, Vec2{540, 300} * 0.5f)->GetNode(), &inside);
  EXPECT_EQ(EventSystem::Raycast(tree, Vec2{540, 500} * 0.5f), nullptr);

  button.localRotation = {0, 180, 0};  // turned about the vertical axis: mirrored, same place
  Frame();
  Tap({600, 960});
  EXPECT_EQ(taps, 1);
}

TEST_F(Input, FingerEntersLeavesAndDragsCancelTheTap) {
  Probe& probe = button.AddComponent<Probe>();
  Frame();
  ui.events.PointerDown(0, {270, 480});
  ui.events.PointerMove(0, {270, 530});  // dragged off the button: past the threshold and outside
  ui.events.PointerUp(0, {270, 530});
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(probe.events, (std::vector<std::string>{"enter", "exit", "begin-drag", "drag", "end-drag"}));
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

struct PressProbe : Component, IPointerDownHandler {
  int presses = 0;
  void OnPointerDown(const PointerEventData&) override { ++presses; }
};

class InputAllHandlers : public testkit::UiTest {};

TEST_F(InputAllHandlers, EveryHandlerOnTheTargetNodeHearsTheEvent) {
  Node& button = Element("button", {540, 960}, {200, 100});
  int taps = 0;
  button.AddComponent<Button>().AddListener([&] { ++taps; });
  PressProbe& effect = button.AddComponent<PressProbe>();
  Frame();
  Tap({540, 960});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(effect.presses, 1);
}

// Two games alive at once (tests keep several): a tap on one never reaches the other's screen.
TEST_F(Input, ATapOnOneTreeNeverReachesAnotherTreesButton) {
  Tree other;
  UiSystem otherUi{other, {540, 960}};
  Node& otherCanvas = other.CreateNode("Canvas");
  otherCanvas.AddComponent<Canvas>();
  int otherTaps = 0;
  Node& elsewhere = testkit::AddImageElement(otherCanvas, "button", {540, 960}, {200, 100});
  elsewhere.AddComponent<Button>().AddListener([&] { ++otherTaps; });
  button.SetActive(false);  // only the other tree has a button under the finger
  Frame();
  otherUi.Layout();

  Tap({540, 960});
  EXPECT_EQ(EventSystem::Raycast(tree, {270, 480}), nullptr);
  EXPECT_EQ(&EventSystem::Raycast(other, {270, 480})->GetNode(), &elsewhere);
  EXPECT_EQ(taps + otherTaps, 0);

  otherUi.events.PointerDown(0, {270, 480});
  otherUi.events.PointerUp(0, {270, 480});
  EXPECT_EQ(otherTaps, 1);
  EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace glimmora
