#include <gtest/gtest.h>

#include "engine/core/Tree.h"
#include "engine/platform/FrameRate.h"
#include "engine/ui/Canvas.h"
#include "game/core/DetectDeviceIpad.h"
#include "game/core/TargetFrameRate.h"

namespace glimmora {
namespace {

TEST(StartupRules, TabletsScaleTheUiByHeightAndPhonesByWidth) {
  struct Case {
    Vec2 screen;
    bool tablet;
  };
  for (const Case& c :
       {Case{{540, 960}, false}, Case{{1536, 2048}, true}, Case{{600, 1000}, true}, Case{{590, 1000}, false}}) {
    Tree tree;
    DetectDeviceIpad* detect = nullptr;
    Canvas* canvas = nullptr;
    {
      Tree::BuildScope building(tree);
      Node& node = tree.CreateNode("Canvas");
      canvas = &node.AddComponent<Canvas>();
      canvas->screenSize = c.screen;
      detect = &node.AddComponent<DetectDeviceIpad>();
      detect->scaler = canvas;
    }
    EXPECT_EQ(detect->isTablet, c.tablet) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(canvas->matchWidthOrHeight, c.tablet ? 1 : 0);
  }
}

TEST(StartupRules, TheFrameRateCapIsAppliedWhenCreated) {
  Tree tree;
  {
    Tree::BuildScope building(tree);
    tree.CreateNode("TargetFrameRate").AddComponent<TargetFrameRate>().framerateTarget = 30;
  }
  EXPECT_EQ(FrameRate::Target(), 30);
  FrameRate::SetTarget(60);
}

}  // namespace
}  // namespace glimmora
