#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/CanvasGroup.h"

namespace glimmora {
namespace {

class DrawLayers : public testkit::UiTest {};

// A popup with its own draw order, faded out by its group, used to be drawn with a NaN
// opacity (its layer's opacity was divided by its own group's 0).
TEST_F(DrawLayers, FadedOutOverrideLayerDrawsNothing) {
  Element("back", {540, 960}, {1080, 1920});
  Node& popup = Element("popup", {540, 960}, {600, 600});
  popup.AddComponent<CanvasOverride>().sortingOrder = 5;
  CanvasGroup& fade = popup.AddComponent<CanvasGroup>();
  Element("title", {300, 100}, {400, 100}, &popup);
  fade.alpha = 0;
  Frame();
  EXPECT_EQ(ui.drawList.Vertices().size(), 4u);  // the back only

  fade.alpha = 0.5f;
  canvasNode.AddComponent<CanvasGroup>().alpha = 0.5f;
  Frame();
  ASSERT_EQ(ui.drawList.Vertices().size(), 12u);
  EXPECT_NEAR(ui.drawList.Vertices()[0].color.a, 0.5f, 1e-5);   // the back
  EXPECT_NEAR(ui.drawList.Vertices()[4].color.a, 0.25f, 1e-5);  // the popup and its title
  EXPECT_NEAR(ui.drawList.Vertices()[8].color.a, 0.25f, 1e-5);
}

}  // namespace
}  // namespace glimmora
