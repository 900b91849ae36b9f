#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/CanvasGroup.h"

namespace glimmora {
namespace {

class Draw : public testkit::UiTest {};

TEST_F(Draw, HierarchyOrderGroupsAndOverridesDecideWhatIsDrawnAndHow) {
  Node& back = Element("back", {540, 960}, {1080, 1920});
  Node& panel = Element("panel", {540, 960}, {400, 400});
  panel.AddComponent<CanvasGroup>().alpha = 0.5f;
  Node& child = Element("child", {200, 200}, {100, 100}, &panel);
  back.AddComponent<CanvasOverride>().sortingOrder = 5;  // drawn last despite coming first
  Element("hidden", {0, 0}, {10, 10}).SetActive(false);
  child.GetComponent<UiImage>()->color = {1, 0, 0, 0.8f};
  Frame();

  const auto vertices = ui.drawList.Vertices();
  ASSERT_EQ(vertices.size(), 12u);  // three quads: hidden draws nothing
  EXPECT_NEAR(vertices[0].color.a, 0.5f, 1e-5);          // panel at its group's opacity
  EXPECT_NEAR(vertices[4].color.a, 0.4f, 1e-5);          // child: 0.8 × 0.5
  EXPECT_NEAR(vertices[8].position.x, 0, 1e-3);          // back, on top
  EXPECT_NEAR(vertices[10].position.x, 540, 1e-3);
  EXPECT_EQ(ui.drawList.Commands().size(), 1u);  // all untextured: one command
}

// Regression: every UiSystem laid out and drew the canvases of every tree alive, so a second
// tree's screen showed up in this one's draw list and took this one's screen size.
TEST_F(Draw, OnlyTheTreesOwnCanvasesAreLaidOutAndDrawn) {
  Element("mine", {540, 960}, {100, 100});
  Tree other;
  UiSystem otherUi(other, {1000, 1000});
  Canvas& otherCanvas = other.CreateNode("Canvas").AddComponent<Canvas>();
  testkit::AddImageElement(otherCanvas.GetNode(), "theirs", {540, 960}, {100, 100});
  otherUi.Layout();
  Frame();
  EXPECT_EQ(ui.drawList.Vertices().size(), 4u);
  EXPECT_EQ(otherCanvas.screenSize, (Vec2{1000, 1000}));
}

TEST_F(Draw, SlicedImageKeepsItsBordersAndMaskClips) {
  Sprite frame;
  frame.width = 40;
  frame.height = 40;
  frame.border = {10, 10, 10, 10};
  Node& box = Element("box", {540, 960}, {400, 200});
  UiImage& image = *box.GetComponent<UiImage>();
  image.sprite = &frame;
  image.type = UiImage::Type::Sliced;
  box.AddComponent<RectMask>();
  Frame();
  ASSERT_EQ(ui.drawList.Vertices().size(), 36u);
  // The top-left corner piece is 10 units (5 pixels) square whatever the box size.
  EXPECT_NEAR(ui.drawList.Vertices()[2].position.x - ui.drawList.Vertices()[0].position.x, 5, 1e-3);
  EXPECT_NEAR(ui.drawList.Vertices()[2].uv.x, 0.25f, 1e-5);
}

}  // namespace
}  // namespace glimmora
