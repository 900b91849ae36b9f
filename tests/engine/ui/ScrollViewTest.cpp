#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"

namespace glimmora {
namespace {

// A vertical list 2000 units tall in a viewport of 600 × 800 whose top edge is at y 560: it
// scrolls 1200 units. A button sits at the top of the list.
class Scroll : public testkit::UiTest {
 protected:
  Scroll() {
    scroll.AddComponent<RectMask>();
    list.vertical = true;
    list.content = &content;
    content.anchorMin = {0, 0};
    content.anchorMax = {1, 0};
    content.pivot = {0.5f, 0};
    content.sizeDelta = {0, 2000};
    content.anchoredPosition = {};
    Element("button", {300, 100}, {400, 150}, &content.GetNode()).AddComponent<Button>().AddListener([this] { ++taps; });
    Frame();
  }

  float Top() const { return content.anchoredPosition.y; }

  Node& scroll = Element("scroll", {540, 960}, {600, 800});
  ScrollView& list = scroll.AddComponent<ScrollView>();
  RectTransform& content = scroll.CreateChild("content").AddComponent<RectTransform>();
  int taps = 0;
};

TEST_F(Scroll, DragMovesTheContentWhichGlidesOnAndSlowsDown) {
  Slide({540, 900}, {540, 500}, 10);  // 40 units a frame
  // The content follows the finger from where the drag began, past the threshold (at y 860).
  EXPECT_NEAR(Top(), -360, 1e-3);
  EXPECT_LT(list.Velocity().y, -1000);
  Release({540, 500});

  float last = Top();
  float lastStep = 1e9f;
  for (int frame = 0; frame < 20; ++frame) {
    Frame();
    const float step = last - Top();
    EXPECT_GT(step, 0) << "frame " << frame;
    EXPECT_LT(step, lastStep) << "frame " << frame;
    lastStep = step;
    last = Top();
  }
  Frames(300);
  EXPECT_EQ(list.Velocity().y, 0);
  EXPECT_GE(Top(), -1200);  // glided to rest, inside the bounds
  EXPECT_EQ(content.anchoredPosition.x, 0);  // the horizontal axis is off
}

TEST_F(Scroll, PulledPastAnEdgeItResistsAndSpringsBack) {
  Slide({540, 600}, {540, 1000}, 8);  // the list is at its top: pulled down by 380 units
  EXPECT_GT(Top(), 50);
  EXPECT_LT(Top(), 250);
  Release({540, 1000});
  Frames(6);
  EXPECT_GT(Top(), 0);  // on its way back
  Frames(60);
  EXPECT_NEAR(Top(), 0, 1e-3);
  EXPECT_EQ(list.Velocity().y, 0);

  list.SetNormalizedPosition({0, 0});  // past the bottom edge too
  Slide({540, 900}, {540, 300}, 8);
  EXPECT_LT(Top(), -1200);
  Release({540, 300});
  Frames(60);
  EXPECT_NEAR(Top(), -1200, 1e-3);
}

TEST_F(Scroll, NormalizedPositionCountsFromTheTop) {
  std::vector<float> reported;
  Subscription watch = list.onValueChanged.Subscribe([&](const Vec2& at) { reported.push_back(at.y); });
  EXPECT_EQ(list.NormalizedPosition().y, 1);
  list.SetNormalizedPosition({0, 0});
  EXPECT_NEAR(Top(), -1200, 1e-3);
  list.SetNormalizedPosition({0, 0.25f});
  EXPECT_NEAR(Top(), -900, 1e-3);
  EXPECT_NEAR(list.NormalizedPosition().y, 0.25f, 1e-5);
  list.SetNormalizedPosition({0, 7});  // clamped
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(reported, (std::vector<float>{0, 0.25f, 1}));

  list.ScrollTo({0, 0}, 0.5f);
  Frames(15);
  EXPECT_LT(Top(), -600);  // eased: past halfway at half time
  EXPECT_GT(Top(), -1200);
  Frames(16);
  EXPECT_NEAR(Top(), -1200, 1e-3);
  EXPECT_NEAR(reported.back(), 0, 1e-5);

  list.ScrollTo({0, 1}, 1);
  Frames(10);
  Slide({540, 900}, {540, 800}, 4);  // a drag takes over from the animation
  const float dragged = Top();
  Release({540, 800});
  Frames(120);
  EXPECT_LT(Top(), dragged);  // glided on the way it was dragged, not back to the top
}

TEST_F(Scroll, ContentNoBiggerThanTheViewportDoesNotScroll) {
  content.sizeDelta = {0, 500};
  Frame();
  Slide({540, 900}, {540, 500}, 10);
  EXPECT_EQ(Top(), 0);
  Release({540, 500});
  Frames(30);
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(Scroll, TapOnAButtonInsideTapsButADragScrollsInstead) {
  Tap({540, 660});
  EXPECT_EQ(taps, 1);
  Slide({540, 660}, {540, 400}, 6);
  Release({540, 400});
  EXPECT_EQ(taps, 1);
  EXPECT_LT(Top(), -200);
}

TEST_F(Scroll, GridContentFittedToItsItemsScrollsThemAll) {
  GridLayout& grid = content.GetNode().AddComponent<GridLayout>();
  grid.cellSize = {200, 200};
  grid.constraint = GridLayout::Constraint::FixedColumnCount;
  grid.columnCount = 3;
  content.GetNode().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
  for (int i = 0; i < 11; ++i) Element("item", {}, {10, 10}, &content.GetNode());  // 12 cells in 4 rows
  Frame();
  EXPECT_NEAR(content.Size().y, 800, 1e-3);  // as tall as the viewport: nothing to scroll
  Element("item", {}, {10, 10}, &content.GetNode());
  Element("item", {}, {10, 10}, &content.GetNode());
  Frame();
  EXPECT_NEAR(content.Size().y, 1000, 1e-3);
  list.SetNormalizedPosition({0, 0});
  EXPECT_NEAR(Top(), -200, 1e-3);
  Frame();
  // The last item's bottom edge is on the viewport's bottom edge (y 1360).
  Node& last = *content.GetNode().Child(content.GetNode().ChildCount() - 1);
  EXPECT_NEAR(last.GetComponent<RectTransform>()->PixelBounds().Bottom(), 1360 * 0.5f, 1e-3);
}

}  // namespace
}  // namespace glimmora
