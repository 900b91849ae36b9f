#include "game/effects/ButtonInteractable.h"

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace glimmora {
namespace {

using ButtonInteractableTest = testkit::UiTest;

TEST_F(ButtonInteractableTest, PressHoverAndReleaseTintTheButtonImage) {
  constexpr Color kHover{0.9f, 0.9f, 1, 1};
  constexpr Color kPress{0.6f, 0.6f, 0.7f, 1};
  constexpr Color kWhite{1, 1, 1, 1};
  Node& node = Element("button", {540, 960}, {200, 100});
  node.AddComponent<Button>();
  ButtonInteractable& tint = node.AddComponent<ButtonInteractable>();
  tint._colorHover = kHover;
  tint._colorPress = kPress;
  const UiImage& image = *node.GetComponent<UiImage>();

  // The events a finger sends, in the order the event system sends them.
  struct Step {
    void (ButtonInteractable::*event)(const PointerEventData&);
    Color expected;
  };
  const Step steps[] = {
      {&ButtonInteractable::OnPointerEnter, kHover},  // the finger lands: enter, then down
      {&ButtonInteractable::OnPointerDown, kPress},
      {&ButtonInteractable::OnPointerExit, kPress},   // slides off and back while held
      {&ButtonInteractable::OnPointerEnter, kPress},
      {&ButtonInteractable::OnPointerUp, kWhite},     // lifts: up, then exit
      {&ButtonInteractable::OnPointerExit, kWhite},
      {&ButtonInteractable::OnPointerEnter, kHover},  // slides on without pressing here
      {&ButtonInteractable::OnPointerExit, kWhite},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << i);
    (tint.*steps[i].event)(PointerEventData{});
    EXPECT_EQ(image.color, steps[i].expected);
  }
}

}  // namespace
}  // namespace glimmora
