/*
 * Checks two rules applied at start-up without building the whole screen tree: the choice between
 * scaling the UI by width or by height, and the frame rate cap. Each test builds a small tree of
 * its own and reads the result from the canvas or from the frame rate setting.
 */
#include <gtest/gtest.h>

#include "engine/core/Tree.h"
#include "engine/platform/FrameRate.h"
#include "engine/ui/Canvas.h"
#include "game/core/DetectDeviceIpad.h"
#include "game/core/TargetFrameRate.h"

namespace glimmora {
namespace {

// A canvas on a screen of `screen` pixels with the tablet rule beside it, as the screen tree has.
struct ScaledCanvas {
  explicit ScaledCanvas(Vec2 screen) {
    // The scope ends with the constructor, so a test gets a tree whose building is finished.
    Tree::BuildScope building(tree);
    Node& node = tree.CreateNode("Canvas");
    canvas = &node.AddComponent<Canvas>();
    canvas->screenSize = screen;
    detect = &node.AddComponent<DetectDeviceIpad>();
    detect->scaler = canvas;
  }
  Tree tree;
  Canvas* canvas = nullptr;
  DetectDeviceIpad* detect = nullptr;
};

TEST(StartupRules, TabletsScaleTheUiByHeightAndPhonesByWidth) {
  struct Case {
    Vec2 screen;
    bool tablet;
  };
  // Width over height decides: 0.5625 and 0.59 are phones, 0.6 and 0.75 tablets, so the border
  // lies above 0.59 and 0.6 itself counts as a tablet.
  for (const Case& c :
       {Case{{540, 960}, false}, Case{{1536, 2048}, true}, Case{{600, 1000}, true}, Case{{590, 1000}, false}}) {
    ScaledCanvas ui(c.screen);
    EXPECT_EQ(ui.detect->isTablet, c.tablet) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(ui.canvas->matchWidthOrHeight, c.tablet ? 1 : 0);
  }
}

TEST(StartupRules, TheTabletRuleFollowsTheScreenWhenItChangesSize) {
  ScaledCanvas ui({540, 960});
  ui.canvas->SetScreenSize({768, 1024});  // the window dragged to a tablet's shape
  EXPECT_TRUE(ui.detect->isTablet);
  EXPECT_EQ(ui.canvas->matchWidthOrHeight, 1);
  // Matched by height, the canvas keeps its 1920 units whatever the screen's height; matched by
  // width, below, it keeps 1080.
  EXPECT_FLOAT_EQ(ui.canvas->CanvasSize().y, 1920);
  ui.canvas->SetScreenSize({1080, 2400});
  EXPECT_FALSE(ui.detect->isTablet);
  EXPECT_EQ(ui.canvas->matchWidthOrHeight, 0);
  EXPECT_FLOAT_EQ(ui.canvas->CanvasSize().x, 1080);
}

TEST(StartupRules, TheFrameRateCapIsAppliedWhenCreated) {
  Tree tree;
  {
    Tree::BuildScope building(tree);
    tree.CreateNode("TargetFrameRate").AddComponent<TargetFrameRate>().framerateTarget = 30;
  }
  EXPECT_EQ(FrameRate::Target(), 30);
  // The target is static and outlives this tree, so it must not stay at 30 for later tests.
  FrameRate::SetTarget(60);
}

}  // namespace
}  // namespace glimmora
