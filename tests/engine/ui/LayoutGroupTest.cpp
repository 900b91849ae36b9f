#include "tests/engine/ui/UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

// A group 1000 × 600 units whose top-left corner is at (40, 100).
class LayoutGroups : public testkit::UiTest {
 protected:
  // `count` children of `size`; the one at `hidden` (if any) is hidden.
  void AddChildren(int count, Vec2 size, int hidden = -1) {
    for (int i = 0; i < count; ++i) {
      Node& child = Element("child", {0, 0}, size, &group);
      child.GetComponent<RectTransform>()->pivot = {0, 1};  // a corner pivot: placement must not depend on it
      if (i == hidden) child.SetActive(false);
    }
  }
  // Each shown child's rectangle from the group's top-left corner.
  std::vector<Rect> Placed() {
    ui.Layout();
    std::vector<Rect> rects;
    const Rect box = group.GetComponent<RectTransform>()->PixelBounds();
    for (Node* child : group.Children()) {
      if (!child->ActiveSelf()) continue;
      const Rect r = child->GetComponent<RectTransform>()->PixelBounds();
      rects.push_back({(r.x - box.x) * 2, (r.y - box.y) * 2, r.width * 2, r.height * 2});
    }
    return rects;
  }

  Node& group = Element("group", {540, 400}, {1000, 600});
};

TEST_F(LayoutGroups, GridFillsRowsFromTheTopLeftInsideThePadding) {
  GridLayout& grid = group.AddComponent<GridLayout>();
  grid.padding = {10, 20, 30, 40};
  grid.cellSize = {200, 100};
  grid.spacing = {10, 5};
  grid.constraint = GridLayout::Constraint::FixedColumnCount;
  grid.columnCount = 3;
  AddChildren(5, {50, 50}, 1);
  EXPECT_EQ(Placed(), (std::vector<Rect>{{10, 20, 200, 100}, {220, 20, 200, 100}, {430, 20, 200, 100},
                                         {10, 125, 200, 100}}));
  EXPECT_EQ(grid.PreferredSize(), (Vec2{10 + 620 + 30, 20 + 205 + 40}));
}

TEST_F(LayoutGroups, FlexibleGridFitsItsWidthAndAlignsTheBlock) {
  GridLayout& grid = group.AddComponent<GridLayout>();
  grid.cellSize = {300, 100};
  grid.childAlignment = ChildAlignment::MiddleCenter;
  AddChildren(4, {50, 50});
  // Three columns fit in 1000; the 900 × 200 block is centred.
  EXPECT_EQ(Placed(), (std::vector<Rect>{{50, 200, 300, 100}, {350, 200, 300, 100}, {650, 200, 300, 100},
                                         {50, 300, 300, 100}}));
  grid.childAlignment = ChildAlignment::LowerRight;
  EXPECT_EQ(Placed()[3], (Rect{100, 500, 300, 100}));
}

TEST_F(LayoutGroups, RowsPlaceChildrenInLineWithSpacingAlignmentAndControlledSizes) {
  RowLayout& row = group.AddComponent<RowLayout>();
  row.padding = {10, 20, 30, 40};
  row.spacing = 15;
  AddChildren(4, {100, 50}, 2);
  struct Case {
    RowLayout::Axis axis;
    ChildAlignment alignment;
    bool controlWidth, controlHeight;
    std::vector<Rect> expected;
  };
  const Case cases[] = {
      {RowLayout::Axis::Horizontal, ChildAlignment::UpperLeft, false, false,
       {{10, 20, 100, 50}, {125, 20, 100, 50}, {240, 20, 100, 50}}},
      // 330 of 960 used: the rest goes to the left; across, centred in the 540 inner height
      {RowLayout::Axis::Horizontal, ChildAlignment::MiddleRight, false, false,
       {{640, 265, 100, 50}, {755, 265, 100, 50}, {870, 265, 100, 50}}},
      // along the row the children share (960 - 30) equally; across they fill
      {RowLayout::Axis::Horizontal, ChildAlignment::UpperLeft, true, true,
       {{10, 20, 310, 540}, {335, 20, 310, 540}, {660, 20, 310, 540}}},
      {RowLayout::Axis::Vertical, ChildAlignment::LowerCenter, true, false,
       {{10, 380, 960, 50}, {10, 445, 960, 50}, {10, 510, 960, 50}}},
  };
  for (const Case& c : cases) {
    row.axis = c.axis;
    row.childAlignment = c.alignment;
    row.controlChildWidth = c.controlWidth;
    row.controlChildHeight = c.controlHeight;
    for (Node* child : group.Children()) child->GetComponent<RectTransform>()->sizeDelta = {100, 50};
    EXPECT_EQ(Placed(), c.expected) << "case " << (&c - cases);
  }
}

TEST_F(LayoutGroups, FitterSizesARowToItsChildren) {
  RowLayout& row = group.AddComponent<RowLayout>();
  row.axis = RowLayout::Axis::Vertical;
  row.spacing = 10;
  row.padding = {5, 5, 5, 5};
  ContentSizeFitter& fitter = group.AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  AddChildren(3, {100, 50}, 0);
  group.Child(2)->GetComponent<RectTransform>()->sizeDelta = {300, 80};
  ui.Layout();
  EXPECT_EQ(group.GetComponent<RectTransform>()->Size(), (Vec2{310, 150}));
  // Its children are placed in the size it got, in the same pass.
  EXPECT_EQ(Placed()[1], (Rect{5, 65, 300, 80}));
}

TEST_F(LayoutGroups, FitterSizesATextToItsLines) {
  testkit::TextContext text;
  Node& node = Element("label", {540, 960}, {10, 10});
  UiText& label = node.AddComponent<UiText>();
  label.text = "Unlock the look";
  label.style.size = 40;
  ContentSizeFitter& fitter = node.AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  Frame();
  const Vec2 oneLine = node.GetComponent<RectTransform>()->Size();
  EXPECT_GT(oneLine.x, 150);
  ASSERT_NE(label.Layout(), nullptr);
  EXPECT_EQ(label.Layout()->lines.size(), 1u);  // drawn in the fitted box, it does not wrap

  // Fitted in height only, it wraps at its width.
  fitter.horizontalFit = ContentSizeFitter::Fit::Unconstrained;
  node.GetComponent<RectTransform>()->sizeDelta.x = oneLine.x * 0.6f;
  Frame();
  EXPECT_EQ(label.Layout()->lines.size(), 2u);
  EXPECT_NEAR(node.GetComponent<RectTransform>()->Size().y, oneLine.y * 2, oneLine.y * 0.3f);
}

}  // namespace
}  // namespace glimmora
