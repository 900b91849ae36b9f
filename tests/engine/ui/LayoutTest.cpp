#include "tests/engine/ui/UiTestSupport.h"

namespace glimmora {
namespace {

class Layout : public testkit::UiTest {};

TEST_F(Layout, CanvasScalesTheReferenceToTheScreen) {
  Canvas& canvas = *canvasNode.GetComponent<Canvas>();
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{540, 960}, 0, 0.5f},     // a 9:16 phone by width
      {{1536, 2048}, 0, 1.4222f},  // a 3:4 tablet by width: tall content would be cut
      {{1536, 2048}, 1, 1.0667f},  // ... by height instead
      {{1080, 1080}, 0.5f, 0.75f},
  };
  for (const Case& c : cases) {
    canvas.screenSize = c.screen;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-3) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST_F(Layout, AnchorsPivotAndSizeDecidePlacement) {
  Node& panel = canvasNode.CreateChild("panel");
  RectTransform& panelRect = panel.AddComponent<RectTransform>();
  panelRect.Stretch();
  panelRect.sizeDelta = {-80, -80};  // 40 units of margin on each side

  Node& bar = panel.CreateChild("bar");
  RectTransform& barRect = bar.AddComponent<RectTransform>();
  barRect.anchorMin = {0, 1};  // along the bottom edge, full width
  barRect.anchorMax = {1, 1};
  barRect.pivot = {0.5f, 1};
  barRect.sizeDelta = {0, 200};
  barRect.anchoredPosition = {0, -10};
  ui.Layout();

  EXPECT_EQ(panelRect.Size(), (Vec2{1000, 1840}));
  EXPECT_EQ(barRect.Size(), (Vec2{1000, 200}));
  // The bar's pivot (its bottom centre) sits 10 units above the panel's bottom edge.
  const Vec3 pivotPixels = bar.WorldPosition();
  EXPECT_NEAR(pivotPixels.x, 540 * 0.5f, 1e-3);
  EXPECT_NEAR(pivotPixels.y, (1920 - 40 - 10) * 0.5f, 1e-3);

  barRect.SetSize({500, 100});
  EXPECT_EQ(barRect.Size(), (Vec2{500, 100}));
}

TEST_F(Layout, MovingTheNodeItselfBecomesItsAnchoredPosition) {
  Node& badge = Element("badge", {100, 100}, {50, 50});
  ui.Layout();
  badge.SetWorldPosition({300, 400, 0});  // pixels
  ui.Layout();
  EXPECT_NEAR(badge.GetComponent<RectTransform>()->anchoredPosition.x, 600, 1e-3);
  EXPECT_NEAR(badge.GetComponent<RectTransform>()->anchoredPosition.y, 800, 1e-3);
  EXPECT_NEAR(badge.WorldPosition().x, 300, 1e-3);
}

}  // namespace
}  // namespace glimmora
